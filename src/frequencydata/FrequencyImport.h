#pragma once
// One import from a transmitter list into the data folder's Doppler.SQF: first
// planned (what would be added and updated, for a preview), then written:
// a dated copy of the file beside it, then the new lines through a temporary
// file renamed over it. Nothing is written when the list cannot be used, when
// nothing changes, or when the file changed since the plan was made.

#include "frequencydata/DopplerMerge.h"
#include "frequencydata/ImportCatalogue.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velkora::frequencydata {

struct ImportPlan {
    QString dopplerFile;   // full path
    QStringList original;  // the file's lines when planned
    MergedLines merged;
    int transmitters = 0;  // in the list
    int notUsed = 0;
    QString error;         // why nothing can be written; empty when the plan stands

    bool ok() const { return error.isEmpty(); }
    // The counts, and the lines added and updated.
    QString preview() const;
};

ImportPlan planImport(const QString &dataFolder, const QByteArray &transmitterJson, const ImportCatalogue &catalogue);

struct ImportOutcome {
    bool written = false;
    QString backupFile;    // the copy made before writing
    QString message;       // what happened, for the user
};

// Writes the plan; `now` names the backup.
ImportOutcome writeImport(const ImportPlan &plan, const QDateTime &now = QDateTime::currentDateTime());

} // namespace velkora::frequencydata
