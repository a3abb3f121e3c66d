#pragma once
// The naming dialog ("Sat-Namen"): which names the element reader gives the
// satellites (SatNameOpt.SQF), edited as one of three choices and an
// identification letter.

#include "catalogue/SatelliteNaming.h"
#include "platform/DialogService.h"

#include <QString>
#include <QStringList>

namespace velkora::catalogue {

enum class NamingChoice { SourceNames, AmsatNamesIfAvailable, OnlyAmsatNames };

// The radio group's captions, in the order of NamingChoice.
QStringList namingChoiceCaptions();
NamingChoice namingChoiceOf(const SatelliteNameOptions &options);

class NamingOptionsEditor {
public:
    NamingOptionsEditor(QString dataFolder, platform::DialogService &dialogs);

    // Reads SatNameOpt.SQF; a missing or unreadable file shows the defaults.
    void open();

    NamingChoice choice() const { return m_choice; }
    void setChoice(NamingChoice choice) { m_choice = choice; }
    const QString &identification() const { return m_identification; }
    // The field after the user typed: "I", "D" or nothing stay, anything else
    // shows "Valid only I or D" and becomes "I". Returns the field's new text.
    QString editIdentification(const QString &typed);

    // The options the dialog shows; an empty field counts as "I".
    SatelliteNameOptions options() const;
    // "Store": writes SatNameOpt.SQF; false (with the platform's message) when it cannot.
    bool store();

private:
    QString m_dataFolder;
    platform::DialogService &m_dialogs;
    NamingChoice m_choice = NamingChoice::SourceNames;
    QString m_identification = "I";
};

} // namespace velkora::catalogue
