/*
 * Builds and starts the scene that the input tests play in. The constructor registers the
 * component types and lays out the inactive level, canvas and full-screen rectangle; tests then
 * hang nodes and components below them. Play must come last, because it resolves path references
 * against the tree as it stands, then activates it and runs a frame.
 */
#include "tests/input/InputLevel.h"

#include <algorithm>

namespace InputTesting {

InputLevel::InputLevel() {
  Vexalo::RegisterInputTypes(Types);
  Vexalo::RegisterLogicTypes(Types);
  Root = &World.CreateNode("Level");
  Root->SetActive(false);
  CanvasNode = &Root->CreateChild("Canvas");
  CanvasNode->AddComponent<Engine::Canvas>();
  // The canvas fits the screen when it is enabled; until then give it the canvas size by hand.
  Engine::UiRect::Of(*CanvasNode).SetSizeDelta({1080, 1920});
  Full = &CanvasNode->CreateChild("Full");
  Engine::UiRect& full = Engine::UiRect::Of(*Full);
  full.SetAnchors({0, 0}, {1, 1});
  full.SetSizeDelta({0, 0});
}

Engine::SceneNode& InputLevel::Node(const std::string& name, Vector2 position, Vector2 size,
                                    Engine::SceneNode* parent) {
  Engine::SceneNode& node = (parent != nullptr ? parent : Full)->CreateChild(name);
  Engine::UiRect& rect = Engine::UiRect::Of(node);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return node;
}

Engine::SceneNode& InputLevel::Picture(const std::string& name, Vector2 position, Vector2 size,
                                       Engine::SceneNode* parent) {
  Engine::SceneNode& node = Node(name, position, size, parent);
  node.AddComponent<Engine::Graphic>();
  return node;
}

void InputLevel::Play() {
  // Resolving comes before activation so that components find their references set when they are
  // enabled.
  Context.ResolveAll(*Root);
  // ADD_FAILURE is not fatal: an unresolved reference fails the test but lets it run on.
  for (const auto& error : Context.Errors()) ADD_FAILURE() << error.ToString();
  Root->SetActive(true);
  World.Frames(1);
}

int Journal::Count(const std::string& label) const {
  return static_cast<int>(std::count(Lines.begin(), Lines.end(), label));
}

}  // namespace InputTesting
