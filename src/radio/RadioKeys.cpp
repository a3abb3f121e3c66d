/*
 * Maps main-window key presses to tuning actions on a RadioStation through a fixed table of key,
 * keypad flag, target and step in hertz. Escape is handled before the table. The first row
 * matching both the key and the keypad flag wins, so one key can step differently on and off the
 * numeric pad.
 */
#include "radio/RadioKeys.h"

#include "radio/RadioStation.h"

#include <Qt>

namespace velkora::radio {

namespace {

enum class Target { Passband, Correction, ReceiveCorrection };

struct TuningKey {
    int key;
    bool keypad;
    Target target;
    int hz;
};

// Off the keypad, plus, equals and minus step the correction by 10 Hz; on the keypad, plus and
// minus step it by 100 Hz. For example, keypad minus calls changeCorrection(-100).
constexpr TuningKey kKeys[] = {
    {Qt::Key_Insert, false, Target::Passband, 20},    {Qt::Key_Delete, false, Target::Passband, -20},
    {Qt::Key_Up, false, Target::Passband, 100},       {Qt::Key_Down, false, Target::Passband, -100},
    {Qt::Key_Right, false, Target::Passband, 500},    {Qt::Key_Left, false, Target::Passband, -500},
    {Qt::Key_Home, false, Target::Passband, 1000},    {Qt::Key_End, false, Target::Passband, -1000},
    {Qt::Key_PageUp, false, Target::Passband, 5000},  {Qt::Key_PageDown, false, Target::Passband, -5000},
    {Qt::Key_Plus, false, Target::Correction, 10},    {Qt::Key_Equal, false, Target::Correction, 10},
    {Qt::Key_Minus, false, Target::Correction, -10},
    {Qt::Key_6, false, Target::Correction, -10},      {Qt::Key_Plus, true, Target::Correction, 100},
    {Qt::Key_Minus, true, Target::Correction, -100},  {Qt::Key_8, true, Target::ReceiveCorrection, 10},
    {Qt::Key_2, true, Target::ReceiveCorrection, -10}, {Qt::Key_9, true, Target::ReceiveCorrection, 100},
    {Qt::Key_3, true, Target::ReceiveCorrection, -100},
};

} // namespace

bool handleTuningKey(RadioStation &station, int key, bool keypad, bool receiverSteppers)
{
    if (key == Qt::Key_Escape) {
        station.escapeKey();
        return true;
    }
    for (const TuningKey &k : kKeys) {
        if (k.key != key || k.keypad != keypad)
            continue;
        // With receiver steppers off, the keypad's 8, 2, 9 and 3 report false, as if they were not
        // tuning keys at all.
        if (k.target == Target::ReceiveCorrection && !receiverSteppers)
            return false;
        // The passband keys act only in VFO mode; the corrections always.
        if (k.target == Target::Passband && !station.engine().state().passbandTuning)
            return true;
        switch (k.target) {
        case Target::Passband: station.stepPassband(k.hz); break;
        case Target::Correction: station.changeCorrection(k.hz); break;
        case Target::ReceiveCorrection: station.changeReceiveCorrection(k.hz); break;
        }
        return true;
    }
    // Reached by any key with no row for its keypad flag, such as a keypad 6, which has only a
    // main-row entry.
    return false;
}

} // namespace velkora::radio
