// Layers: the named layers a scene node can be put on (SceneNode::SetLayer), by number 0 to 31. The
// built-in names are fixed; nodes start on "Default". Layers are data for whoever filters by them
// (drawing, physics queries); putting a node on a layer changes nothing else about it.
#pragma once

#include <string_view>

namespace Engine {

namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int TransparentFx = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int Ui = 5;

/// The number of the layer called `name` ("Default", "TransparentFX", "Ignore Raycast", "Water",
/// "UI"), or -1 for a name no layer has.
constexpr int NameToLayer(std::string_view name) {
  if (name == "Default") return Default;
  if (name == "TransparentFX") return TransparentFx;
  if (name == "Ignore Raycast") return IgnoreRaycast;
  if (name == "Water") return Water;
  if (name == "UI") return Ui;
  return -1;
}

/// The name of layer `layer`, or "" for a layer without a name.
constexpr std::string_view LayerToName(int layer) {
  switch (layer) {
    case Default:
      return "Default";
    case TransparentFx:
      return "TransparentFX";
    case IgnoreRaycast:
      return "Ignore Raycast";
    case Water:
      return "Water";
    case Ui:
      return "UI";
    default:
      return "";
  }
}

}  // namespace Layers

}  // namespace Engine
