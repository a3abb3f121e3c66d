#pragma once
// The main window's tuning keys: passband steps, corrections and Escape.

namespace velkora::radio {

class RadioStation;

// key is a Qt::Key code; keypad tells a numeric-pad key. Without receiver
// steppers the numeric pad's 8, 2, 9 and 3 are no tuning keys. Returns whether
// the key is a tuning key (handled, even when its action does not apply now).
bool handleTuningKey(RadioStation &station, int key, bool keypad, bool receiverSteppers);

} // namespace velkora::radio
