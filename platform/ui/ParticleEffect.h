// ParticleEffect: a simple particle emitter (sparkles, flying coins, confetti) simulated on game
// time. Particles live in world space; the renderer draws each as the effect's sprite (or a dot)
// at its position, size, rotation and colour.
//
// Simulation, each frame (Update), with dt the frame's game time (time scale 0 freezes it):
// 1. every live particle ages by dt; one whose remaining lifetime reaches 0 (within a microsecond,
//    so that frame times adding up to the lifetime count as reaching it) dies. A particle therefore
//    lives exactly its start lifetime: emitted with lifetime L, it is gone in the frame in which the
//    frame times since its emission add up to L. The others move: velocity += gravity × dt,
//    position += velocity × dt, rotation += angular velocity × dt, and size and alpha follow the
//    over-lifetime curves (when they have keys);
// 2. while emitting, the emission cycle advances by dt: particles are emitted at the rate per
//    second (fractions carry over between frames) and for every burst whose time the cycle passed;
//    at the end of the duration a looping effect starts a new cycle, another one stops emitting.
//    Emitted particles start at the emitter position (plus the shape's offset) with full lifetime
//    and first move in the next frame.
// Random start values come from the world's Random, so a run is the same for the same seed.
//
// Reading and writing particles (game effects steer them): GetParticles copies the live particles
// into a buffer, SetParticles writes such a buffer back; a particle written with remaining lifetime
// ≤ 0 dies at once. The live count never exceeds Settings::MaxParticles.
//
// Disabling the effect (or its node) stops it and removes its particles; with PlayOnAwake it starts
// afresh when enabled again.
//
// The emitter position is world space and set by whoever knows the node's place on screen
// (SetEmitterPosition); this component does not read the node's rectangle itself.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// One particle, as GetParticles reads it and SetParticles writes it.
struct Particle {
  /// World position and velocity (world units, units per second).
  Vector3 Position;
  Vector3 Velocity;
  /// Seconds the particle lives in all, and seconds it has left.
  float StartLifetime = 0.0f;
  float RemainingLifetime = 0.0f;
  /// Size at birth, and now (after the size-over-lifetime curve), in world units.
  float StartSize = 1.0f;
  float Size = 1.0f;
  /// Rotation about the view axis in degrees, and its change per second.
  float Rotation = 0.0f;
  float AngularVelocity = 0.0f;
  /// Colour at birth, and now (after the alpha-over-lifetime curve).
  Engine::Color StartColor = Engine::Color::White();
  Engine::Color Color = Engine::Color::White();

  bool operator==(const Particle&) const = default;
};

class ParticleEffect : public Component {
 public:
  /// A random value between Min and Max (both included); equal ends give a constant.
  struct ValueRange {
    float Min = 0.0f;
    float Max = 0.0f;
  };

  /// A number of particles emitted at once when the cycle passes Time.
  struct Burst {
    float Time = 0.0f;
    int Count = 0;
  };

  enum class EmissionShape {
    /// From the emitter position, in Direction, spread over SpreadDegrees (360: every direction).
    Point,
    /// From a random point of a disc of Radius (on its rim only with EmitFromEdge), in the xy plane,
    /// moving away from the centre.
    Circle,
  };

  /// Largest accepted MaxParticles.
  static constexpr int MaxParticlesLimit = 100000;
  /// Shortest accepted cycle duration, in seconds.
  static constexpr float MinDuration = 0.01f;

  /// The authored description of the effect. Values out of range are brought into range when set.
  struct Settings {
    /// Seconds of one emission cycle (at least MinDuration). Bursts at or after it never fire.
    float Duration = 5.0f;
    bool Looping = true;
    /// Start playing whenever the effect becomes enabled.
    bool PlayOnAwake = true;
    ValueRange StartLifetime{5.0f, 5.0f};
    ValueRange StartSpeed{5.0f, 5.0f};
    ValueRange StartSize{1.0f, 1.0f};
    ValueRange StartRotation{0.0f, 0.0f};
    float AngularVelocity = 0.0f;
    Engine::Color StartColor = Engine::Color::White();
    /// Particles per second while emitting.
    float EmissionRate = 10.0f;
    std::vector<Burst> Bursts;
    /// World units per second squared, added to every particle's velocity.
    Vector3 Gravity;
    int MaxParticles = 1000;
    EmissionShape Shape = EmissionShape::Point;
    Vector3 Direction{0.0f, 1.0f, 0.0f};
    float SpreadDegrees = 0.0f;
    float Radius = 1.0f;
    bool EmitFromEdge = false;
    /// Multiplies the start size over the particle's life (time 0..1); no keys: constant 1.
    AnimationCurve SizeOverLifetime;
    /// Multiplies the start colour's alpha over the particle's life (time 0..1); no keys: constant 1.
    AnimationCurve AlphaOverLifetime;
  };

  /// An effect with these settings (brought into range as SetSettings does).
  ParticleEffect() = default;
  explicit ParticleEffect(Settings settings) { SetSettings(std::move(settings)); }

  // ---- Description ----
  const Settings& GetSettings() const { return _settings; }
  /// Replaces the settings. Rates, speeds, sizes and lifetimes below 0 (and non-finite values) become
  /// 0 (a range's Max is raised to its Min), Duration to at least MinDuration, MaxParticles is clamped
  /// to [0, MaxParticlesLimit], bursts with Count ≤ 0 are dropped. Live particles beyond the new
  /// maximum are removed, newest first.
  void SetSettings(Settings settings);
  /// The sprite each particle is drawn as; null draws a round dot.
  const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

  /// Where particles are emitted, in world space.
  Vector3 EmitterPosition() const { return _emitterPosition; }
  void SetEmitterPosition(Vector3 position) { _emitterPosition = position; }

  // ---- Control ----
  /// Starts emitting from the beginning of a cycle; does nothing while already emitting.
  void Play();
  /// Stops emitting; live particles go on until their lifetime ends.
  void Stop();
  /// Stops emitting and removes every particle.
  void StopAndClear();
  /// Removes every particle; emission goes on if it was on.
  void Clear() { _particles.clear(); }
  /// Emitting, or still showing the particles of a cycle that ended on its own; false right after
  /// Stop.
  bool IsPlaying() const { return _emitting || (_playing && !_particles.empty()); }
  bool IsEmitting() const { return _emitting; }
  /// Emits `count` particles at once (as many as MaxParticles allows), playing or not. Needs the
  /// component to be on a node (it draws from the world's Random).
  void Emit(int count);

  // ---- Particles ----
  std::size_t ParticleCount() const { return _particles.size(); }
  /// Copies the first min(buffer size, ParticleCount()) live particles, oldest first, into
  /// `buffer`; returns how many.
  std::size_t GetParticles(std::span<Particle> buffer) const;
  /// Writes back the first `count` entries of `particles` (count is capped at its size): entry i
  /// replaces live particle i, entries beyond the live count add particles (up to MaxParticles).
  /// Live particles after `count` stay as they are. Then every particle whose remaining lifetime is
  /// ≤ 0 (or NaN) is removed.
  void SetParticles(std::span<const Particle> particles, std::size_t count);

  /// Runs the simulation for `seconds` of game time as one frame does; Update calls it with the
  /// frame's time. Zero, negative and NaN do nothing.
  void Simulate(double seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // A particle and its remaining lifetime in double precision, so that summed frame times that add
  // up to the lifetime end it exactly.
  struct Live {
    Particle Data;
    double Remaining = 0.0;
  };
  void EmitOne();
  void ApplyLifetimeCurves(Live& live) const;

  Settings _settings;
  std::shared_ptr<const Sprite> _sprite;
  Vector3 _emitterPosition;
  std::vector<Live> _particles;
  bool _playing = false;
  bool _emitting = false;
  double _cycleTime = 0.0;
  double _emissionCarry = 0.0;
};

}  // namespace Engine
