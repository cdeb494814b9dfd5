/*
 * Holds start-up until the stored consent value is 1. The window and the wait share only that
 * stored value, so whatever code stores 1 releases the wait.
 */
#include "ui/ShowPrivacyPolicy.h"

#include "persistence/Saves.h"

namespace Vexalo {

namespace {
bool ConsentStored() { return Saves::PrivacyPolicy().Value() == 1; }
}  // namespace

void ShowPrivacyPolicy::Init() {
  if (!ConsentStored() && _privacyPolicy) _privacyPolicy->SetActive(true);
}

Engine::Routine ShowPrivacyPolicy::Do() {
  if (ConsentStored()) {
    co_await Engine::NextFrame();
    co_return;
  }
  co_await Engine::WaitUntil(ConsentStored);
}

}  // namespace Vexalo
