/*
 * Runs the shell game by re-parenting one ball and telling cups to move. The operations share the
 * list _cupItems, while _selectedItem and _winCup carry a tap's result to the later calls. A tap
 * reaches ItemClicked through the event subscribed in OnEnable; it compares the tapped cup with
 * the one holding the ball and reports to the graph.
 */
#include "levels/CupMixer.h"

#include "levels/Ball.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Level46 {

namespace {
/// The live cups of a list, in its order.
std::vector<CupItem*> LiveCups(const std::vector<Engine::Ref<CupItem>>& cups) {
  std::vector<CupItem*> live;
  for (const Engine::Ref<CupItem>& cup : cups)
    if (CupItem* item = cup.Get()) live.push_back(item);
  return live;
}
}  // namespace

void CupMixer::OnEnable() {
  for (CupItem* cup : LiveCups(_cupItems)) Subscribe(cup->OnItemClicked, &CupMixer::ItemClicked);
}

void CupMixer::HideBall() {
  _selectedItem = nullptr;
  // Dead references go first because the sort's comparison dereferences each cup.
  std::erase_if(_cupItems, [](const Engine::Ref<CupItem>& cup) { return !cup; });
  if (_cupItems.empty() || !_ballTransform) {
    Engine::Log::Error("CupMixer has no cups or no ball to hide");
    return;
  }
  const Engine::Vector2 ball = _ballTransform->AnchoredPosition();
  // Squared distances give the same order without a root: on one line with the ball at x 100, a
  // cup at 150 (2500) comes before one at 0 (10000).
  std::stable_sort(
      _cupItems.begin(), _cupItems.end(), [ball](const Engine::Ref<CupItem>& a, const Engine::Ref<CupItem>& b) {
        return (a->AnchoredPosition() - ball).SqrMagnitude() < (b->AnchoredPosition() - ball).SqrMagnitude();
      });
  Engine::Ref<CupItem> nearest = _cupItems.front();
  Engine::Ref<CupMixer> self = this;
  // Runs about half a second later, so it holds checked references: the mixer or the cup may be
  // gone by then.
  nearest->Close([self, nearest] {
    if (!self || !nearest) return;
    self->PutBallUnder(*nearest);
    if (self->_ballTransform) self->_ballTransform->Node().SetActive(false);
  });
}

void CupMixer::PutBallUnder(CupItem& cup) {
  if (!_ballTransform || cup.BallTransform() == nullptr) return;
  _ballTransform->SetParent(cup.BallTransform(), Engine::ParentMode::KeepLocal);
  _ballTransform->SetAnchoredPosition({0.0f, 0.0f});
}

void CupMixer::Mix() {
  if (_mix) StopRoutine(_mix);
  _mix = StartRoutine(Shuffle());
}

Engine::Routine CupMixer::Shuffle() {
  for (int step = 0; step < _count; ++step) {
    Swap();
    co_await Engine::WaitSeconds(_duration);
  }
}

void CupMixer::Swap() {
  std::vector<CupItem*> cups = LiveCups(_cupItems);
  if (cups.size() < 2) return;  // a swap needs two cups
  Engine::Random& random = GetWorld().GetRandom();
  const auto first = static_cast<std::size_t>(random.Range(0, static_cast<int>(cups.size())));
  CupItem* a = cups[first];
  // With A removed, B cannot be the same cup: of three cups with index 1 drawn, the second draw
  // picks from the old indices 0 and 2.
  cups.erase(cups.begin() + static_cast<std::ptrdiff_t>(first));
  CupItem* b = cups[static_cast<std::size_t>(random.Range(0, static_cast<int>(cups.size())))];
  a->FinishMove();
  b->FinishMove();
  a->MoveToPosition(b->AnchoredPosition(), _duration);
  // A has made at most its step at time 0, so with a positive _duration and a curve that starts at
  // 0 this still reads A's old place.
  b->MoveToPosition(a->AnchoredPosition(), _duration);
}

void CupMixer::ActivateItems() {
  for (CupItem* cup : LiveCups(_cupItems)) cup->Activate();
}

void CupMixer::DiactivateItems() {
  for (CupItem* cup : LiveCups(_cupItems)) cup->Diactivate();
}

void CupMixer::OpenWinCup() {
  if (_ballTransform) {
    Engine::SceneNode& ball = _ballTransform->Node();
    ball.SetActive(true);
    // Keeping the world position stops the ball from jumping when it leaves the cup.
    _ballTransform->SetParent(&Node(), Engine::ParentMode::KeepWorldPosition);
    ball.SetAsFirstSibling();
  }
  if (CupItem* win = _winCup.Get()) win->Open({});
}

void CupMixer::ReplaceToWin() {
  CupItem* selected = _selectedItem.Get();
  if (selected == nullptr) return;
  PutBallUnder(*selected);
  _winCup = selected;
}

void CupMixer::ShowMistake() {
  CupItem* selected = _selectedItem.Get();
  if (selected == nullptr || !_userMistakeMarker) return;
  _userMistakeMarker->ShowMarker(selected->AnchoredPosition());
}

CupItem* CupMixer::FindCupWithBall() const {
  // The ball is inactive once HideBall has finished, so a search of active nodes alone would miss
  // it.
  for (CupItem* cup : LiveCups(_cupItems))
    if (cup->Node().GetComponentInChildren<Ball>(Engine::Search::IncludeInactive) != nullptr) return cup;
  return nullptr;
}

void CupMixer::ItemClicked(CupItem& cup) {
  _selectedItem = &cup;
  _winCup = FindCupWithBall();
  // If no cup holds the ball, _winCup is null and the guess counts as wrong.
  const bool guessed = _winCup.Get() == &cup;
  Engine::GraphOwner* owner = _blackboard.Get();
  const bool written = owner != nullptr && owner->SetParameter<bool>(IsSelectedVariable, true) &&
                       owner->SetParameter<bool>(IsGuessedVariable, guessed);
  if (!written) Engine::Log::Error("CupMixer's blackboard has no bool variables IsSelected and IsGueseed");
}

}  // namespace Level46
