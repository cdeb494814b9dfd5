// Fuzz target: the content loader fed arbitrary bytes as a scene, template or asset file.
//
// The input is checked the way the content checker does (asset files loaded, every template built),
// then its root, if it builds, is attached to a world, run for a frame and destroyed. Any crash, hang,
// sanitizer report or runaway allocation is a finding; load errors are the expected outcome.
#include "platform/content/ContentEvent.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/content/SceneTypes.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Engine;

enum class Shape { Square, Circle };

struct Row {
  int From = 0;
  float Weight = 0;
  std::vector<std::string> Tags;
};

struct Tuning {
  int _coins = 0;
  std::vector<Row> _rows;
  std::shared_ptr<const Tuning> _next;
  std::shared_ptr<const Template> _scene;
};

class Target : public Component {
 public:
  static void Register(Registry& registry) {
    registry.Component<Target>("Target").Method("Hit", &Target::Hit).Method("Add", &Target::Add);
  }
  void Hit() { ++_hits; }
  void Add(int amount) { _hits += amount; }

 private:
  int _hits = 0;
};

class Everything : public Component {
 public:
  static void Register(Registry& registry) {
    registry.Component<Everything>("Everything")
        .Field("_int", &Everything::_int)
        .Field("_float", &Everything::_float)
        .Field("_double", &Everything::_double)
        .Field("_bool", &Everything::_bool)
        .Field("_text", &Everything::_text)
        .Field("_shape", &Everything::_shape)
        .Field("_v2", &Everything::_v2)
        .Field("_v3", &Everything::_v3)
        .Field("_cell", &Everything::_cell)
        .Field("_color", &Everything::_color)
        .Field("_node", &Everything::_node)
        .Field("_target", &Everything::_target)
        .Field("_nodes", &Everything::_nodes)
        .Field("_table", &Everything::_table)
        .Field("_template", &Everything::_template)
        .Field("_tuning", &Everything::_tuning)
        .Field("_rows", &Everything::_rows)
        .Field("_onClick", &Everything::_onClick)
        .Field("_onValue", &Everything::_onValue);
  }

 protected:
  void Start() override {
    _onClick.Invoke();
    _onValue.Invoke(_int);
  }

 private:
  int _int = 0;
  float _float = 0;
  double _double = 0;
  bool _bool = false;
  std::string _text;
  Shape _shape = Shape::Square;
  Vector2 _v2;
  Vector3 _v3;
  Vector2Int _cell;
  Color _color;
  Ref<SceneNode> _node;
  Ref<Target> _target;
  std::vector<Ref<SceneNode>> _nodes;
  std::map<std::string, std::vector<int>> _table;
  std::shared_ptr<const Template> _template;
  std::shared_ptr<const Tuning> _tuning;
  std::vector<Row> _rows;
  ContentEvent<> _onClick;
  ContentEvent<int> _onValue;
};

const Registry& FuzzRegistry() {
  static Registry* registry = [] {
    auto* made = new Registry;
    RegisterSceneTypes(*made);
    Target::Register(*made);
    Everything::Register(*made);
    made->Enum<Shape>("Shape").Value("Square", Shape::Square).Value("Circle", Shape::Circle);
    made->Record<Row>("Row").Field("From", &Row::From).Field("Weight", &Row::Weight).Field("Tags", &Row::Tags);
    made->Asset<Tuning>("Tuning")
        .Field("_coins", &Tuning::_coins)
        .Field("_rows", &Tuning::_rows)
        .Field("_next", &Tuning::_next)
        .Field("_scene", &Tuning::_scene);
    return made;
  }();
  return *registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LogCapture quiet;
  // A content folder that does not exist: every file the input can name is one of these two, which
  // both hold the input, so references between files and back into the same file get exercised.
  ContentLibrary library("fuzz-content", FuzzRegistry());
  std::string text(reinterpret_cast<const char*>(data), size);
  library.SetFileText("other.json", text);
  library.SetFileText("input.json", std::move(text));
  World world;
  (void)library.Check("input.json", world);
  auto loaded = library.LoadScene("input.json", world);
  if (loaded.Ok()) {
    SceneNode& root = world.Attach(std::move(loaded.Value));
    world.Step(1.0 / 60.0);
    world.DestroyImmediate(root);
  }
  return 0;
}
