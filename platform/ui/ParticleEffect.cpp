/*
 * Emits particles and moves them through their lives. SetSettings cleans the authored values once,
 * so the simulation can use them without checking again. Each frame Update calls Simulate, which
 * first ages and moves the particles already alive and then emits new ones through Emit and
 * EmitOne. New particles go to the end of the list and removal keeps the order, so the list runs
 * from oldest to newest. Play, Stop and the end of a cycle only switch the emission state; live
 * particles keep ageing in Simulate until they expire or are cleared.
 */
#include "platform/ui/ParticleEffect.h"

#include "platform/scene/Random.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Slack on "remaining lifetime reached 0": float lifetimes and summed frame times differ by rounding.
constexpr double LifetimeEpsilon = 1e-6;
// Slack on "a whole particle's worth of emission has accumulated".
constexpr double EmissionEpsilon = 1e-6;
// At most this many emission cycles are run in one step; a longer stall skips the rest.
constexpr int MaxCyclesPerStep = 1000;

// Infinity becomes 0 too, rather than the largest allowed value.
float NonNegative(float v) { return (std::isfinite(v) && v > 0.0f) ? v : 0.0f; }
float Finite(float v, float fallback = 0.0f) { return std::isfinite(v) ? v : fallback; }

// Min is cleaned first because Max is then raised to it: {3, 1} becomes {3, 3}.
ParticleEffect::ValueRange NonNegative(ParticleEffect::ValueRange range) {
  range.Min = NonNegative(range.Min);
  range.Max = std::max(range.Min, NonNegative(range.Max));
  return range;
}

// Keeps negative values, which are meaningful for rotations.
ParticleEffect::ValueRange Finite(ParticleEffect::ValueRange range) {
  range.Min = Finite(range.Min);
  range.Max = std::max(range.Min, Finite(range.Max));
  return range;
}

Vector3 Finite(Vector3 v) { return {Finite(v.x), Finite(v.y), Finite(v.z)}; }

float Draw(Random& random, ParticleEffect::ValueRange range) { return random.Range(range.Min, range.Max); }

}  // namespace

void ParticleEffect::SetSettings(Settings settings) {
  settings.Duration = std::max(NonNegative(settings.Duration), MinDuration);
  settings.StartLifetime = NonNegative(settings.StartLifetime);
  settings.StartSpeed = NonNegative(settings.StartSpeed);
  settings.StartSize = NonNegative(settings.StartSize);
  settings.StartRotation = Finite(settings.StartRotation);
  settings.AngularVelocity = Finite(settings.AngularVelocity);
  settings.EmissionRate = NonNegative(settings.EmissionRate);
  // A burst with a non-finite time is dropped as well as one with no particles.
  std::erase_if(settings.Bursts, [](const Burst& b) { return b.Count <= 0 || !std::isfinite(b.Time); });
  settings.Gravity = Finite(settings.Gravity);
  settings.MaxParticles = std::clamp(settings.MaxParticles, 0, MaxParticlesLimit);
  settings.Direction = Finite(settings.Direction);
  settings.SpreadDegrees = std::min(NonNegative(settings.SpreadDegrees), 360.0f);
  settings.Radius = NonNegative(settings.Radius);
  _settings = std::move(settings);
  // New particles are appended, so cutting the tail removes the newest.
  if (_particles.size() > static_cast<std::size_t>(_settings.MaxParticles))
    _particles.resize(static_cast<std::size_t>(_settings.MaxParticles));
}

// Particles left from an earlier run stay alive. Resetting the carry keeps an old fraction of a
// particle from bringing the first new one forward.
void ParticleEffect::Play() {
  if (_emitting) return;
  _playing = true;
  _emitting = true;
  _cycleTime = 0.0;
  _emissionCarry = 0.0;
}

// Clearing _playing makes IsPlaying false at once. When a cycle ends on its own, Simulate clears
// only _emitting, so IsPlaying stays true until the last particle is gone.
void ParticleEffect::Stop() {
  _playing = false;
  _emitting = false;
}

void ParticleEffect::StopAndClear() {
  Stop();
  Clear();
}

// Particles that do not fit under the maximum are dropped, not queued. A count of 0 or less does
// nothing.
void ParticleEffect::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    if (_particles.size() >= static_cast<std::size_t>(_settings.MaxParticles)) return;
    EmitOne();
  }
}

// Does not check the maximum itself; Emit does so before each call. The order of the random draws
// matters: moving, adding or removing one changes what a given seed produces.
void ParticleEffect::EmitOne() {
  Random& random = GetWorld().GetRandom();
  Live live;
  Particle& p = live.Data;
  p.StartLifetime = Draw(random, _settings.StartLifetime);
  p.RemainingLifetime = p.StartLifetime;
  live.Remaining = p.StartLifetime;
  const float speed = Draw(random, _settings.StartSpeed);
  p.StartSize = Draw(random, _settings.StartSize);
  p.Size = p.StartSize;
  p.Rotation = Draw(random, _settings.StartRotation);
  p.AngularVelocity = _settings.AngularVelocity;
  p.StartColor = _settings.StartColor;
  p.Color = _settings.StartColor;

  constexpr float degrees = std::numbers::pi_v<float> / 180.0f;
  Vector3 direction;
  Vector3 offset;
  if (_settings.Shape == EmissionShape::Circle) {
    const float angle = random.Range(0.0f, 360.0f) * degrees;
    // sqrt spreads points evenly over the disc's area rather than bunching them at the centre.
    const float radius = _settings.EmitFromEdge ? _settings.Radius : _settings.Radius * std::sqrt(random.Value());
    direction = {std::cos(angle), std::sin(angle), 0.0f};
    offset = direction * radius;
  } else {
    // The direction is normalised so that its length does not alter the speed; a zero vector has
    // no direction and falls back to up.
    Vector3 base = _settings.Direction;
    const float length = base.Magnitude();
    base = length > 0.0f ? base / length : Vector3{0.0f, 1.0f, 0.0f};
    const float half = _settings.SpreadDegrees * 0.5f;
    // The spread is centred on the direction: 90 degrees gives a turn between -45 and 45. The turn
    // is about the z axis, so the z part stays as it is.
    const float turn = random.Range(-half, half) * degrees;
    const float c = std::cos(turn), s = std::sin(turn);
    direction = {base.x * c - base.y * s, base.x * s + base.y * c, base.z};
  }
  p.Position = _emitterPosition + offset;
  p.Velocity = direction * speed;
  _particles.push_back(live);
}

// Works from the start values each time, so the curves never compound from frame to frame. Where a
// curve has keys, it overwrites a size or colour set through SetParticles.
void ParticleEffect::ApplyLifetimeCurves(Live& live) const {
  Particle& p = live.Data;
  // With a lifetime of 2 and 0.5 left, the age is 1 - 0.25 = 0.75. A start lifetime of 0 counts as
  // fully aged, which avoids dividing by zero.
  const float age = p.StartLifetime > 0.0f ? 1.0f - static_cast<float>(live.Remaining) / p.StartLifetime : 1.0f;
  if (_settings.SizeOverLifetime.KeyCount() > 0) p.Size = p.StartSize * _settings.SizeOverLifetime.Evaluate(age);
  if (_settings.AlphaOverLifetime.KeyCount() > 0)
    p.Color = p.StartColor.WithAlpha(p.StartColor.a * _settings.AlphaOverLifetime.Evaluate(age));
}

void ParticleEffect::Simulate(double seconds) {
  // Infinity must be turned away too, since the time left in the emission loop would never run
  // out.
  if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
  const auto dt = static_cast<float>(seconds);

  // 1. Age, end and move the live particles.
  std::erase_if(_particles, [seconds](Live& live) {
    // The predicate also does the ageing, which works because it runs exactly once per particle. A
    // float lifetime of 0.3 after three frames of 0.1 leaves about 0.00000001, which the slack
    // counts as ended.
    live.Remaining -= seconds;
    return live.Remaining <= LifetimeEpsilon;
  });
  for (Live& live : _particles) {
    Particle& p = live.Data;
    p.RemainingLifetime = static_cast<float>(live.Remaining);
    // Velocity changes before position, so gravity already acts on this frame's move: from rest,
    // gravity -10 and dt 0.1 give velocity -1 and a move of -0.1.
    p.Velocity += _settings.Gravity * dt;
    p.Position += p.Velocity * dt;
    p.Rotation += p.AngularVelocity * dt;
    ApplyLifetimeCurves(live);
  }

  // 2. Emit, cycle by cycle.
  double left = seconds;
  int cycles = 0;
  while (_emitting && left > 0.0) {
    const double duration = _settings.Duration;
    // A step never crosses the end of a cycle. With duration 1, cycle time 0.9 and 0.3 left, the
    // steps are 0.1 and then 0.2 in the next cycle.
    const double step = std::min(left, duration - _cycleTime);
    for (const Burst& burst : _settings.Bursts)
      if (_cycleTime <= burst.Time && burst.Time < _cycleTime + step) Emit(burst.Count);
    // At rate 10, a step of 0.25 adds 2.5: two particles are emitted and 0.5 is carried on.
    _emissionCarry += _settings.EmissionRate * step;
    // The slack lets frame times that sum to k / rate emit k particles despite rounding.
    const double whole = std::floor(_emissionCarry + EmissionEpsilon);
    // The carry may end slightly below 0 when the slack was used; that small debt keeps the
    // long-term count right.
    _emissionCarry -= whole;
    // Limited before the cast because converting a double too large for int is undefined.
    Emit(static_cast<int>(std::min(whole, static_cast<double>(MaxParticlesLimit))));
    _cycleTime += step;
    left -= step;
    if (_cycleTime >= duration) {
      if (!_settings.Looping) {
        _emitting = false;
      } else if (++cycles >= MaxCyclesPerStep) {
        // Skips the remaining cycles without emitting for them, but keeps the phase the effect
        // would have reached.
        _cycleTime = std::fmod(_cycleTime + left, duration);
        break;
      } else {
        // The emission carry is kept, so the rate stays even across cycles.
        _cycleTime = 0.0;
      }
    }
  }
  if (!_emitting && _particles.empty()) _playing = false;
}

std::size_t ParticleEffect::GetParticles(std::span<Particle> buffer) const {
  const std::size_t count = std::min(buffer.size(), _particles.size());
  for (std::size_t i = 0; i < count; ++i) buffer[i] = _particles[i].Data;
  return count;
}

// Entries match live particles by index alone, so a buffer from GetParticles should be written
// back before Simulate or Clear removes any.
void ParticleEffect::SetParticles(std::span<const Particle> particles, std::size_t count) {
  count = std::min(count, particles.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Particle& written = particles[i];
    if (i < _particles.size()) {
      Live& live = _particles[i];
      // Keep the precise lifetime unless the caller changed it.
      if (written.RemainingLifetime != live.Data.RemainingLifetime) live.Remaining = written.RemainingLifetime;
      live.Data = written;
    } else if (_particles.size() < static_cast<std::size_t>(_settings.MaxParticles)) {
      _particles.push_back(Live{written, static_cast<double>(written.RemainingLifetime)});
    }
  }
  // Removal waits until all entries are written, since erasing earlier would shift the indices.
  // The negated test also catches NaN.
  std::erase_if(_particles, [](const Live& live) { return !(live.Remaining > 0.0); });
}

void ParticleEffect::OnEnable() {
  if (_settings.PlayOnAwake) Play();
}

void ParticleEffect::OnDisable() { StopAndClear(); }

// Runs whether or not the effect is emitting, so particles left after Stop still finish their
// lives.
void ParticleEffect::Update() { Simulate(GetTime().DeltaTime()); }

}  // namespace Engine
