// Multicast events: order, duplicates, removal, a raise that sees the list as it began, and the
// connections that end subscriptions (by hand, with the event gone first, or with a component).
#include "platform/scene/Event.h"

#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

struct Receiver {
  std::vector<std::string>* Journal;
  std::string Name;
  Event<>* Source = nullptr;
  Receiver* Other = nullptr;
  Connections Kept{};

  void Note() { Journal->push_back(Name); }
  void RemoveSelf() {
    Journal->push_back(Name);
    Source->Remove(this, &Receiver::RemoveSelf);
  }
  void RemoveOther() {
    Journal->push_back(Name);
    Source->Remove(Other, &Receiver::Note);
  }
  void AddOther() {
    Journal->push_back(Name);
    Kept.push_back(Source->Add(Other, &Receiver::Note));
  }
  void DisconnectFirstKept() {
    Journal->push_back(Name);
    Kept.front().Disconnect();
  }
};

}  // namespace

TEST(Event, CallsSubscribersInOrderAndTwiceWhenAddedTwice) {
  std::vector<std::string> journal;
  Receiver a{&journal, "a"}, b{&journal, "b"};
  Event<> event;
  event.Raise();  // nobody listens: nothing happens
  Connections kept;
  kept.push_back(event.Add(&a, &Receiver::Note));
  kept.push_back(event.Add(&b, &Receiver::Note));
  kept.push_back(event.Add(&a, &Receiver::Note));
  event.Raise();
  EXPECT_THAT(journal, ElementsAre("a", "b", "a"));
}

TEST(Event, RemoveTakesOffTheLastOccurrenceAndIgnoresStrangers) {
  std::vector<std::string> journal;
  Receiver a{&journal, "a"}, b{&journal, "b"}, stranger{&journal, "x"};
  Event<> event;
  Connections kept;
  kept.push_back(event.Add(&a, &Receiver::Note));
  kept.push_back(event.Add(&b, &Receiver::Note));
  kept.push_back(event.Add(&a, &Receiver::Note));
  event.Remove(&a, &Receiver::Note);
  event.Remove(&stranger, &Receiver::Note);
  event.Remove(&b, &Receiver::RemoveSelf);  // right receiver, other method: not subscribed
  event.Raise();
  EXPECT_THAT(journal, ElementsAre("a", "b"));
}

TEST(Event, RaiseUsesTheListAsItWasWhenTheRaiseBegan) {
  struct Case {
    const char* Name;
    void (Receiver::*FirstHandler)();
    std::vector<std::string> FirstRaise;
    std::vector<std::string> SecondRaise;
  };
  const Case cases[] = {
      {"unsubscribes itself", &Receiver::RemoveSelf, {"a", "b"}, {"b"}},
      {"unsubscribes a later one", &Receiver::RemoveOther, {"a", "b"}, {"a"}},
      {"subscribes another", &Receiver::AddOther, {"a", "b"}, {"a", "b", "b"}},
      {"drops the connection of a later one", &Receiver::DisconnectFirstKept, {"a", "b"}, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> journal;
    Event<> event;
    Receiver a{&journal, "a", &event}, b{&journal, "b", &event};
    a.Other = &b;
    Connection first = event.Add(&a, c.FirstHandler);
    a.Kept.push_back(event.Add(&b, &Receiver::Note));
    event.Raise();
    EXPECT_EQ(journal, c.FirstRaise);
    journal.clear();
    event.Raise();
    EXPECT_EQ(journal, c.SecondRaise);
  }
}

TEST(Event, DroppingAConnectionEndsExactlyItsSubscription) {
  Event<int, const std::string&> event;
  std::vector<std::string> seen;
  const auto note = [&](const char* tag) {
    return [&seen, tag](int n, const std::string& s) { seen.push_back(tag + s + std::to_string(n)); };
  };
  Connection a = event.Add(note("a"));
  Connection b = event.Add(note("b"));
  Connection a2 = event.Add(note("A"));
  event.Raise(1, "");
  b.Disconnect();
  b.Disconnect();  // twice: nothing more happens
  EXPECT_FALSE(b.Connected());
  event.Raise(2, "");
  {
    Connection moved = std::move(a);  // the subscription moves, the moved-from handle is empty
    EXPECT_FALSE(a.Connected());
    a.Disconnect();
    event.Raise(3, "");
  }  // `moved` dropped here
  event.Raise(4, "");
  a2 = event.Add(note("c"));  // assigning over a live connection ends the old subscription
  event.Raise(5, "");
  EXPECT_THAT(seen, ElementsAre("a1", "b1", "A1", "a2", "A2", "a3", "A3", "A4", "c5"));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AConnectionMayOutliveItsEventAndFollowsRemove) {
  std::vector<std::string> journal;
  Receiver a{&journal, "a"};
  Connection survivor;
  {
    Event<> event;
    survivor = event.Add(&a, &Receiver::Note);
    EXPECT_TRUE(survivor.Connected());
    Connection second = event.Add(&a, &Receiver::Note);
    event.Remove(&a, &Receiver::Note);  // takes the last occurrence: `second`'s
    EXPECT_FALSE(second.Connected());
    EXPECT_TRUE(survivor.Connected());
    second.Disconnect();  // nothing left to remove: the other stays
    event.Raise();
    EXPECT_THAT(journal, ElementsAre("a"));
  }
  EXPECT_FALSE(survivor.Connected()) << "the event is gone";
  survivor.Disconnect();  // safe: must not touch the freed event
}

namespace {
// Listens while enabled (subscribed in OnEnable) and for its whole life (subscribed in Awake).
class Subscriber : public Component {
 public:
  Subscriber(Event<int>& event, std::vector<std::string>& journal) : _event(&event), _journal(&journal) {}
  void WhileEnabled(int n) { _journal->push_back("enabled" + std::to_string(n)); }
  void Always(int n) { _journal->push_back("always" + std::to_string(n)); }

 protected:
  void Awake() override { SubscribeUntilDestroyed(*_event, &Subscriber::Always); }
  void OnEnable() override { Subscribe(*_event, &Subscriber::WhileEnabled); }

 private:
  Event<int>* _event;
  std::vector<std::string>* _journal;
};
}  // namespace

TEST(Event, AComponentsSubscriptionsEndWhenItIsDisabledOrDestroyed) {
  std::vector<std::string> journal;
  Event<int> event;  // outlives nothing in particular: the world below goes first
  Testing::TestWorld world;
  SceneNode& node = world.CreateNode("N");
  auto& subscriber = node.AddComponent<Subscriber>(event, journal);
  event.Raise(1);
  subscriber.SetEnabled(false);
  event.Raise(2);
  subscriber.SetEnabled(true);  // subscribes again, once
  node.SetActive(false);        // a node turned off disables it too
  event.Raise(3);
  node.SetActive(true);
  event.Raise(4);
  world.DestroyImmediate(subscriber);
  EXPECT_TRUE(event.Empty()) << "a destroyed component leaves nothing subscribed";
  event.Raise(5);
  EXPECT_THAT(journal, ElementsAre("always1", "enabled1", "always2", "always3", "always4", "enabled4"));
}
