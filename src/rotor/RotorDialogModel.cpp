/*
 * Checks and holds the rotor dialog's fields, then turns them into calls on RotorControl. The
 * texts of the fields decide whether Execute and Park may run. The last valid numbers decide what
 * is sent. Park fields write straight into the control's settings. The correction display and step
 * buttons read the settings, the rules and the edition corrections.
 */
#include "rotor/RotorDialogModel.h"

#include "platform/SettingsFile.h"

#include <cmath>
#include <optional>

namespace velkora::rotor {

namespace {

// Accepts a decimal comma, so "12,5" gives 12.5; text that does not parse, or parses to infinity
// or NaN, gives nothing.
std::optional<double> number(const QString &text)
{
    double value = 0;
    QString t = text.trimmed();
    t.replace(',', '.');
    if (!platform::parseReal(t, value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString correctionText(double value, int decimals)
{
    return " " + QString::number(value, 'f', decimals);
}

// Filling the park texts keeps park() from refusing before the user has typed anything.
RotorDialogModel::RotorDialogModel(RotorControl &control)
    : m_control(control), m_parkAzimuthText(QString::number(control.settings().parkAzimuth)),
      m_parkElevationText(QString::number(control.settings().parkElevation))
{
}

bool RotorDialogModel::setManualElevation(const QString &text)
{
    // The trimmed text is kept before the check, so executeEnabled follows the field even when its
    // value is refused; an emptied field is accepted but leaves the last valid elevation (or 0) in
    // force.
    m_elevationText = text.trimmed();
    const auto value = number(text);
    if (!value || *value < 0 || *value > 90)
        return m_elevationText.isEmpty();
    m_manualElevation = *value;
    return true;
}

bool RotorDialogModel::setManualAzimuth(const QString &text)
{
    m_azimuthText = text.trimmed();
    const auto value = number(text);
    if (!value || *value < 0 || *value > 360)
        return m_azimuthText.isEmpty();
    // 360 is accepted and sent as 359.9; "360,0" ends the same way.
    m_manualAzimuth = std::min(*value, 359.9);
    return true;
}

bool RotorDialogModel::setParkAzimuth(const QString &text)
{
    m_parkAzimuthText = text.trimmed();
    const auto value = wholeNumber(text);
    if (value)
        m_control.settings().parkAzimuth = *value;
    // A whole number outside 0..360 is already stored when false comes back; text that is not a
    // whole number leaves the setting alone.
    return value && *value >= 0 && *value <= 360;
}

bool RotorDialogModel::setParkElevation(const QString &text)
{
    m_parkElevationText = text.trimmed();
    const auto value = wholeNumber(text);
    if (value)
        m_control.settings().parkElevation = *value;
    return value && *value >= 0 && *value <= 90;
}

bool RotorDialogModel::execute()
{
    if (!executeEnabled())
        return false;
    // Both stored angles are sent even when one field is empty; that field's last valid value, or
    // 0, is used.
    m_control.manualPosition(m_manualAzimuth, m_manualElevation);
    return true;
}

bool RotorDialogModel::park()
{
    if (m_parkAzimuthText.isEmpty() && m_parkElevationText.isEmpty())
        return false;
    m_control.park();
    return true;
}

void RotorDialogModel::saveParkPosition(const QString &dataFolder) const
{
    m_control.settings().writeParkPosition(dataFolder);
    // The park position and the auto-park flag are each written to their own file.
    m_control.settings().writePark(dataFolder);
}

void RotorDialogModel::saveCorrections(const QString &dataFolder) const
{
    const RotorSettings &s = m_control.settings();
    s.writeCorrections(dataFolder);
    writeCorrectionsToStation(dataFolder, s.azimuthCorrection, s.elevationCorrection);
}

bool RotorDialogModel::correctionStepEnabled(double step) const
{
    const int decimals = m_control.settings().decimals;
    if (step >= 1)
        return true;
    // With decimals 1, a step of 0.1 is allowed but 0.01 is not; steps of 1 or more are always
    // allowed.
    return step >= 0.1 ? decimals >= 1 : decimals >= 2;
}

QString RotorDialogModel::actualPositionText() const
{
    const HamlibRotorLink *link = m_control.hamlibLink();
    if (!link)
        return {};
    const auto &actual = link->actualPosition();
    if (!actual)
        return "Rotor at: unknown";
    return QString("Rotor at: Az %1  El %2").arg(actual->azimuth, 0, 'f', 1).arg(actual->elevation, 0, 'f', 1);
}

QString RotorDialogModel::elevationCorrectionText() const
{
    if (m_control.rules().stationFileCorrections)
        return correctionText(m_control.editionCorrections().dialogElevation, 0);
    return correctionText(m_control.settings().elevationCorrection, m_control.settings().decimals);
}

QString RotorDialogModel::azimuthCorrectionText() const
{
    if (m_control.rules().stationFileCorrections)
        return correctionText(m_control.editionCorrections().dialogAzimuth, 0);
    return correctionText(m_control.settings().azimuthCorrection, m_control.settings().decimals);
}

} // namespace velkora::rotor
