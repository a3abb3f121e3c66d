/*
 * Makes a parentless spin box that the caller places and takes ownership of.
 */
#include "platform/ui/SpinBox.h"

#include <QSpinBox>

namespace velkora::platform {

QSpinBox *spinBox(int minimum, int maximum, int value)
{
    auto *box = new QSpinBox;
    // The range goes first, or the value would be clamped to the default range.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace velkora::platform
