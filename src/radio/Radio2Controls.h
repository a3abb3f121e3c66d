#pragma once
// Radio 2's controls of the Radio Setup and Options dialogs whose state
// outlives the dialogs: the tracker changes them at each change of main
// satellite, the dialogs show them and change them too.

namespace velkora::radio {

struct Radio2Controls {
    // "DTR +12V" of radio 2: disabled at each change of main satellite;
    // ticked for a "VU" satellite while DTR toggles the antennas.
    bool dtrBoxEnabled = false;
    bool dtrBoxTicked = false;
    // The Options dialog's " Use DTR Pin of  Radio 2 COM Port to  " choice:
    // offered only while a second radio is chosen.
    bool dtrPinChoiceEnabled = false;
};

} // namespace velkora::radio
