/*
 * Turns the error codes of the LabJack calls into messages for the user.
 */
#include "platform/labjack/LabJack.h"

namespace velkora::platform::labjack {

QString errorText(int error)
{
    switch (error) {
    case kNoError: return "no error";
    case kNotFound: return "no LabJack U3 found on USB";
    case kNoPermission: return "no permission to open the LabJack U3 (see the README: device permission rule)";
    case kTransferFailed: return "the LabJack U3 did not answer";
    case kBadCall: return "the LabJack U3 refused the call";
    case kNotOpen: return "the LabJack U3 is not open";
    }
    // Codes outside the enumeration are shown by number.
    return QString("LabJack error %1").arg(error);
}

} // namespace velkora::platform::labjack
