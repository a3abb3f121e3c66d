#pragma once
// The rotor setup dialog's logic: the steering options, the choice of the
// rotor interface and its server program, the values of SatIni.SQF lines 7
// to 10, and what "Store" writes. The form only forwards to it.

#include "platform/DialogService.h"
#include "rotor/InterfaceTable.h"
#include "rotor/RotorControl.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace velkora::rotor {

enum class ValueRow { Lpt, Delay, TurningPoint, MinimumElevation };

class RotorSetupModel {
public:
    RotorSetupModel(RotorControl &control, tracker::TrackerSession &session, platform::DialogService &dialogs);

    // On creation: the interface index, the decimals and the interface table.
    // Throws platform::SettingsError.
    void load();
    // Each showing: SatIni.SQF's lines are held for editing.
    void show();

    // --- interface part
    const std::vector<RotorInterface> &interfaces() const { return m_table; }
    int interfaceIndex() const { return m_index; }
    bool serverInUse() const { return m_useServer; }
    bool searchEnabled() const { return m_searchEnabled; }
    void chooseInterface(int index);
    // The file chosen by "Search", or nothing when it was cancelled.
    void serverFound(const std::optional<QString> &file);
    // The chosen entry's rotctld HOST:PORT; nothing for a server program.
    std::optional<QString> hamlibAddress() const;
    // False (nothing taken) for anything but HOST:PORT, or when the entry is no Hamlib link.
    bool setHamlibAddress(const QString &hostAndPort);
    bool valuesShown() const;
    QString valueText(ValueRow row) const;
    // False when the value is refused: the form beeps and shows "please, correct!".
    bool editValue(ValueRow row, const QString &text);
    QString portAddress() const;
    void store();

    // --- steering options
    void setUpdateMode(UpdateMode mode) { m_control.setUpdateMode(mode); }
    void stepInterval(int step);
    void stepMinimumChange(int step);
    void setAzimuthRule(AzimuthRule rule) { m_control.settings().rule = rule; }
    // Flip on turns the 450-degree option off; told once while the dialog is visible.
    void setFlip(bool on, bool dialogVisible);
    bool rotor450Enabled() const;
    void setRotor450(bool on);
    void stepDecimals(int step);
    void storeSteeringOptions();

private:
    QString dataFolder() const { return m_session.folders.dataFolder; }
    QString &stationLine(int line) { return m_stationLines[line - 1]; }
    const QString &stationLine(int line) const { return m_stationLines[line - 1]; }

    RotorControl &m_control;
    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    std::vector<RotorInterface> m_table;
    std::vector<int> m_parallelPorts;
    QStringList m_stationLines; // SatIni.SQF as read; lines past 14 are kept as they are
    int m_index = 0;
    bool m_useServer = false;
    bool m_searchEnabled = false;
};

// The names beside the values list and the help text of each row.
QString valueRowName(ValueRow row);
QString valueRowHelp(ValueRow row);
QString serverNotFoundMessage(const QString &path);
QString serverSearchCancelledMessage();
QString restartMessage(bool serverInterface);
inline constexpr const char *kFlipWarning =
    "Make sure that your antenna system allows 180 deg. elevation,\n before you select this option!";

} // namespace velkora::rotor
