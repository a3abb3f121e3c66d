/*
 * Edits the satellite naming options in SatNameOpt.SQF in the data folder. open loads them into
 * one of three choices and an identification letter, the user changes those, and store writes back
 * the options built from them.
 */
#include "catalogue/NamingOptionsEditor.h"

#include "catalogue/CatalogueMessages.h"
#include "platform/SettingsFile.h"

namespace velkora::catalogue {

namespace {

QString optionsPath(const QString &dataFolder)
{
    return dataFolder + "SatNameOpt.SQF";
}

} // namespace

QStringList namingChoiceCaptions()
{
    return {"Use Sat Names from Source File", "Use AMSAT Names if Available", "Display only Sats with AMSAT Names"};
}

NamingChoice namingChoiceOf(const SatelliteNameOptions &options)
{
    // Without AMSAT names the choice is source names, whatever keepSourceName holds.
    if (!options.useAmsatNames)
        return NamingChoice::SourceNames;
    return options.keepSourceName ? NamingChoice::AmsatNamesIfAvailable : NamingChoice::OnlyAmsatNames;
}

NamingOptionsEditor::NamingOptionsEditor(QString dataFolder, platform::DialogService &dialogs)
    : m_dataFolder(std::move(dataFolder)), m_dialogs(dialogs)
{
}

void NamingOptionsEditor::open()
{
    SatelliteNameOptions options;
    try {
        options = readSatelliteNameOptions(optionsPath(m_dataFolder));
    } catch (const platform::SettingsError &) {
        // Storing writes a complete file again.
    }
    m_choice = namingChoiceOf(options);
    m_identification = options.identification == Identification::Designator ? "D" : "I";
}

QString NamingOptionsEditor::editIdentification(const QString &typed)
{
    // An empty entry is kept as typed, and options later reads it as "I". Anything other than "I"
    // or "D" informs the user and resets the letter to "I".
    if (typed.isEmpty() || typed == "I" || typed == "D") {
        m_identification = typed;
    } else {
        m_dialogs.inform(messages::invalidIdentification());
        m_identification = "I";
    }
    return m_identification;
}

SatelliteNameOptions NamingOptionsEditor::options() const
{
    // Picks a flag pair by the choice's enum value and passes it, with the first identification
    // letter, to fromFlags.
    static const char kFlags[][2] = {{'-', '+'}, {'+', '+'}, {'+', '-'}};
    const auto &flags = kFlags[static_cast<int>(m_choice)];
    const char identification = m_identification.isEmpty() ? 'I' : m_identification[0].toLatin1();
    return SatelliteNameOptions::fromFlags(flags[0], flags[1], identification);
}

bool NamingOptionsEditor::store()
{
    // A failed write is shown to the user here; the caller gets only false.
    try {
        writeSatelliteNameOptions(optionsPath(m_dataFolder), options());
        return true;
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace velkora::catalogue
