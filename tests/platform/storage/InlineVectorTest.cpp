/*
 * Checks that a vector with two inline slots keeps its strings through copies, moves, assignments
 * and growth, and that names kept by an Nrbf document outlast moves of that document. The vector
 * tests describe a vector by its length alone: one helper fills it with words derived from their
 * index, and another compares every element with the same words. A lost, doubled or misplaced
 * element therefore shows as a mismatch at its position.
 */
#include "platform/storage/InlineVector.h"
#include "platform/storage/Nrbf.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::Nrbf::Document;
using Engine::Nrbf::InlineVector;
using Engine::Nrbf::Text;

using Strings = InlineVector<std::string, 2>;

/// Long enough that a moved-from string would show as empty rather than keep its characters.
std::string Word(int index) { return "element number " + std::to_string(index) + " of the vector"; }

// Elements are added one at a time, so a count of 3 or more also passes through the step from the
// two slots to the heap.
Strings Filled(int count) {
  Strings strings;
  for (int i = 0; i < count; ++i) strings.push_back(Word(i));
  return strings;
}

void ExpectHolds(const Strings& strings, int count, const std::string& context) {
  // A wrong size leaves this function before any indexing. The assertion returns from here alone,
  // so the caller goes on with its next case.
  ASSERT_EQ(strings.size(), static_cast<std::size_t>(count)) << context;
  for (int i = 0; i < count; ++i) EXPECT_EQ(strings[static_cast<std::size_t>(i)], Word(i)) << context << ", " << i;
}

// Sizes below, at and beyond the inline slots, copied and moved into empty, inline and spilled vectors.
TEST(InlineVector, CopiesAndMovesKeepEveryElementWhereverTheyLive) {
  for (const int count : {0, 1, 2, 3, 7}) {
    const std::string context = std::to_string(count) + " elements";
    ExpectHolds(Filled(count), count, context + " filled");

    const Strings original = Filled(count);
    const Strings copy(original);
    ExpectHolds(copy, count, context + ", copied");
    ExpectHolds(original, count, context + ", copied from");

    Strings source = Filled(count);
    const Strings moved(std::move(source));
    ExpectHolds(moved, count, context + ", moved");
    EXPECT_TRUE(source.empty()) << context;  // NOLINT(bugprone-use-after-move): moved-from is empty
    // A moved-from vector must be usable and not just empty, so one element is added and read
    // back.
    source.push_back(Word(0));
    ExpectHolds(source, 1, context + ", reused after the move");

    for (const int before : {0, 1, 5}) {
      const std::string into = context + " into " + std::to_string(before);
      Strings copied = Filled(before);
      copied = original;
      ExpectHolds(copied, count, into + ", copy-assigned");
      // Uses a new target, so the move assignment meets a vector of exactly `before` elements and
      // not the result of the copy assignment.
      Strings assigned = Filled(before);
      assigned = Filled(count);
      ExpectHolds(assigned, count, into + ", move-assigned");
      // Growing afterwards would expose a size or capacity taken over wrongly. With 2 elements,
      // for example, this one is the first beyond the slots.
      assigned.push_back(Word(count));
      ExpectHolds(assigned, count + 1, into + ", grown after the assignment");
    }
  }
}

// Two elements exactly fill the slots, so reserving 10 has to carry them to larger storage without
// a push_back causing it.
TEST(InlineVector, ReserveBeyondTheSlotsKeepsTheElements) {
  Strings strings = Filled(2);
  strings.reserve(10);
  ExpectHolds(strings, 2, "reserved");
  strings.push_back(Word(2));
  ExpectHolds(strings, 3, "grown");
  // Equality depends on the elements and not on the reserved room: this vector asked for 10
  // places, the other did not.
  EXPECT_EQ(strings, Filled(3));
  EXPECT_FALSE(strings == Filled(2));
}

TEST(NrbfDocument, KeptNamesStayValidThroughMovesAndLaterKeeps) {
  Document document;
  std::vector<std::pair<Text, std::string>> kept;
  for (int i = 0; i < 100; ++i) {
    // Even numbers give short names, which a string usually stores inside itself, and odd ones
    // give names on the heap. Short ones are the harder case, as their characters move whenever
    // the string object does.
    std::string name = i % 2 == 0 ? "short" + std::to_string(i) : "a name long enough to live on the heap " + Word(i);
    kept.emplace_back(document.Keep(name), name);
    name.assign(name.size(), '#');  // the document holds a copy, not the caller's text
  }
  Document moved(std::move(document));
  Document assigned;
  // The document is moved twice, by construction and by assignment, before any kept name is
  // compared, so each name has to survive both as well as the keeps that came after it.
  assigned = std::move(moved);
  for (const auto& [text, expected] : kept) EXPECT_EQ(text, expected);
  EXPECT_TRUE(assigned.Keep("").empty());
}

}  // namespace
