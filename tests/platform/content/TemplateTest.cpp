// Templates from content files: each instance is built afresh, references inside resolve within it.
#include "tests/platform/content/ContentTestTypes.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneTypes.h"
#include "platform/scene/Log.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ContentTest {
namespace {

// Every test starts with pieces.json, which has templates but no root. Piece refers only to its
// own nodes; Pair places Piece twice under new names and reaches into the second one with
// "Right/Knob".
class ContentTemplates : public ::testing::Test {
 protected:
  ContentTemplates() : library("content", registry) {
    RegisterSceneTypes(registry);
    RegisterTestTypes(registry);
    Counters::Awakes = 0;
    library.SetFileText("pieces.json", R"({"templates": {
      "Piece": {"name": "Piece", "components": [{"type": "Probe", "_target": "Knob", "_other": {"node": ""},
                "_onClick": [{"node": "Knob", "type": "Clicker", "method": "OnClick"}]}],
                "children": [{"name": "Knob", "components": [{"type": "Clicker"}]}]},
      "Pair": {"children": [{"name": "Left", "template": "#Piece"}, {"name": "Right", "template": "#Piece", "active": false}],
               "components": [{"type": "Probe", "_target": "Right/Knob"}]}
    }})");
  }

  Registry registry;
  ContentLibrary library;
  Testing::TestWorld world;
};

// Paths in a template are resolved anew for each instance, from that instance's root. The two
// Awakes are one Probe per instance; the Clicker on Knob does not count.
TEST_F(ContentTemplates, TwoInstancesAreIndependentAndReferToThemselves) {
  auto piece = library.GetTemplate("pieces.json#Piece");
  ASSERT_TRUE(piece.Ok());
  SceneNode& first = world.Instantiate(*piece.Value);
  SceneNode& second = world.Instantiate(*piece.Value);
  ASSERT_NE(&first, &second);
  auto& a = *first.GetComponent<Probe>();
  auto& b = *second.GetComponent<Probe>();
  EXPECT_EQ(a._target, first.Find("Knob"));
  EXPECT_EQ(b._target, second.Find("Knob"));
  EXPECT_EQ(a._other, &a);
  EXPECT_EQ(b._other, &b);
  EXPECT_EQ(Counters::Awakes, 2);

  // Only the second piece's event fires, so a click on the first Knob would mean that the
  // instances share a target.
  b._onClick.Invoke();
  EXPECT_EQ(second.Find("Knob")->GetComponent<Clicker>()->Clicks, 1);
  EXPECT_EQ(first.Find("Knob")->GetComponent<Clicker>()->Clicks, 0);

  // Changing one instance leaves the other and the next build alone.
  a._count = 42;
  // Destroys a node in one instance to show that neither the template nor the other instance
  // depends on it: the third build still resolves "Knob" and has the default _count of 0, not 42.
  world.DestroyImmediate(*first.Find("Knob"));
  auto third = piece.Value->TryBuild(world);
  ASSERT_TRUE(third.Ok());
  EXPECT_EQ(third.Value->GetComponent<Probe>()->_count, 0);
  EXPECT_TRUE(b._target);
}

// References into a long list of siblings are looked up by name; they must find what the node's own
// path lookup finds: the first child of each name at every step, empty steps skipped.
TEST_F(ContentTemplates, ReferencesIntoManySiblingsFindWhatAPathFinds) {
  // 40 cells; a second "Cell5" holds "Inner", the first does not; "Cell9" holds "Knob".
  std::string children;
  // Cells are named by index, so every name is unique until the second "Cell5" is appended after
  // the loop. Only Cell9 gets a child here.
  for (int i = 0; i < 40; ++i) {
    if (i > 0) children += ",";
    children += "{\"name\": \"Cell" + std::to_string(i) + "\"";
    if (i == 9) children += R"(, "children": [{"name": "Knob"}])";
    children += "}";
  }
  children += R"(, {"name": "Cell5", "children": [{"name": "Inner"}]})";
  // "Cell5/Inner" fails because the first Cell5 is chosen and has no children; the search does not
  // go back to try the second. "Cell9/Knob/Nothing" fails one step below an existing node.
  const struct {
    std::string Path;
    bool Found;
  } cases[] = {{"Cell0", true},        {"Cell39", true},     {"/Cell20", true},
               {"Cell5", true},        {"Cell9/Knob", true}, {"Cell9//Knob", true},
               {"Cell5/Inner", false}, {"Cell40", false},    {"Cell9/Knob/Nothing", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    // The same file name gets a new text on every turn, so this also relies on SetFileText
    // replacing what was read before.
    library.SetFileText("row.json", R"({"root": {"name": "Row", "components": [{"type": "Probe", "_target": ")" +
                                        c.Path + R"("}], "children": [)" + children + "]}}");
    auto built = library.GetTemplate("row.json");
    ASSERT_TRUE(built.Ok());
    auto row = built.Value->TryBuild(world);
    // An unresolved path shows up only when the template is built; GetTemplate has already
    // succeeded by then. Exactly one error is allowed, so a miss must not cause further ones.
    if (!c.Found) {
      EXPECT_FALSE(row.Ok());
      ASSERT_EQ(row.Errors.size(), 1u);
      EXPECT_THAT(row.Errors[0].ToString(), ::testing::HasSubstr("no node \"" + c.Path + "\""));
      continue;
    }
    ASSERT_TRUE(row.Ok());
    // The node's own Find serves as the reference answer, so the two lookups are compared directly
    // instead of against a node picked by hand.
    SceneNode* expected = row.Value->Find(c.Path);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(row.Value->GetComponent<Probe>()->_target.Get(), expected);
  }
}

// LoadScene needs a "root" and fails on this file, yet its templates can still be built by name
// afterwards.
TEST_F(ContentTemplates, NestedInstancesResolveWithinTheirOwnInstance) {
  auto pair = library.LoadScene("pieces.json", world);
  EXPECT_FALSE(pair.Ok()) << "the file has no root";
  auto built = library.GetTemplate("pieces.json#Pair").Value->TryBuild(world);
  ASSERT_TRUE(built.Ok()) << built.Errors.front().ToString();
  SceneNode& root = *built.Value;
  SceneNode* left = root.Find("Left");
  SceneNode* right = root.Find("Right");
  ASSERT_TRUE(left && right);
  EXPECT_FALSE(right->ActiveSelf()) << "the placing node's flag overrides the template's";
  EXPECT_EQ(left->GetComponent<Probe>()->_target, left->Find("Knob"));
  EXPECT_EQ(right->GetComponent<Probe>()->_target, right->Find("Knob"));
  // The outer template's reference crosses into a nested instance, so it can resolve only after
  // the Right piece has been built and renamed.
  EXPECT_EQ(root.GetComponent<Probe>()->_target, right->Find("Knob"));
}

// Build, unlike TryBuild, returns no errors: it logs them and still gives a node, so callers need
// no null check. The node keeps the name "Bad" but has no components.
TEST_F(ContentTemplates, BrokenTemplateBuildLogsAndYieldsAnEmptyNode) {
  library.SetFileText("bad.json", R"({"root": {"name": "Bad", "components": [{"type": "Nope"}]}})");
  auto found = library.GetTemplate("bad.json");
  ASSERT_TRUE(found.Ok()) << "the reference itself is fine; building finds the fault";
  // Has to exist before Build runs so that it catches the line logged there.
  LogCapture log;
  auto node = found.Value->Build(world);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Name(), "Bad");
  EXPECT_EQ(node->ComponentCount(), 0u);
  EXPECT_THAT(log.Lines().at(0).Text, ::testing::HasSubstr("content/bad.json: /root/components/0/type: unknown type"));
}

}  // namespace
}  // namespace ContentTest
