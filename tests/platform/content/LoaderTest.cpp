// The content loader: good files build the expected tree with every kind of reference resolved; bad
// files report each error with file and JSON pointer and build nothing.
#include "tests/platform/content/ContentTestTypes.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneTypes.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ContentTest {
namespace {

using ::testing::HasSubstr;

// Turns each error into its one-line text, keeping order and count, so that tests can match whole
// messages and gtest can print them when a load fails unexpectedly.
std::vector<std::string> Messages(const std::vector<ContentError>& errors) {
  std::vector<std::string> lines;
  for (const auto& error : errors) lines.push_back(error.ToString());
  return lines;
}

// Member order matters: the library is constructed with the registry, so the registry comes first.
// Members are destroyed in reverse, so the world and the nodes attached to it go before the
// library and the registry.
class ContentLoader : public ::testing::Test {
 protected:
  // Types are registered after the library is constructed, and some tests register more in their
  // bodies, so the library has to see later additions to the registry. The "content" folder given
  // here is the prefix of every file name in the expected errors.
  ContentLoader() : library("content", registry) {
    RegisterSceneTypes(registry);
    RegisterTestTypes(registry);
    // The counters are static and outlive a single test, so they are reset here; otherwise counts
    // from an earlier test in the same process would leak into the exact comparisons below.
    Counters::Alive = 0;
    Counters::Awakes = 0;
  }

  Registry registry;
  ContentLibrary library;
  Testing::TestWorld world;
};

// Node paths start below the root: "" is the root itself and "Board/Slot2" its grandchild, while
// the root's own name "Level" never appears in a path. The root's Probe names nodes written
// further down in the text, so references can only resolve once those nodes exist. The "Piece"
// template sits beside the root and is reached as "#Piece"; it adds no node to the loaded tree.
constexpr const char* GoodScene = R"({
  "root": {
    "name": "Level",
    "components": [{
      "type": "Probe",
      "_count": -7, "_speed": 2.5, "_ratio": 0.125, "_flag": true, "_label": "hi", "_mode": "Snap",
      "_offset": [1, 2], "_position": {"x": 3, "z": 4}, "_cell": [5, 6], "_tint": "#FF000080",
      "_target": "Board/Slot2",
      "_other": {"node": "Board", "type": "Probe"},
      "_clickable": {"node": "Board/Slot2", "type": "IClickable"},
      "_targets": ["", "Board", "Board/Slot1"],
      "_table": {"a": 1, "b": 2},
      "_prefab": "#Piece",
      "_settings": "settings/game.json",
      "_rows": [{"LevelFrom": 1, "LevelTo": 3, "Hammers": 2}, {"Hammers": 5}],
      "_onClick": [{"node": "Board/Slot2", "type": "Clicker", "method": "OnClick"},
                   {"node": "Board/Slot1", "type": "SceneNode", "method": "SetActive", "argument": true}],
      "_hidden": 9
    }],
    "children": [
      {"name": "Board", "components": [{"type": "Probe", "enabled": false, "_other": {"node": ""}}],
       "children": [{"name": "Slot1", "active": false}, {"name": "Slot2", "components": [{"type": "Clicker"}]}]}
    ]
  },
  "templates": {"Piece": {"components": [{"type": "Probe", "_target": ""}]}}
})";

// "_level" points back at the scene that refers to these settings. That is no cycle, because a
// template reference is only a handle and builds nothing until asked. "_ads" is an asset written
// in place, so it carries its own "type".
constexpr const char* GoodSettings = R"({
  "type": "Settings", "_initCoins": 100, "_rows": [{"LevelFrom": 0, "Hammers": 1}],
  "_ads": {"type": "AdConfig", "_timer": 45}, "_level": "levels/one.json"
})";

// Covers each kind of field in one load: plain values, enum, vectors, colour, node, component and
// interface references, lists, maps, templates, assets and nested rows. A new field kind belongs
// both in GoodScene and in the checks here.
TEST_F(ContentLoader, GoodFileBuildsTheTreeAndResolvesEveryKindOfReference) {
  library.SetFileText("levels/one.json", GoodScene);
  library.SetFileText("settings/game.json", GoodSettings);
  auto loaded = library.LoadScene("levels/one.json", world);
  ASSERT_TRUE(loaded.Ok()) << ::testing::PrintToString(Messages(loaded.Errors));
  SceneNode& root = *loaded.Value;
  EXPECT_EQ(root.Name(), "Level");
  // A loaded tree belongs to the caller and stays outside the scene until it is attached, which is
  // why no Awake has run yet.
  EXPECT_FALSE(root.InScene());
  EXPECT_EQ(Counters::Awakes, 0) << "building runs no hooks";

  SceneNode* board = root.Find("Board");
  SceneNode* slot1 = root.Find("Board/Slot1");
  SceneNode* slot2 = root.Find("Board/Slot2");
  // Stops the test here if a node is missing, since the lines below dereference all three
  // pointers.
  ASSERT_TRUE(board && slot1 && slot2);
  EXPECT_FALSE(slot1->ActiveSelf());
  EXPECT_FALSE(board->GetComponent<Probe>()->Enabled());

  auto& probe = *root.GetComponent<Probe>();
  EXPECT_EQ(probe._count, -7);
  EXPECT_FLOAT_EQ(probe._speed, 2.5f);
  EXPECT_DOUBLE_EQ(probe._ratio, 0.125);
  EXPECT_TRUE(probe._flag);
  EXPECT_EQ(probe._label, "hi");
  EXPECT_EQ(probe._mode, Mode::Snap);
  EXPECT_EQ(probe._offset, (Vector2{1, 2}));
  // The file gives x and z only; the y left out stays 0. The object form allows gaps, unlike the
  // array form, which needs the full number of entries (see the VectorTooShort case).
  EXPECT_EQ(probe._position, (Vector3{3, 0, 4}));
  EXPECT_EQ(probe._cell, (Vector2Int{5, 6}));
  EXPECT_FLOAT_EQ(probe._tint.r, 1.0f);
  EXPECT_FLOAT_EQ(probe._tint.g, 0.0f);
  // The colour's last two digits are alpha: hex 80 is 128, and 128 / 255 is about 0.502. This has
  // no exact float form, hence the tolerance.
  EXPECT_NEAR(probe._tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(probe._target, slot2);
  EXPECT_EQ(probe._other, board->GetComponent<Probe>());
  // The cast yields the address of the IClickable part of the Clicker. With several base classes
  // that may differ from the Clicker's own address, so the comparison is made on the interface
  // pointer.
  EXPECT_EQ(probe._clickable.Get(), static_cast<IClickable*>(slot2->GetComponent<Clicker>()));
  ASSERT_EQ(probe._targets.size(), 3u);
  // An empty path in a list is a real reference to the root, not a missing entry.
  EXPECT_EQ(probe._targets[0], &root);
  EXPECT_EQ(probe._targets[1], board);
  EXPECT_EQ(probe._targets[2], slot1);
  EXPECT_EQ(probe._table, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  ASSERT_TRUE(probe._prefab);
  EXPECT_EQ(probe._prefab->Name(), "Piece");
  ASSERT_EQ(probe._rows.size(), 2u);
  EXPECT_EQ(probe._rows[0].LevelTo, 3);
  // The second row sets only Hammers, so LevelFrom and LevelTo come from the defaults of a fresh
  // row and not from the row before it, whose LevelTo is 3.
  EXPECT_EQ(probe._rows[1].LevelFrom, 0);
  EXPECT_EQ(probe._rows[1].LevelTo, INT_MAX) << "members left out keep their defaults";
  EXPECT_EQ(probe.Hidden(), 9);
  // Board's reference is {"node": ""}: the node is the root, and the component type comes from the
  // field, so the root's Probe is found.
  EXPECT_EQ(board->GetComponent<Probe>()->_other, &probe)
      << "a component reference without a type takes the first match";

  ASSERT_TRUE(probe._settings);
  EXPECT_EQ(probe._settings->_initCoins, 100);
  ASSERT_TRUE(probe._settings->_ads);
  EXPECT_EQ(probe._settings->_ads->_timer, 45);
  // Asking the handle for its name reads the scene's root name without building a second copy of
  // the level.
  EXPECT_EQ(probe._settings->_level->Name(), "Level");
}

// The expected 2 are the Probes on the root and on Board. Board's Probe is disabled and still
// awakes. The Clicker does not count, nor does the Probe inside "Piece", as that template is never
// instantiated.
TEST_F(ContentLoader, AttachingTheLoadedTreeRunsTheLifecycle) {
  library.SetFileText("levels/one.json", GoodScene);
  library.SetFileText("settings/game.json", GoodSettings);
  auto loaded = library.LoadScene("levels/one.json", world);
  ASSERT_TRUE(loaded.Ok());
  // Ownership moves to the world here, so loaded.Value must not be used afterwards; tests that
  // need the root keep the reference Attach returns.
  world.Attach(std::move(loaded.Value));
  EXPECT_EQ(Counters::Awakes, 2);
}

// An entry without "argument" receives what the event passes, while an entry with one gets that
// fixed value. The first file wires both sorts correctly; the second has one mismatch of each sort
// and a bound argument of the wrong type.
TEST_F(ContentLoader, ContentWiredEventsCallTheNamedMethods) {
  library.SetFileText("a.json", R"({"root": {"components": [{"type": "Probe",
      "_onClick": [{"node": "B", "type": "Clicker", "method": "OnClick"},
                   {"node": "B", "type": "Clicker", "method": "OnClick"},
                   {"node": "C", "type": "SceneNode", "method": "SetActive", "argument": false}],
      "_onValue": [{"node": "B", "type": "Clicker", "method": "Add"}]}],
    "children": [{"name": "B", "components": [{"type": "Clicker"}]}, {"name": "C"}]}})");
  auto loaded = library.LoadScene("a.json", world);
  ASSERT_TRUE(loaded.Ok()) << ::testing::PrintToString(Messages(loaded.Errors));
  auto& probe = *loaded.Value->GetComponent<Probe>();
  auto& clicker = *loaded.Value->Find("B")->GetComponent<Clicker>();
  EXPECT_EQ(probe._onClick.Entries().size(), 3u);
  // Add has no bound argument, so the event's own 5 arrives and Total goes from 0 to 5. Clicks
  // stays 0, which shows the two events keep separate lists.
  probe._onValue.Invoke(5);
  EXPECT_EQ(clicker.Total, 5);
  EXPECT_EQ(clicker.Clicks, 0);
  probe._onClick.Invoke();
  EXPECT_EQ(clicker.Clicks, 2) << "listed twice, called twice";
  EXPECT_FALSE(loaded.Value->Find("C")->ActiveSelf()) << "the bound argument is passed";

  // Argument lists must match: SetActive takes a bool, the event passes an int; Add needs its argument.
  library.SetFileText("b.json", R"({"root": {"components": [{"type": "Probe",
      "_onValue": [{"node": "", "type": "SceneNode", "method": "SetActive"}],
      "_onClick": [{"node": "", "type": "Clicker", "method": "Add"},
                   {"node": "", "type": "SceneNode", "method": "SetActive", "argument": 1}]}]}})");
  // The root here has no Clicker, yet the exact list below holds only the signature error for that
  // entry and none about a missing component. A mismatch points at the entry, a bad bound value at
  // its "argument" member.
  auto wrong = library.LoadScene("b.json", world);
  EXPECT_FALSE(wrong.Ok());
  EXPECT_THAT(
      Messages(wrong.Errors),
      ::testing::UnorderedElementsAre(
          "content/b.json: /root/components/0/_onValue/0: SceneNode.SetActive does not take this event's arguments",
          "content/b.json: /root/components/0/_onClick/0: Clicker.Add does not take this event's arguments",
          "content/b.json: /root/components/0/_onClick/1/argument: expected true or false, found number"));
}

// Both targets are wired, then B is freed before the event fires. The event has to notice that and
// carry on to C; calling B's entry would run a method on a destroyed component.
TEST_F(ContentLoader, ContentEventSkipsFreedTargets) {
  library.SetFileText("a.json", R"({"root": {"components": [{"type": "Probe",
      "_onClick": [{"node": "B", "type": "Clicker", "method": "OnClick"}, {"node": "C", "type": "Clicker", "method": "OnClick"}]}],
    "children": [{"name": "B", "components": [{"type": "Clicker"}]}, {"name": "C", "components": [{"type": "Clicker"}]}]}})");
  auto loaded = library.LoadScene("a.json", world);
  ASSERT_TRUE(loaded.Ok());
  SceneNode& root = world.Attach(std::move(loaded.Value));
  // Taken before B is destroyed; it stays valid because C is a sibling and not part of B's
  // subtree.
  auto& kept = *root.Find("C")->GetComponent<Clicker>();
  world.DestroyImmediate(*root.Find("B"));
  root.GetComponent<Probe>()->_onClick.Invoke();
  EXPECT_EQ(kept.Clicks, 1);
}

// ---- Bad files ------------------------------------------------------------------------------------------

struct BadCase {
  // Becomes the last part of the test's name, so it must be unique within the table and hold only
  // characters gtest accepts in names, such as letters and digits.
  const char* Label;
  // The whole text of levels/07.json. Cases built with PROBE_ROOT put their fragment in the root's
  // first child, so their pointers begin with /root/children/0.
  const char* Text;
  const char* Expected;  // one of the errors, whole
};

// Joins the fixture to the table parameter, so every case gets a new registry, library and world,
// and no cached file from one case can reach the next.
class BadContent : public ContentLoader, public ::testing::WithParamInterface<BadCase> {};

// Runs once per row of the table. The further files are set for every row but matter only to those
// that name them: settings/ads.json is valid but of another type, while settings/broken.json and
// other.json hold faults that must be reported under their own file names.
TEST_P(BadContent, ReportsTheErrorWithFileAndPointerAndBuildsNothing) {
  library.SetFileText("levels/07.json", GetParam().Text);
  library.SetFileText("settings/ads.json", R"({"type": "AdConfig"})");
  library.SetFileText("settings/broken.json", R"({"type": "Settings", "_initCoins": "many"})");
  library.SetFileText("other.json", R"({"templates": {"X": {"components": [{"type": "Nope"}]}}})");
  auto loaded = library.LoadScene("levels/07.json", world);
  EXPECT_FALSE(loaded.Ok());
  EXPECT_EQ(loaded.Value, nullptr);
  // Contains lets other errors stand beside the expected one, so a row pins down one message only.
  // CollectsEveryErrorOfAFile checks a complete list.
  EXPECT_THAT(Messages(loaded.Errors), ::testing::Contains(std::string(GetParam().Expected)));
  // Checked while the load result is still in scope, so the components must have been freed by the
  // loader itself and not by the result's destructor.
  EXPECT_EQ(Counters::Alive, 0) << "every component made on the way was freed";
  EXPECT_EQ(Counters::Awakes, 0);
  EXPECT_EQ(world.Root().ChildCount(), 0u);
}

// Each case has a Probe ahead of the fault, so a half-made tree would leave it alive.
#define PROBE_ROOT(rest) R"({"root": {"components": [{"type": "Probe"}], "children": [)" rest "]}}"

// Some messages follow from number limits. 3000000000 fits 64 bits but exceeds the largest int,
// 2147483647, so its digits are kept; 99999999999999999999 does not fit 64 bits, is parsed as a
// double and is shown as 1e+20. The BadJson text is 18 characters long, so its end is column 19.
// PointerEscapes follows JSON Pointer, where "/" in a key is written ~1 and "~" is written ~0.
// Cycle messages list the chain from the loaded file up to the first repeated entry.
INSTANTIATE_TEST_SUITE_P(
    Table, BadContent,
    ::testing::Values(
        BadCase{"BadJson", R"({"root": {"name": )",
                "content/levels/07.json: bad JSON: parse error at line 1, column 19: "
                "syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        BadCase{"TopLevelNotObject", "[1]", "content/levels/07.json: expected a JSON object at the top, found array"},
        BadCase{"UnknownType", PROBE_ROOT(R"({"components": [{"type": "Nope"}]})"),
                "content/levels/07.json: /root/children/0/components/0/type: unknown type \"Nope\""},
        BadCase{"AssetTypeAsComponent", PROBE_ROOT(R"({"components": [{"type": "AdConfig"}]})"),
                "content/levels/07.json: /root/children/0/components/0/type: \"AdConfig\" is not a component type"},
        BadCase{"UnknownField", PROBE_ROOT(R"({"components": [{"type": "Probe", "_nope": 1}]})"),
                "content/levels/07.json: /root/children/0/components/0/_nope: Probe has no field \"_nope\""},
        BadCase{"UnknownNodeMember", PROBE_ROOT(R"({"nam": "x"})"),
                "content/levels/07.json: /root/children/0/nam: unknown node member \"nam\""},
        BadCase{"WrongIntType", PROBE_ROOT(R"({"components": [{"type": "Probe", "_count": 1.5}]})"),
                "content/levels/07.json: /root/children/0/components/0/_count: expected a whole number, found 1.5"},
        BadCase{"WholeFloatIsNotAnInt", PROBE_ROOT(R"({"components": [{"type": "Probe", "_count": 2.0}]})"),
                "content/levels/07.json: /root/children/0/components/0/_count: expected a whole number, found 2.0"},
        BadCase{"IntBeyond64Bits", PROBE_ROOT(R"({"components": [{"type": "Probe", "_count": 99999999999999999999}]})"),
                "content/levels/07.json: /root/children/0/components/0/_count: 1e+20 is out of range"},
        BadCase{"NegativeIntBeyond64Bits",
                PROBE_ROOT(R"({"components": [{"type": "Probe", "_count": -99999999999999999999}]})"),
                "content/levels/07.json: /root/children/0/components/0/_count: -1e+20 is out of range"},
        BadCase{"IntOutOfRange", PROBE_ROOT(R"({"components": [{"type": "Probe", "_count": 3000000000}]})"),
                "content/levels/07.json: /root/children/0/components/0/_count: 3000000000 is out of range"},
        BadCase{"FloatOutOfRange", PROBE_ROOT(R"({"components": [{"type": "Probe", "_speed": 1e300}]})"),
                "content/levels/07.json: /root/children/0/components/0/_speed: 1e+300 is out of range"},
        BadCase{"WrongBool", PROBE_ROOT(R"({"components": [{"type": "Probe", "_flag": 1}]})"),
                "content/levels/07.json: /root/children/0/components/0/_flag: expected true or false, found number"},
        BadCase{"UnknownEnumValue", PROBE_ROOT(R"({"components": [{"type": "Probe", "_mode": "Glide"}]})"),
                "content/levels/07.json: /root/children/0/components/0/_mode: Mode has no value \"Glide\""},
        BadCase{"BadColour", PROBE_ROOT(R"({"components": [{"type": "Probe", "_tint": "#12"}]})"),
                "content/levels/07.json: /root/children/0/components/0/_tint: \"#12\" is not a colour of the form "
                "#RRGGBB or #RRGGBBAA"},
        BadCase{"VectorTooShort", PROBE_ROOT(R"({"components": [{"type": "Probe", "_offset": [1]}]})"),
                "content/levels/07.json: /root/children/0/components/0/_offset: expected 2 numbers, found 1"},
        BadCase{
            "MissingNode",
            PROBE_ROOT(R"({"name": "Board", "components": [{"type": "Probe", "_targets": ["Board", "Board/Slot3"]}]})"),
            "content/levels/07.json: /root/children/0/components/0/_targets/1: no node \"Board/Slot3\""},
        BadCase{"MissingComponent",
                PROBE_ROOT(R"({"name": "A", "components": [{"type": "Probe", "_clickable": "A"}]})"),
                "content/levels/07.json: /root/children/0/components/0/_clickable: no IClickable on node \"A\""},
        BadCase{"ComponentOfOtherType",
                PROBE_ROOT(
                    R"({"name": "A", "components": [{"type": "Probe", "_other": {"node": "A", "type": "Clicker"}}]})"),
                "content/levels/07.json: /root/children/0/components/0/_other: no Clicker on node \"A\""},
        BadCase{
            "UnknownMethod",
            PROBE_ROOT(
                R"({"components": [{"type": "Probe", "_onClick": [{"node": "", "type": "Clicker", "method": "Fly"}]}]})"),
            "content/levels/07.json: /root/children/0/components/0/_onClick/0: Clicker has no content-callable method "
            "\"Fly\""},
        BadCase{"MissingTemplate", PROBE_ROOT(R"({"components": [{"type": "Probe", "_prefab": "#Nope"}]})"),
                "content/levels/07.json: /root/children/0/components/0/_prefab: template \"#Nope\" cannot be loaded: "
                "no template \"Nope\""},
        BadCase{"MissingTemplateFile", PROBE_ROOT(R"({"components": [{"type": "Probe", "_prefab": "gone.json"}]})"),
                "content/levels/07.json: /root/children/0/components/0/_prefab: template \"gone.json\" cannot be "
                "loaded: no such file"},
        BadCase{"PathLeavesContent", PROBE_ROOT(R"({"template": "../secret.json"})"),
                "content/levels/07.json: /root/children/0/template: template \"../secret.json\" cannot be loaded: "
                "\"../secret.json\" leaves the content folder or names no file"},
        BadCase{"NestedTemplateError", PROBE_ROOT(R"({"template": "other.json#X", "components": [{"type": "Probe"}]})"),
                "content/other.json: /templates/X/components/0/type: unknown type \"Nope\""},
        BadCase{"MissingAsset", PROBE_ROOT(R"({"components": [{"type": "Probe", "_settings": "settings/none.json"}]})"),
                "content/levels/07.json: /root/children/0/components/0/_settings: asset \"settings/none.json\" cannot "
                "be loaded: no such file"},
        BadCase{"AssetOfOtherType",
                PROBE_ROOT(R"({"components": [{"type": "Probe", "_settings": "settings/ads.json"}]})"),
                "content/levels/07.json: /root/children/0/components/0/_settings: asset \"settings/ads.json\" cannot "
                "be loaded: holds a AdConfig, not a Settings"},
        BadCase{"BrokenAsset",
                PROBE_ROOT(R"({"components": [{"type": "Probe", "_settings": "settings/broken.json"}]})"),
                "content/settings/broken.json: /_initCoins: expected a whole number, found string"},
        BadCase{"RectWithoutSupport", PROBE_ROOT(R"({"rect": {"pivot": [0.5, 0.5]}})"),
                "content/levels/07.json: /root/children/0/rect: no rect support"},
        BadCase{
            "TemplateCycle",
            R"({"root": {"template": "#A"}, "templates": {"A": {"children": [{"template": "#B"}]}, "B": {"template": "#A"}}})",
            "content/levels/07.json: /templates/A: template cycle: levels/07.json -> levels/07.json#A -> "
            "levels/07.json#B -> levels/07.json#A"},
        BadCase{"TemplateSelfInstance", R"({"root": {"children": [{"template": "levels/07.json"}]}})",
                "content/levels/07.json: /root: template cycle: levels/07.json -> levels/07.json"},
        BadCase{"PointerEscapes", PROBE_ROOT(R"({"components": [{"type": "Probe", "_table": {"a/b~c": "x"}}]})"),
                "content/levels/07.json: /root/children/0/components/0/_table/a~1b~0c: expected a whole number, found "
                "string"}),
    [](const ::testing::TestParamInfo<BadCase>& param) { return std::string(param.param.Label); });

// A fault must not stop the reading: two bad fields, an unresolved node path and an unknown type
// in another node are all reported in one load. The missing node is found even though fields of
// the same component have already failed.
TEST_F(ContentLoader, CollectsEveryErrorOfAFile) {
  library.SetFileText("a.json",
                      R"({"root": {"components": [{"type": "Probe", "_count": "x", "_flag": 2, "_target": "Gone"}],
      "children": [{"components": [{"type": "Nope"}]}]}})");
  auto loaded = library.LoadScene("a.json", world);
  // The match is exact in content but free in order, so neither a lost error nor a follow-up error
  // caused by another one would pass.
  EXPECT_THAT(Messages(loaded.Errors),
              ::testing::UnorderedElementsAre(
                  "content/a.json: /root/components/0/_count: expected a whole number, found string",
                  "content/a.json: /root/components/0/_flag: expected true or false, found number",
                  "content/a.json: /root/components/0/_target: no node \"Gone\"",
                  "content/a.json: /root/children/0/components/0/type: unknown type \"Nope\""));
}

// Guards the call stack: reading nested nodes by recursion without a limit could overflow it,
// which would end the whole test program instead of failing one test.
TEST_F(ContentLoader, DeeplyNestedInputIsAnErrorNotACrash) {
  std::string nested = R"({"root": )";
  // Each turn opens an object and an array, so 5000 turns give 10000 levels of JSON inside the
  // outer object. The second loop closes them in reverse order, which keeps the text valid JSON,
  // so depth is its only fault.
  for (int i = 0; i < 5000; ++i) nested += R"({"children": [)";
  nested += "{}";
  for (int i = 0; i < 5000; ++i) nested += "]}";
  nested += "}";
  library.SetFileText("deep.json", nested);
  auto loaded = library.LoadScene("deep.json", world);
  EXPECT_FALSE(loaded.Ok());
  EXPECT_THAT(loaded.Errors.front().Message, HasSubstr("nested deeper than"));
}

// No template here is part of a cycle and the nesting is shallow, so neither of those checks can
// stop the build; only a count of the nodes can.
TEST_F(ContentLoader, ExponentialTemplateNestingStopsAtTheNodeLimit) {
  // Each level holds ten instances of the next: 10^8 nodes if nothing stopped it.
  std::string text = R"({"root": {"template": "#T0"}, "templates": {)";
  // Writes T0 to T7, each with ten children that instance the next one. The tree would hold 1 + 10
  // + 100 + 1000 + 10000 + 100000 = 111111 nodes down to T5 alone, already past the limit of
  // 100000.
  for (int i = 0; i < 8; ++i) {
    text += "\"T" + std::to_string(i) + "\": {\"children\": [";
    for (int k = 0; k < 10; ++k)
      text += std::string(k ? "," : "") + "{\"template\": \"#T" + std::to_string(i + 1) + "\"}";
    // The comma after every template is valid JSON only because T8 is always appended after the
    // loop.
    text += "]},";
  }
  // T8 is an empty node that ends the chain; the two further braces close "templates" and the
  // document.
  text += R"("T8": {}}})";
  library.SetFileText("wide.json", text);
  auto loaded = library.LoadScene("wide.json", world);
  EXPECT_FALSE(loaded.Ok());
  EXPECT_THAT(::testing::PrintToString(Messages(loaded.Errors)), HasSubstr("more than 100000 nodes"));
}

// An asset type with a node reference. An asset file has no node tree to search, so such a field
// can be registered but never filled from one.
struct NodeHolder {
  Ref<SceneNode> _node;
};

// An asset type that refers to its own kind, which lets two files point at each other.
struct Loop {
  std::shared_ptr<const Loop> _next;
};

// Three faults, each with its own place: a node reference in an asset, an asset written in place
// whose type does not fit its field, and a file without a type. The last has no pointer, as the
// fault concerns the file as a whole.
TEST_F(ContentLoader, AssetErrorsNameTheAssetFile) {
  registry.Asset<NodeHolder>("NodeHolder").Field("_node", &NodeHolder::_node);
  library.SetFileText("n.json", R"({"type": "NodeHolder", "_node": "A"})");
  EXPECT_THAT(Messages(library.GetAsset<NodeHolder>("n.json").Errors),
              ::testing::ElementsAre(
                  "content/n.json: /_node: only scene and template files can refer to nodes and components"));

  library.SetFileText("s.json", R"({"type": "Settings", "_initCoins": 1, "_ads": {"type": "Settings"}})");
  EXPECT_THAT(Messages(library.GetAsset<Settings>("s.json").Errors),
              ::testing::ElementsAre("content/s.json: /_ads/type: expected a AdConfig, found a Settings"));

  // Asking for Settings does not stand in for the missing "type"; the file has to name it even
  // though the caller already has.
  library.SetFileText("t.json", R"({"_initCoins": 1})");
  EXPECT_THAT(Messages(library.GetAsset<Settings>("t.json").Errors),
              ::testing::ElementsAre("content/t.json: an asset file needs a \"type\""));
}

// Loading x.json needs y.json, which needs x.json again. Without the check the loading would never
// end, and a finished ring of shared pointers would keep itself alive for good.
TEST_F(ContentLoader, AssetCycleIsAnError) {
  registry.Asset<Loop>("Loop").Field("_next", &Loop::_next);
  library.SetFileText("x.json", R"({"type": "Loop", "_next": "y.json"})");
  library.SetFileText("y.json", R"({"type": "Loop", "_next": "x.json"})");
  auto loaded = library.GetAsset<Loop>("x.json");
  EXPECT_FALSE(loaded.Ok());
  EXPECT_THAT(::testing::PrintToString(Messages(loaded.Errors)), HasSubstr("asset cycle"));
}

TEST_F(ContentLoader, ParsesEachFileOnce) {
  library.SetFileText("s.json", R"({"type": "AdConfig", "_timer": 5})");
  auto first = library.GetAsset<AdConfig>("s.json");
  // The same file spelt differently. The path has to be brought to one form before the lookup, or
  // the asset would be loaded twice and exist as two objects.
  auto second = library.GetAsset<AdConfig>("./s.json");
  ASSERT_TRUE(first.Ok());
  EXPECT_EQ(first.Value, second.Value) << "the same asset object is shared";
}

// The loader does not interpret "rect" itself: it passes the raw JSON to the applier. With none
// registered, the member is an error, as the RectWithoutSupport case shows.
TEST_F(ContentLoader, RectIsHandedToTheRegisteredApplier) {
  std::vector<std::string> seen;
  // The lambda holds "seen" by reference, so it may run only while this test body does.
  registry.SetRectApplier([&](SceneNode& node, const nlohmann::json& rect, ReadContext& context) {
    seen.push_back(node.Name() + ":" + rect.dump());
    // The applier gives just the message; the context adds the file and the pointer, so "bad rect"
    // comes out as "content/b.json: /root/rect: bad rect". An error raised here fails the load
    // like any other.
    if (rect.contains("bad")) context.Error("bad rect");
  });
  library.SetFileText("a.json", R"({"root": {"name": "R", "rect": {"pivot": [0, 1]}}})");
  ASSERT_TRUE(library.LoadScene("a.json", world).Ok());
  EXPECT_THAT(seen, ::testing::ElementsAre(R"(R:{"pivot":[0,1]})"));
  library.SetFileText("b.json", R"({"root": {"rect": {"bad": 1}}})");
  EXPECT_THAT(Messages(library.LoadScene("b.json", world).Errors),
              ::testing::ElementsAre("content/b.json: /root/rect: bad rect"));
}

}  // namespace
}  // namespace ContentTest
