// The "who lives where" level: animals dropped on their own places swap with whoever stands there.
#include "input/DragDropObject.h"
#include "levels/Animal.h"
#include "levels/AnimalPlace.h"
#include "levels/DragDropAnimalTarget.h"
#include "logic/AllAnimalsPlacedCondition.h"
#include "tests/levels/LevelScene.h"

#include <gtest/gtest.h>

namespace LevelsTesting {
namespace {

using nlohmann::json;
using WhoWhere_78::Animal;
using WhoWhere_78::AnimalPlace;

// Three places in a row; each animal starts in the place to the left of its own (cyclically): the
// cat's place holds the mouse, the dog's the cat, the mouse's the dog.
class AnimalPlaces : public ::testing::Test {
 protected:
  struct Spot {
    const char* Place;
    const char* Correct;
    const char* Default;
    float X;
  };
  static constexpr Spot Spots[] = {
      {"CatPlace", "Cat", "Mouse", -300}, {"DogPlace", "Dog", "Cat", 0}, {"MousePlace", "Mouse", "Dog", 300}};

  void SetUp() override {
    json targets = json::array();
    for (const Spot& spot : Spots) targets.push_back({{"node", Path(spot.Place)}, {"type", "DragDropTarget"}});
    for (const Spot& spot : Spots) {
      Engine::SceneNode& animal = scene.Picture(spot.Correct, {0, 600}, {100, 100});
      scene.Add<DragDropObject>(
          animal,
          {{"_fullScreenParent", "Canvas/Full"}, {"_rectTransform", Path(spot.Correct)}, {"_targets", targets}});
      scene.Add<Animal>(animal);
    }
    for (const Spot& spot : Spots) {
      Engine::SceneNode& place = scene.Node(spot.Place, {spot.X, 0}, {200, 200});
      scene.Node("Done", {0, 0}, {50, 50}, &place);
      scene.Add<AnimalPlace>(place, {{"_defaultAnimal", Path(spot.Default)},
                                     {"_correctAnimal", Path(spot.Correct)},
                                     {"_animalPlaceTransform", Path(spot.Place)},
                                     {"_correctObject", Path(spot.Place) + "/Done"}});
      scene.Add<WhoWhere_78::DragDropAnimalTarget>(
          place, {{"_rectTransform", Path(spot.Place)}, {"_animalPlace", Path(spot.Place)}});
      journal.Listen(PlaceOf(spot.Place).OnCorrectAnimalPlaced, spot.Place);
    }
    scene.Play();
  }

  static std::string Path(const std::string& name) { return "Canvas/Full/" + name; }
  Engine::SceneNode& Node(const std::string& name) const { return *scene.Full->Find(name); }
  AnimalPlace& PlaceOf(const std::string& name) const { return *Node(name).GetComponent<AnimalPlace>(); }
  Animal& AnimalOf(const std::string& name) const { return *Node(name).GetComponent<Animal>(); }
  bool Done(const std::string& place) const { return Node(place).Find("Done")->ActiveSelf(); }
  /// Drags an animal onto the middle of a place.
  void Drop(const std::string& animal, const std::string& place) {
    scene.DragTo(Node(animal), LevelScene::Where(Node(place)));
    scene.World.Frames(1);
  }
  /// Who stands in each place, and which place each animal believes it is in, agree.
  void ExpectStanding(const std::string& place, const std::string& animal) const {
    SCOPED_TRACE(place + " holds " + animal);
    EXPECT_EQ(PlaceOf(place).CurrentAnimal(), &AnimalOf(animal));
    EXPECT_EQ(AnimalOf(animal).CurrentPlace(), &PlaceOf(place));
    EXPECT_TRUE(Near(LevelScene::Where(Node(animal)), LevelScene::Where(Node(place))));
  }

  LevelScene scene;
  Journal journal;
};

TEST_F(AnimalPlaces, EachPlaceStartsWithItsDefaultAnimalAndNoMark) {
  for (const Spot& spot : Spots) {
    ExpectStanding(spot.Place, spot.Default);
    EXPECT_FALSE(Done(spot.Place));
  }
  EXPECT_TRUE(journal.Lines.empty());
}

TEST_F(AnimalPlaces, AnotherAnimalsPlaceRefusesTheDropAndTheAnimalGoesBack) {
  Drop("Cat", "MousePlace");  // the cat stands in the dog's place
  ExpectStanding("DogPlace", "Cat");
  ExpectStanding("MousePlace", "Dog");
  // Dropping the cat where it already stands is refused as well.
  Drop("Cat", "DogPlace");
  ExpectStanding("DogPlace", "Cat");
  EXPECT_TRUE(journal.Lines.empty());
}

TEST_F(AnimalPlaces, TheOwnPlaceSwapsAndASwapThatFillsBothPlacesRaisesTwice) {
  Drop("Cat", "CatPlace");
  ExpectStanding("CatPlace", "Cat");
  ExpectStanding("DogPlace", "Mouse");  // the displaced mouse went where the cat came from
  EXPECT_TRUE(Done("CatPlace"));
  EXPECT_FALSE(Done("DogPlace"));
  EXPECT_EQ(journal.Lines, (std::vector<std::string>{"CatPlace"}));
  EXPECT_EQ(Node("Cat").GetComponent<DragDropObject>(), nullptr) << "a placed animal can no longer be dragged";

  // The mouse's own place holds the dog, who belongs where the mouse stands now: both are done.
  Drop("Mouse", "MousePlace");
  ExpectStanding("MousePlace", "Mouse");
  ExpectStanding("DogPlace", "Dog");
  EXPECT_TRUE(Done("MousePlace"));
  EXPECT_TRUE(Done("DogPlace"));
  EXPECT_EQ(journal.Count("MousePlace"), 1);
  EXPECT_EQ(journal.Count("DogPlace"), 1);
  EXPECT_EQ(journal.Lines.size(), 3u);
}

TEST_F(AnimalPlaces, ADisplacedAnimalCallsItsNewSpotHome) {
  Drop("Cat", "CatPlace");  // the mouse now stands in the dog's place
  // A miss sends the mouse back to the dog's place, not to the cat's where it began.
  scene.DragTo(Node("Mouse"), {0, 600});
  ExpectStanding("DogPlace", "Mouse");
}

TEST_F(AnimalPlaces, TheConditionCountsPlacesDoneWhileItIsEnabled) {
  AllAnimalsPlacedCondition condition;
  for (const Spot& spot : Spots) condition.animalPlaces.emplace_back(Engine::Ref<Engine::SceneNode>(&Node(spot.Place)));
  Drop("Cat", "CatPlace");  // not listening yet: never counted
  condition.Enable();
  EXPECT_FALSE(condition.Check());
  Drop("Mouse", "MousePlace");  // two places at once
  EXPECT_EQ(condition.Count(), 2);
  EXPECT_FALSE(condition.Check()) << "the cat's place was done before the condition listened";
  condition.Disable();
  EXPECT_EQ(condition.Count(), 2) << "the count is never reset";
}

TEST(AllAnimalsPlaced, SkipsNodesWithoutAPlaceButStillCountsThem) {
  LevelScene scene;
  Engine::SceneNode& stone = scene.Node("Stone", {0, 0});
  scene.Play();
  AllAnimalsPlacedCondition condition;
  condition.animalPlaces.emplace_back(Engine::Ref<Engine::SceneNode>(&stone));
  condition.Enable();
  EXPECT_FALSE(condition.Check()) << "one entry, no place to complete it";
  AllAnimalsPlacedCondition empty;
  empty.Enable();
  EXPECT_TRUE(empty.Check());
}

}  // namespace
}  // namespace LevelsTesting
