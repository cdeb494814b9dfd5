// AudioSynth: the few sounds the game makes itself instead of shipping recordings: applause (bursts
// of filtered noise) and a calm music loop (a slow arpeggio of soft tones), plus a plain tone for
// tests and placeholders. Each is generated at 22 050 Hz mono, the same for the same arguments, the
// first time its samples are asked for (AudioClip::Generated).
#pragma once

#include "platform/audio/AudioClip.h"

namespace Engine::AudioSynth {

constexpr int SampleRate = 22050;
/// Generated clips are limited to this many seconds.
constexpr double MaxSeconds = 60.0;

/// A sine tone with short fades at both ends.
AudioClipPtr Tone(float frequency, double seconds);
/// Many short hand claps scattered over `seconds`, swelling in and dying away.
AudioClipPtr Applause(double seconds);
/// Four bars of a soft arpeggio whose end joins its beginning, for a looping music source.
AudioClipPtr MusicLoop();

}  // namespace Engine::AudioSynth
