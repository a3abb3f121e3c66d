/*
 * Builds the start-up list of radio settings files, each paired with a lambda that fills one
 * member of this RadioFiles from the file's full path. The lambdas capture this, so the object
 * must outlive the returned list. The session and dialog service are captured by reference, so
 * their state is read when each reader runs, not when the list is built. Unusable lines in the
 * tone and frequency files become warnings, not errors.
 */
#include "radio/RadioFiles.h"

#include "radio/RadioTexts.h"

#include "platform/SettingsFile.h"

namespace velkora::radio {

namespace {

// A retune-interval file holds a single real number; the SettingsReader's errors reach the caller
// unchanged.
double readInterval(const QString &path)
{
    platform::SettingsReader reader(path);
    return reader.real();
}

} // namespace

std::vector<RadioSettingsFile> RadioFiles::readers(const tracker::TrackerSession &session,
                                                   platform::DialogService &dialogs)
{
    // The correction reader ignores the path it is handed and reads from the session's data folder
    // instead.
    return {
        {RadioConfig::kTrxFile, [this](const QString &p) { config.readBrand(p); }},
        {YaesuParameters::kFileName, [this](const QString &p) { config.readYaesu(p); }},
        {IcomParameters::kFileName, [this](const QString &p) { config.readIcom(p); }},
        {IcomParameters::kNameFileName, [this](const QString &p) { config.readIcomName(p); }},
        {KenwoodParameters::kFileName, [this](const QString &p) { config.readKenwood(p); }},
        {RadioConfig::kRtsFile, [this](const QString &p) { config.readLines(p); }},
        {RadioConfig::kRadio2File,
         [this, &session](const QString &p) {
             config.readRadio2(p);
             radio2.readTrx(p);
             // This overrides what the two reads just stored, so a second instance never drives
             // radio 2 even when the file names one.
             if (session.secondInstance) { // a second instance reads "None"
                 radio2.brand = Brand::None;
                 config.hasRadio2 = false;
             }
         }},
        {SecondRadio::kYaesuFile, [this](const QString &p) { radio2.readYaesu(p); }},
        {SecondRadio::kKenwoodFile, [this](const QString &p) { radio2.readKenwood(p); }},
        {SecondRadio::kIcomNameFile, [this](const QString &p) { radio2.readIcomName(p); }},
        {SecondRadio::kIcomFile, [this](const QString &p) { radio2.readIcom(p); }},
        {kFmIntervalFile, [this](const QString &p) { intervalFmHz = readInterval(p); }},
        {kSsbIntervalFile, [this](const QString &p) { intervalSsbHz = readInterval(p); }},
        {ToneTable::kFileName,
         [this, &dialogs](const QString &p) {
             tones = ToneTable::load(p);
             if (!tones.problems().empty())
                 dialogs.warn(tones.problems().join('\n') + "\n" + texts::kToneLinesUnused);
         }},
        {kDopplerFile,
         [this, &dialogs](const QString &p) {
             table = FrequencyTable::load(p);
             if (!table.problems().empty())
                 dialogs.warn(frequencyProblemsText(table.problems()));
         }},
        {CorrectionSettings::kFileName,
         [this, &session](const QString &) { correction = CorrectionSettings::read(session.folders.dataFolder); }},
    };
}

} // namespace velkora::radio
