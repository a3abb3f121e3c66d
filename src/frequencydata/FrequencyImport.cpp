/*
 * Plans and writes an import of a transmitter list into Doppler.SQF. planImport parses and
 * converts the list, reads the file, merges, and rejects a result over the tracker's entry limit.
 * The plan keeps the file's lines as they were read. writeImport re-reads the file and proceeds
 * only if it still equals those lines. It then copies the file to a timestamped backup beside it
 * and writes the merged lines. Every refusal returns before the writer is created.
 */
#include "frequencydata/FrequencyImport.h"

#include "frequencydata/TransmitterList.h"
#include "platform/SettingsFile.h"
#include "radio/FrequencyData.h"

#include <QFile>
#include <QFileInfo>

namespace velkora::frequencydata {

namespace {

// Every line not starting with ';' counts as an entry against kMaxFrequencyEntries.
int entryCount(const QStringList &lines)
{
    int count = 0;
    for (const QString &line : lines)
        count += line.startsWith(';') ? 0 : 1;
    return count;
}

// DopplerBackup-20250131-120000.SQF beside the file; a second import in the same second gets "-2".
QString backupPath(const QString &dopplerFile, const QDateTime &now)
{
    const QString folder = QFileInfo(dopplerFile).absolutePath() + "/";
    const QString stem = "DopplerBackup-" + now.toString("yyyyMMdd-HHmmss");
    QString path = folder + stem + ".SQF";
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + stem + QString("-%1.SQF").arg(n);
    return path;
}

} // namespace

// A failed plan previews as its error alone. Otherwise the text is two count lines, then the added
// lines, then each update as its old line indented followed by "->" and the new line.
QString ImportPlan::preview() const
{
    if (!ok())
        return error;
    QStringList text;
    text << QString("%1 transmitters in the list, %2 not used (dead, inactive, without a downlink or mode, "
                    "or not in the catalogue).")
                .arg(transmitters)
                .arg(notUsed);
    text << QString("%1 lines to add, %2 to update, %3 already up to date, %4 left as the operator has them.")
                .arg(merged.added.size())
                .arg(merged.updated.size())
                .arg(merged.unchanged)
                .arg(merged.operatorKept);
    if (!merged.added.isEmpty())
        text << "" << "Added:" << merged.added;
    if (!merged.updated.empty()) {
        text << "" << "Updated:";
        for (const LineUpdate &update : merged.updated)
            text << "  " + update.before << "->" + update.after;
    }
    return text.join('\n');
}

// Each failure sets error and returns at once, except the entry limit, which is checked after
// merging so the plan still carries the merge.
ImportPlan planImport(const QString &dataFolder, const QByteArray &transmitterJson, const ImportCatalogue &catalogue)
{
    ImportPlan plan;
    plan.dopplerFile = dataFolder + radio::kDopplerFile;
    const TransmitterList list = readTransmitterList(transmitterJson);
    if (!list.error.isEmpty()) {
        plan.error = list.error + "\nDoppler.SQF was not changed.";
        return plan;
    }
    plan.transmitters = int(list.transmitters.size());
    const TransmitterEntries entries = transmitterEntries(list.transmitters, catalogue);
    if (!entries.error.isEmpty()) {
        plan.error = entries.error;
        return plan;
    }
    plan.notUsed = entries.notUsed;
    try {
        // The lines as read are kept so writeImport can detect an edit made between planning and
        // writing.
        plan.original = platform::readLines(plan.dopplerFile);
    } catch (const platform::SettingsError &) {
        plan.error = QString("%1 cannot be read; nothing was written.").arg(plan.dopplerFile);
        return plan;
    }
    plan.merged = mergeLines(plan.original, entries.entries);
    // The limit applies to the merged result, because added lines count toward it.
    if (const int count = entryCount(plan.merged.lines); count > radio::kMaxFrequencyEntries)
        plan.error = QString("Doppler.SQF would hold %1 entries; the tracker reads %2. Nothing was written.")
                         .arg(count)
                         .arg(radio::kMaxFrequencyEntries);
    return plan;
}

ImportOutcome writeImport(const ImportPlan &plan, const QDateTime &now)
{
    if (!plan.ok())
        return {false, {}, plan.error};
    // A plan that adds and updates nothing writes nothing, so no backup is made either.
    if (!plan.merged.changes())
        return {false, {}, "Doppler.SQF is up to date; nothing was written."};
    try {
        // Any difference from the planned original aborts, including an edit by the operator or a
        // calibration store.
        if (platform::readLines(plan.dopplerFile) != plan.original)
            return {false, {}, "Doppler.SQF was changed while the import was prepared; nothing was written. "
                               "Start the import again."};
        const QString backup = backupPath(plan.dopplerFile, now);
        // QFile::copy fails when the target already exists, so the write happens only after a
        // fresh backup was made.
        if (!QFile::copy(plan.dopplerFile, backup))
            return {false, {}, QString("The backup %1 cannot be made; nothing was written.").arg(backup)};
        // A SettingsError thrown by the writer is caught below, the same way as one from the
        // re-read.
        platform::SettingsWriter(plan.dopplerFile).list(plan.merged.lines).commit();
        return {true, backup,
                QString("Doppler.SQF: %1 lines added, %2 updated. The previous file is kept as %3.")
                    .arg(plan.merged.added.size())
                    .arg(plan.merged.updated.size())
                    .arg(QFileInfo(backup).fileName())};
    } catch (const platform::SettingsError &error) {
        return {false, {}, QString("Doppler.SQF cannot be written (%1); it is unchanged.").arg(error.what())};
    }
}

} // namespace velkora::frequencydata
