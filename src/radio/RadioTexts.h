/*
 * Holds the radio code's dialog messages, title texts and the text taken for `%1` as plain `const
 * char` constants, so they need no `QString` until used. Some texts end in a space or in "\n";
 * those characters are part of the text. The two calibration titles and the two cancel captions
 * come in uplink and frequency pairs.
 */
#pragma once
// The radio part's fixed texts. Line breaks are "\n".

namespace velkora::radio::texts {

// `RadioStation::toggleCat` shows this when radio 1 is lost and its device is not reported away.
inline constexpr const char *kRadioLost =
    "Cat control has been disabled because the radio was switched off or disconnected.\n"
    "Re-start Velkora if you want to continue with CAT control. ";
// `RadioStation::toggleCat` shows this instead of `kRadioLost` while the port's device is away.
inline constexpr const char *kRadioAway = "Cat control is off until the radio's port is back; it then goes on by itself.";
inline constexpr const char *kSsbOnlyStore = "Function can be used only with SSB transponders!";
inline constexpr const char *kSsbOnlyWindow = "Functions can be used only with SSB transponders!";
inline constexpr const char *kStored = "The changings have been stored!\n";
inline constexpr const char *kRestored = "The Doppler.SQF file has been restored with the previous data!\n"
                                         "From next program start these data will be loaded.";
inline constexpr const char *kNeedsCat = "A COM port must be selected and CAT functions must be on!";
inline constexpr const char *kInvalidInput = "invalid input!";
inline constexpr const char *kInvalidRx = "Please, enter a valid Rx-Frequency!";
inline constexpr const char *kInvalidTx = "Please, enter a valid Tx-Frequency!";
inline constexpr const char *kRestartAfterSetup = "Restart Velkora when the settings changed!\n";
inline constexpr const char *kTwoIcoms = "The program will steer 2 Icom radios via a single CAT interface\n"
                                         "(to save a 2nd COM port). \n"
                                         "Select \"None\" for Radio 2 and select both Icom device addresses\n"
                                         "in section \"Radio 1\".";
inline constexpr const char *kChooseFromList = "Click on the right list to select an item!";
inline constexpr const char *kFrequenciesRefused =
    "The radio refused the frequencies sent to it (FA) again and again, so CAT control has been switched off.\n"
    "Check that the radio receives on its main band and that this band holds the satellite's downlink,\n"
    "then re-start Velkora if you want to continue with CAT control.";
// %1: the frequency in kHz.
inline constexpr const char *kFrequencyNotCarried =
    "The frequency %1 kHz cannot be sent to the radio: its frequency command does not reach it.\n"
    "Enter the offset of your converter for this satellite in Doppler.SQF.";
inline constexpr const char *kRadio2PortFailed = "No COM port opened for Radio 2!";
inline constexpr const char *kRadio2KenwoodPortFailed = "No valid COM port or port not opened!";
inline constexpr const char *kMayStillTransmit =
    "The radio did not get the command to return to receive: it may still be transmitting.\n"
    "Switch it to receive at the radio.";
inline constexpr const char *kToneLinesUnused = "These satellites get no sub-audible tone from these lines.";
inline constexpr const char *kEntryMissing = "The frequency entry was not found in Doppler.SQF; nothing was stored.";

// Each title has its matching cancel caption below, uplink first, then frequency calibration.
inline constexpr const char *kUplinkCalibrationTitle = "Upl. Calibr. (Hz)";
inline constexpr const char *kFrequencyCalibrationTitle = "Freq. Calibr. (Hz)";
inline constexpr const char *kCancelUplinkCalibration = "Cancel Uplink Calibration";
inline constexpr const char *kCancelFrequencyCalibration = "Cancel Freq. Calibration";

} // namespace velkora::radio::texts
