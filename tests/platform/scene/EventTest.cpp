// Multicast events: order, duplicates, removal, and a raise that sees the list as it began.
#include "platform/scene/Event.h"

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
    Source->Add(Other, &Receiver::Note);
  }
};

}  // namespace

TEST(Event, CallsSubscribersInOrderAndTwiceWhenAddedTwice) {
  std::vector<std::string> journal;
  Receiver a{&journal, "a"}, b{&journal, "b"};
  Event<> event;
  event.Raise();  // nobody listens: nothing happens
  event.Add(&a, &Receiver::Note);
  event.Add(&b, &Receiver::Note);
  event.Add(&a, &Receiver::Note);
  event.Raise();
  EXPECT_THAT(journal, ElementsAre("a", "b", "a"));
}

TEST(Event, RemoveTakesOffTheLastOccurrenceAndIgnoresStrangers) {
  std::vector<std::string> journal;
  Receiver a{&journal, "a"}, b{&journal, "b"}, stranger{&journal, "x"};
  Event<> event;
  event.Add(&a, &Receiver::Note);
  event.Add(&b, &Receiver::Note);
  event.Add(&a, &Receiver::Note);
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> journal;
    Event<> event;
    Receiver a{&journal, "a", &event}, b{&journal, "b", &event};
    a.Other = &b;
    event.Add(&a, c.FirstHandler);
    event.Add(&b, &Receiver::Note);
    event.Raise();
    EXPECT_EQ(journal, c.FirstRaise);
    journal.clear();
    event.Raise();
    EXPECT_EQ(journal, c.SecondRaise);
  }
}

TEST(Event, PlainCallablesAreRemovedByTheirId) {
  Event<int, const std::string&> event;
  std::vector<std::string> seen;
  const ListenerId first = event.Add([&](int n, const std::string& s) { seen.push_back(s + std::to_string(n)); });
  event.Add([&](int n, const std::string& s) { seen.push_back(s + std::to_string(n * 10)); });
  event.Raise(1, "x");
  event.Remove(first);
  event.Raise(2, "y");
  EXPECT_THAT(seen, ElementsAre("x1", "x10", "y20"));
  EXPECT_EQ(event.Count(), 1u);
}
