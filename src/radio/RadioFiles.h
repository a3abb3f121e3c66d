#pragma once
// Everything the radio part reads from its settings files at start-up, in one
// value, and the readers that fill it: the radios and their ports, the
// second radio, the frequency entries, the sub-tones, the retune intervals
// and the correction mode.

#include "radio/CorrectionMode.h"
#include "radio/FrequencyData.h"
#include "radio/RadioConfig.h"
#include "radio/SecondRadio.h"
#include "radio/SubTones.h"

#include "platform/DialogService.h"
#include "tracker/TrackerSession.h"

#include <QString>

#include <functional>
#include <vector>

namespace velkora::radio {

// A radio settings file and its reader (full path in; platform::SettingsError out).
struct RadioSettingsFile {
    const char *fileName; // relative to the data folder
    std::function<void(const QString &path)> read;
};

struct RadioFiles {
    RadioConfig config;
    SecondRadio radio2;
    FrequencyTable table;
    ToneTable tones;
    CorrectionSettings correction;
    double intervalFmHz = 1000, intervalSsbHz = 50; // IntVCat.SQF, IntVCatSSB.SQF

    static constexpr const char *kFmIntervalFile = "IntVCat.SQF";
    static constexpr const char *kSsbIntervalFile = "IntVCatSSB.SQF";
    static const char *intervalFile(bool fm) { return fm ? kFmIntervalFile : kSsbIntervalFile; }

    // One reader per file, in start-up order. The session's data folder and
    // instance count at the moment of reading apply: a second instance reads
    // radio 2 as "None". Unusable lines of the tone and frequency files are told.
    std::vector<RadioSettingsFile> readers(const tracker::TrackerSession &session, platform::DialogService &dialogs);
};

} // namespace velkora::radio
