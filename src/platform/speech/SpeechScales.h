#pragma once
// The speech dialog's scales and how they map onto the engine's own:
// 0 is the engine's normal everywhere.

namespace velkora::platform::speech {

inline constexpr int kRateMin = -10, kRateMax = 10;
inline constexpr int kVolumeMin = 0, kVolumeMax = 100;
inline constexpr int kPitchMin = -10, kPitchMax = 10;

// What one utterance is spoken with, in the dialog's scales.
struct VoiceSettings {
    int voice = 0;
    int rate = 0;
    int volume = 100;
    int pitch = 0;
};

// Words per minute: +10 doubles the normal speed, -10 is the engine's slowest
// (less than half), and the steps between are geometric so each feels alike.
int engineRate(int rate);
// 0 is silence, 100 the engine's normal full level.
int engineVolume(int volume);
// -10..10 spans the engine's whole base pitch range 0..100.
int enginePitch(int pitch);

} // namespace velkora::platform::speech
