// DeviceInfo: facts about the device the game runs on that game rules depend on. The desktop has
// no Android API level of its own: it reports DefaultApiLevel unless told otherwise (the command
// line's --api-level, or a test). Reached through the world (DeviceInfo::Of).
#pragma once

#include "platform/scene/World.h"

namespace Engine {

class DeviceInfo : public WorldSystem {
 public:
  /// One above 25, the first level at which the game's default vibration setting is on.
  static constexpr int DefaultApiLevel = 26;

  int ApiLevel() const { return _apiLevel; }
  void SetApiLevel(int level) { _apiLevel = level; }

  /// The world's device info, installing the default one when there is none.
  static DeviceInfo& Of(World& world) {
    if (DeviceInfo* info = world.GetSystem<DeviceInfo>()) return *info;
    return world.AddSystem<DeviceInfo>();
  }

 private:
  int _apiLevel = DefaultApiLevel;
};

}  // namespace Engine
