/*
 * Converts the dialog's rate, volume and pitch scales to the engine's values.
 */
#include "platform/speech/SpeechScales.h"

#include <cmath>

namespace velkora::platform::speech {

namespace {
constexpr double kNormalWordsPerMinute = 175;
constexpr double kSlowestWordsPerMinute = 80;
constexpr double kFastestFactor = 2.0;
} // namespace

int engineRate(int rate)
{
    // Ten steps apply the full factor: +10 gives 175·2 = 350, +5 gives 175·1.414 ≈ 247, −10 gives
    // 80, −5 gives 175·0.676 ≈ 118 words per minute.
    const double step = std::abs(rate) / 10.0;
    const double factor = rate >= 0 ? std::pow(kFastestFactor, step)
                                    : std::pow(kSlowestWordsPerMinute / kNormalWordsPerMinute, step);
    return static_cast<int>(std::lround(kNormalWordsPerMinute * factor));
}

int engineVolume(int volume)
{
    return volume;
}

int enginePitch(int pitch)
{
    // −10 gives 0, 0 gives 50, 10 gives 100.
    return 50 + 5 * pitch;
}

} // namespace velkora::platform::speech
