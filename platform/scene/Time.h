// Game time, frame time and the time scale, as the world advances them once per frame.
//
// Game time (`GameTime`) and frame time (`DeltaTime`) are scaled by `TimeScale`: at scale 0 game time
// stands still, so routines waiting seconds and every game-time animation stand still too. Unscaled
// time keeps running. Inside the fixed steps `DeltaTime` reads the fixed step length, as physics code
// expects. Read it through World::GetTime(); only the world writes it.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
 public:
  /// Seconds of game time since the world started (scaled).
  double GameTime() const { return _gameTime; }
  /// Scaled seconds this frame advanced game time by; the fixed step length inside fixed steps.
  double DeltaTime() const { return _inFixedStep ? FixedDeltaTime() : _deltaTime; }
  /// Real seconds since the world started, whatever the scale.
  double UnscaledTime() const { return _unscaledTime; }
  double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  /// Frames begun since the world started; the first frame is 1.
  std::int64_t FrameCount() const { return _frameCount; }

  float TimeScale() const { return _timeScale; }
  /// Negative scales are taken as 0.
  void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

  /// Length of one fixed (physics) step in game seconds: 50 steps a second.
  static constexpr double FixedDeltaTime() { return 0.02; }

  /// The frame rate the game asks for (the desktop loop honours it; headless runs ignore it).
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

 private:
  friend class World;
  void BeginFrame(double unscaledDelta) {
    ++_frameCount;
    _unscaledDeltaTime = unscaledDelta;
    _unscaledTime += unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    _gameTime += _deltaTime;
  }

  double _gameTime = 0.0;
  double _deltaTime = 0.0;
  double _unscaledTime = 0.0;
  double _unscaledDeltaTime = 0.0;
  std::int64_t _frameCount = 0;
  float _timeScale = 1.0f;
  int _targetFrameRate = 60;
  bool _inFixedStep = false;
};

}  // namespace Engine
