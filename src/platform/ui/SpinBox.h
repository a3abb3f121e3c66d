#pragma once
// An up/down field for whole numbers from minimum to maximum, showing value.

class QSpinBox;

namespace velkora::platform {

QSpinBox *spinBox(int minimum, int maximum, int value);

} // namespace velkora::platform
