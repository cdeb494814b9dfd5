/*
 * Opens web links from buttons and, for the link button, follows up on whether the link opened. A
 * click passes the launch's attempt number to a single routine, which polls the outcome and shows
 * a notice for a while on failure. The rate panel's handlers are simpler: they open the store
 * address and step back on the panel stack without waiting for a result.
 */
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/services/UrlOpener.h"
#include "ui/RateUsComponent.h"
#include "ui/UI.h"
#include "ui/WebLinkButton.h"

namespace Vexalo {

void WebLinkButton::OnClick() {
  const Engine::UrlOpener::AttemptId attempt = Engine::UrlOpener::Of(GetWorld()).Launch(_url());
  // The earlier click's routine is stopped first, so it can neither raise its notice late nor hide
  // the new one early.
  if (_watch) StopRoutine(_watch);
  if (_cannotOpenNotice) _cannotOpenNotice->SetActive(false);
  // An attempt number of 0 has no result to wait for, so the notice shows straight away.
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
  // Only a definite failure shows the notice; an attempt still opening when the time runs out ends
  // quietly.
  if (opener.Result(attempt) == Engine::UrlOpener::Outcome::Failed) co_await ShowNotice();
}

Engine::Routine WebLinkButton::ShowNotice() {
  // The node may be destroyed while the routine waits, so the reference is tested again before
  // each use after a wait.
  Engine::Ref<Engine::SceneNode> notice = _cannotOpenNotice;
  if (!notice) co_return;
  notice->SetActive(true);
  const Engine::Time& time = GetTime();
  const double until = time.UnscaledTime() + static_cast<double>(_noticeSeconds);
  while (notice && time.UnscaledTime() < until) co_await Engine::NextFrame();
  if (notice) notice->SetActive(false);
}

}  // namespace Vexalo

namespace Modules::RateUs {

namespace {
void BackToPanelBelow() {
  if (UI::UI* stack = UI::UI::Instance()) stack->Back();
}
}  // namespace

void RateUsComponent::OnEnable() {
  if (_window) _window->SetActive(true);
}

void RateUsComponent::OnClickRateUs() {
  Engine::UrlOpener::Of(GetWorld()).Open(_googlePlayUrl);
  BackToPanelBelow();
}

void RateUsComponent::OnClickClose() { BackToPanelBelow(); }

}  // namespace Modules::RateUs
