/*
 * Launches the address on a click and keeps one routine in _watch, which polls the attempt each
 * frame and shows the notice on failure. An attempt id of 0 skips the polling and shows the notice
 * at once.
 */
#include "ui/WebLinkButton.h"

#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/services/UrlOpener.h"

namespace Vexalo {

void WebLinkButton::OnClick() {
  const Engine::UrlOpener::AttemptId attempt = Engine::UrlOpener::Of(GetWorld()).Launch(_url());
  if (_watch) StopRoutine(_watch);
  // A stopped routine never reaches its own SetActive(false), so a notice left from the previous
  // click is taken down here.
  if (_cannotOpenNotice) _cannotOpenNotice->SetActive(false);
  _watch = StartRoutine(attempt != 0 ? WatchOpening(attempt) : ShowNotice());
}

void WebLinkButton::OnDisable() {
  if (_cannotOpenNotice) _cannotOpenNotice->SetActive(false);
}

Engine::Routine WebLinkButton::WatchOpening(std::uint64_t attempt) {
  const Engine::Time& time = GetTime();
  const double until = time.UnscaledTime() + WatchSeconds;
  Engine::UrlOpener& opener = Engine::UrlOpener::Of(GetWorld());
  while (opener.Result(attempt) == Engine::UrlOpener::Outcome::Opening && time.UnscaledTime() < until)
    co_await Engine::NextFrame();
  // An attempt still Opening when the time runs out is not treated as failed, so no notice
  // appears.
  if (opener.Result(attempt) == Engine::UrlOpener::Outcome::Failed) co_await ShowNotice();
}

Engine::Routine WebLinkButton::ShowNotice() {
  Engine::Ref<Engine::SceneNode> notice = _cannotOpenNotice;
  if (!notice) co_return;
  notice->SetActive(true);
  const Engine::Time& time = GetTime();
  const double until = time.UnscaledTime() + static_cast<double>(_noticeSeconds);
  while (notice && time.UnscaledTime() < until) co_await Engine::NextFrame();
  if (notice) notice->SetActive(false);
}

}  // namespace Vexalo
