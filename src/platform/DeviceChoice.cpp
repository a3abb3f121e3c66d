/*
 * Parses a Device.SQF file line by line into a DeviceChoice and throws SettingsError naming the
 * file and line. A second variant shows that error as a warning and falls back to a
 * default-constructed choice, which is the real device.
 */
#include "platform/DeviceChoice.h"

#include "platform/SettingsFile.h"

namespace velkora::platform {

namespace {

double realLine(const QString &path, const QString &text, int line)
{
    double value = 0;
    if (!parseReal(text.trimmed(), value))
        throw SettingsError(path, QString("line %1: \"%2\" is no number").arg(line).arg(text));
    return value;
}

} // namespace

DeviceChoice readDeviceChoice(const QString &path, const QString &realName, bool withReadFailure)
{
    const QStringList lines = readLines(path);
    // Lines count from 1, and a line past the end reads as empty, so a short file keeps the
    // defaults for every line it lacks; in a two-line file, line(3) is empty.
    const auto line = [&](int n) { return n <= lines.size() ? lines[n - 1].trimmed() : QString(); };
    DeviceChoice choice;
    // Only "sim" switches to the simulator; any first line other than realName throws.
    if (line(1) == "sim")
        choice.simulated = true;
    else if (line(1) != realName)
        throw SettingsError(path, QString("line 1: \"%1\" is neither \"%2\" nor \"sim\"").arg(line(1), realName));
    choice.traceFile = line(2);
    double *const reals[] = {&choice.box.azimuthSpeed, &choice.box.elevationSpeed, &choice.box.startAzimuth,
                             &choice.box.startElevation};
    for (int n = 3; n <= 6; ++n)
        if (!line(n).isEmpty())
            *reals[n - 3] = realLine(path, line(n), n);
    const QString stalled = line(7).isEmpty() ? "-" : line(7);
    if (!QStringList{"-", "A", "E", "AE"}.contains(stalled))
        throw SettingsError(path, QString("line 7: \"%1\" is not one of -, A, E, AE").arg(stalled));
    choice.box.azimuthStalled = stalled.contains('A');
    choice.box.elevationStalled = stalled.contains('E');
    choice.readsFail = withReadFailure && line(8) == "+";
    return choice;
}

DeviceChoice readDeviceChoiceOrReal(const QString &path, const QString &realName, bool withReadFailure,
                                    DialogService &dialogs, const QString &note)
{
    try {
        return readDeviceChoice(path, realName, withReadFailure);
    } catch (const SettingsError &e) {
        dialogs.warn(e.filePath() + ": " + e.reason() + "\n" + note);
        // The default DeviceChoice has simulated false, so the real device is used.
        return {};
    }
}

} // namespace velkora::platform
