/*
 * Holds the rotor setup dialog's state until store writes it. It keeps the interface table and
 * chosen index, the rotor-server switch, and a 14-line copy of the station file. Rows 7 to 10 of
 * that copy hold LPT, delay, turning point and minimum elevation. The steering options change
 * RotorControl's settings directly, clamped to their ranges, and are saved by
 * storeSteeringOptions. Call load, then show, before any editing; choosing an interface and the
 * server search update the table entry and the switch.
 */
#include "rotor/RotorSetupModel.h"

#include "rotor/HamlibRotorLink.h"

#include "platform/SettingsFile.h"
#include "rotor/ParallelPorts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace velkora::rotor {

namespace {

constexpr int kStationLines = 14;
constexpr int kFirstValueLine = 7; // SatIni.SQF lines 7 to 10

bool isDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString valueRowName(ValueRow row)
{
    switch (row) {
    case ValueRow::Lpt: return "LPT (1 - 4, only IF-100, FODTrack, RifPC)";
    case ValueRow::Delay: return "Delay  (only  IF-100, FODTrack, RifPC)";
    case ValueRow::TurningPoint: return "Turning point of azim. rotor  (S or N)";
    // This case falls to the return below, so every row has a name.
    case ValueRow::MinimumElevation: break;
    }
    return "Minimum elevation";
}

QString valueRowHelp(ValueRow row)
{
    switch (row) {
    case ValueRow::Lpt:
        return "  Port number of rotor interface:\n"
               "The parallel-port interfaces (AMSAT rotor interface, IF-100) need a parallel port\n"
               "that no printer uses; port 2 is preset. The port address is taken from ParPort.SQF.";
    case ValueRow::Delay:
        return "  Rotor delay:\n"
               "Slows down the output to the interface, which runs without flow control.\n"
               "Keep it as low as reliable operation allows; try it with the 1-degree\n"
               "correction buttons of the rotor dialog. It takes effect after a restart.\n"
               "Suggested: 10 for a 486/33, 30 for a Pentium 90, 70 for a Pentium II 350.";
    case ValueRow::TurningPoint:
        return "  Rotor Turning Point:\n"
               "Where the azimuth rotor has its stop: in the south (south at both scale ends!)\n"
               "or in the north. Enter s or n.";
    // This case falls to the return below, like valueRowName.
    case ValueRow::MinimumElevation: break;
    }
    return "  Minimum Elevation:\n"
           "Steering starts when a rising satellite reaches this elevation. -3 is a practical\n"
           "value that loses no audible time; the antenna itself never goes below 0.";
}

QString serverNotFoundMessage(const QString &path)
{
    // The message names both the full path looked for and the bare file to search for.
    const QString file = serverFileName(path);
    return "Server program " + path + " could not be found!\n"
           "Click on \"Search\" and search for the program file:\n\"" + file + "\",\n"
           "Mark the file name and click on \"Open\".\n"
           "Then save filename and path of the server program.";
}

QString serverSearchCancelledMessage()
{
    return "The server file could not be found!\n"
           "Check whether the chosen interface is the right one\n"
           "and whether the server software has been installed.\n"
           "Click the \"Search\" button in menu Setup/Rotor Setup\n"
           "to search for the server program.\n";
}

QString restartMessage(bool serverInterface)
{
    const QString first = "Restart Velkora when the settings changed!";
    // Only a server interface gets the notes about the server program's own setup.
    if (!serverInterface)
        return first;
    return first + "\nThe server program will automatically be started by Velkora.\n"
                   "Note that possibly further settings and adjustments may be\n"
                   "required in the setup of the server program.\n"
                   "Please, read also the help text (click the \"Help\" button\n"
                   "in the server program).";
}

RotorSetupModel::RotorSetupModel(RotorControl &control, tracker::TrackerSession &session,
                                 platform::DialogService &dialogs)
    : m_control(control), m_session(session), m_dialogs(dialogs), m_stationLines(kStationLines)
{
}

void RotorSetupModel::load()
{
    m_index = readInterfaceIndex(dataFolder());
    m_table = readInterfaceTable(dataFolder());
    // A table from before the Hamlib link still offers it.
    const bool hasHamlib = std::any_of(m_table.begin(), m_table.end(), [](const RotorInterface &entry) {
        return hamlibRotorAddress(entry.serverPath).has_value();
    });
    if (!hasHamlib && static_cast<int>(m_table.size()) < kMaxInterfaces)
        m_table.push_back({kHamlibInterfaceName, kHamlibDefaultPath});
    // A stored index beyond the table is pulled back into it; an empty table gives 0.
    m_index = std::clamp(m_index, 0, std::max(0, static_cast<int>(m_table.size()) - 1));
    m_useServer = m_session.switches.useRotorServer.stored;
}

void RotorSetupModel::show()
{
    QStringList lines = platform::readLines(QDir(dataFolder()).filePath(kStationFile));
    while (lines.size() < kStationLines)
        lines << QString();
    m_stationLines = lines;
    m_parallelPorts = readParallelPorts(dataFolder());
}

void RotorSetupModel::chooseInterface(int index)
{
    // An index outside the table is ignored and the previous choice stays.
    if (index < 0 || index >= static_cast<int>(m_table.size()))
        return;
    m_index = index;
    const RotorInterface &entry = m_table[static_cast<std::size_t>(index)];
    m_searchEnabled = false;
    // The checks run in order: no-server names, a Hamlib address, a malformed Hamlib address
    // (warned), then an existing program file. Only a missing file enables the search button.
    if (selectsNoServer(entry.name)) {
        m_useServer = false;
        return;
    }
    // No program to start: the daemon is reached at the next start.
    if (hamlibRotorAddress(entry.serverPath)) {
        m_useServer = true;
        return;
    }
    if (const QString problem = hamlibRotorAddressProblem(entry.serverPath); !problem.isEmpty()) {
        m_useServer = false;
        m_dialogs.warn(problem);
        return;
    }
    const QString path = fullServerPath(entry.serverPath, m_session.folders.programFolder);
    // The server switch follows whether the resolved program file exists.
    m_useServer = QFileInfo(path).isFile();
    if (!m_useServer) {
        m_dialogs.warn(serverNotFoundMessage(path));
        m_searchEnabled = true;
    }
}

void RotorSetupModel::serverFound(const std::optional<QString> &file)
{
    // A cancelled search only warns; the table and the switch stay as they were.
    if (!file) {
        m_dialogs.warn(serverSearchCancelledMessage());
        return;
    }
    QString path = *file;
    // ".exe" is dropped in any case, so "C:/Srv/Rot.EXE" is stored as "C:/Srv/Rot"; the program
    // suffix is added again where the server is started.
    if (path.endsWith(".exe", Qt::CaseInsensitive))
        path.chop(4);
    // at() throws if the index lies outside the table.
    RotorInterface &entry = m_table.at(static_cast<std::size_t>(m_index));
    entry.serverPath = path;
    m_useServer = entry.name != "DDE" && entry.name != "None";
}

std::optional<QString> RotorSetupModel::hamlibAddress() const
{
    if (m_table.empty())
        return std::nullopt;
    const auto address = hamlibRotorAddress(m_table[static_cast<std::size_t>(m_index)].serverPath);
    return address ? std::optional(address->text()) : std::nullopt;
}

bool RotorSetupModel::setHamlibAddress(const QString &hostAndPort)
{
    // Only an entry that already holds a Hamlib address can be changed, and only to text the
    // Hamlib parser accepts; the scheme is put back in front of the trimmed text.
    if (m_table.empty() || !hamlibAddress() || !platform::hamlib::parseAddress(hostAndPort))
        return false;
    m_table[static_cast<std::size_t>(m_index)].serverPath = kHamlibScheme + hostAndPort.trimmed();
    return true;
}

bool RotorSetupModel::valuesShown() const
{
    if (m_table.empty())
        return false;
    const QString &name = m_table[static_cast<std::size_t>(m_index)].name;
    // The station values are shown for every interface except "DDE" and "None".
    return name != "DDE" && name != "None";
}

QString RotorSetupModel::valueText(ValueRow row) const
{
    return stationLine(kFirstValueLine + static_cast<int>(row));
}

bool RotorSetupModel::editValue(ValueRow row, const QString &text)
{
    const QString t = text.trimmed();
    // An empty text gives a null character, which passes none of the digit or minus checks below.
    const QChar last = t.isEmpty() ? QChar() : t.back();
    QString accepted;
    switch (row) {
    case ValueRow::Lpt:
        // Exactly one character from 0 to 4 is accepted.
        if (t.size() != 1 || t[0] < '0' || t[0] > '4')
            return false;
        accepted = t;
        break;
    case ValueRow::Delay: {
        if (t.isEmpty()) {
            // An empty delay is written as "0", but false is still returned so the form can flag
            // it.
            stationLine(kFirstValueLine + 1) = "0"; // taken as 0, but flagged
            return false;
        }
        bool ok = false;
        t.toInt(&ok);
        // Besides parsing, the text must end in a digit.
        if (!ok || !isDigit(last))
            return false;
        accepted = t;
        break;
    }
    case ValueRow::TurningPoint:
        if (t.compare("N", Qt::CaseInsensitive) != 0 && t.compare("S", Qt::CaseInsensitive) != 0)
            return false;
        // Stored in upper case, so "s" is kept as "S", the value that applyInvariants and
        // rotor450Enabled compare against.
        accepted = t.toUpper();
        break;
    case ValueRow::MinimumElevation: {
        double value = 0;
        // A lone "-" is accepted so a negative number can be typed, and it is stored as it stands;
        // "-3" is accepted, while "95" and "-3." are refused.
        if ((!isDigit(last) && last != '-') || (t != "-" && !platform::parseReal(t, value)) || value < -90 ||
            value > 90)
            return false;
        accepted = t;
        break;
    }
    }
    stationLine(kFirstValueLine + static_cast<int>(row)) = accepted;
    return true;
}

QString RotorSetupModel::portAddress() const
{
    // The LPT row picks the port address; text that is not a number reads as 0.
    return portAddressText(m_parallelPorts, stationLine(kFirstValueLine).toInt());
}

void RotorSetupModel::store()
{
    const QString folder = dataFolder();
    const RotorSettings &settings = m_control.settings();
    // The table, switch and index are written before the server path, which comes from the stored
    // table entry.
    writeInterfaceTable(folder, m_table);
    m_session.switches.useRotorServer.stored = m_useServer;
    m_session.switches.write(folder);
    writeInterfaceIndex(folder, m_index);
    settings.writeDecimals(folder);
    settings.writeCorrections(folder);
    // The rounded corrections go into the station copy before it is written, so the file and
    // AntKorr.SQF agree.
    stationLine(11) = QString::number(std::lround(settings.azimuthCorrection));
    stationLine(12) = QString::number(std::lround(settings.elevationCorrection));
    platform::SettingsWriter station(QDir(folder).filePath(kStationFile));
    station.list(m_stationLines);
    station.commit();
    const RotorInterface &entry = m_table.at(static_cast<std::size_t>(m_index));
    writeServerPath(folder, fullServerPath(entry.serverPath, m_session.folders.programFolder));
    // The restart notice mentions the server only when the chosen entry is not "DDE" or "None".
    m_dialogs.inform(restartMessage(entry.name != "DDE" && entry.name != "None"));
}

void RotorSetupModel::stepInterval(int step)
{
    double &interval = m_control.settings().updateInterval;
    // The interval stays in 1 to 600 seconds; for example, 598 stepped by +5 becomes 600.
    interval = std::clamp(interval + step, 1.0, 600.0);
}

void RotorSetupModel::stepMinimumChange(int step)
{
    double &change = m_control.settings().minimumChange;
    // The minimum change stays in 0 to 45 degrees.
    change = std::clamp(change + step, 0.0, 45.0);
}

void RotorSetupModel::setFlip(bool on, bool dialogVisible)
{
    RotorSettings &settings = m_control.settings();
    settings.flip = on;
    // Turning flip on also clears rotor450, as applyInvariants requires. The warning is shown only
    // while the dialog is on screen; turning flip off leaves rotor450 off.
    if (on) {
        settings.rotor450 = false;
        if (dialogVisible)
            m_dialogs.inform(kFlipWarning);
    }
}

bool RotorSetupModel::rotor450Enabled() const
{
    // The 450-degree option is allowed only without flip and with the station's turning point 'N'.
    return !m_control.settings().flip && m_session.station.turningPoint == 'N';
}

void RotorSetupModel::setRotor450(bool on)
{
    // A request while the option is not allowed stores off.
    m_control.settings().rotor450 = on && rotor450Enabled();
}

void RotorSetupModel::stepDecimals(int step)
{
    int &decimals = m_control.settings().decimals;
    // Decimals stay within 0 to 2, the range that readDecimals accepts.
    decimals = std::clamp(decimals + step, 0, 2);
}

void RotorSetupModel::storeSteeringOptions()
{
    const RotorSettings &settings = m_control.settings();
    // The update options take the stored rotor-server switch as their fifth value, and the flip
    // file is written alongside them.
    settings.writeUpdateOptions(dataFolder(), m_session.switches.useRotorServer.stored);
    settings.writeFlip(dataFolder());
}

} // namespace velkora::rotor
