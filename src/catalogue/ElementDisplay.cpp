/*
 * Shows one element set of a shared ElementTable as label and value rows, and lets the user step
 * through the sets and edit raw values in place. The table is held by reference, so edits change
 * the caller's sets directly. m_index counts from 1, and 0 means the table is empty. rawValue ties
 * each editable row to its field, and isEditable and edit both go through it, so the two always
 * agree.
 */
#include "catalogue/ElementDisplay.h"

#include "orbit/ElementConversion.h"
#include "platform/SettingsFile.h"

#include <QFileInfo>

#include <algorithm>

namespace velkora::catalogue {

namespace {

// Plain numbers as the platform prints them by default (15 significant digits).
QString number(double value)
{
    return QString::number(value, 'g', 15);
}

// The raw value behind an editable row.
double *rawValue(orbit::RawElements &raw, int row)
{
    // Only the nine raw-number rows map to a field. Name, catalogue number, designator, set number
    // and Julian date return null, which is what makes them read-only.
    switch (row) {
    case ElementDisplay::EpochTime: return &raw.epoch;
    case ElementDisplay::EpochRevolution: return &raw.revolution;
    case ElementDisplay::MeanAnomaly: return &raw.meanAnomaly;
    case ElementDisplay::MeanMotion: return &raw.meanMotion;
    case ElementDisplay::Inclination: return &raw.inclination;
    case ElementDisplay::Eccentricity: return &raw.eccentricity;
    case ElementDisplay::ArgPerigee: return &raw.argPerigee;
    case ElementDisplay::Raan: return &raw.raan;
    case ElementDisplay::Decay: return &raw.ndot2;
    default: return nullptr;
    }
}

} // namespace

// An empty table gives index 0, which values, next, previous and edit all treat as nothing shown.
// Otherwise the index is clamped to 1..count; for example, 40 in a 25-set table starts at 25.
ElementDisplay::ElementDisplay(orbit::ElementTable &table, const QString &sourceFile, int index,
                               orbit::OrbitModel model, int century, std::function<void()> closed)
    : m_table(table), m_caption(QFileInfo(sourceFile).fileName()),
      m_index(table.empty() ? 0 : std::clamp(index, 1, table.count())), m_model(model), m_century(century),
      m_closed(std::move(closed))
{
}

QStringList ElementDisplay::labels()
{
    return {"Satellite:", "Catalogue Number:", "International Designator:", "Element Set:", "Epoch Time:",
            "Julian Date of Epoch", "Epoch Rev:", "Mean Anomaly:", "Mean Motion:", "Inclination:",
            "Eccentricity:", "Arg. Perigee:", "R.A.A.N.:", "Decay:"};
}

QString ElementDisplay::indexText() const
{
    return "El-Set: " + QString::number(m_index);
}

QStringList ElementDisplay::values() const
{
    if (m_index < 1)
        return {};
    const orbit::ElementSet &set = m_table.at(m_index);
    const orbit::RawElements &raw = set.raw;
    return {QString::fromLatin1(set.name), QString::number(set.catalogueNumber),
            QString::fromLatin1(set.designator), QString::fromLatin1(set.elementSetNumber), number(raw.epoch),
            number(set.epochJD), number(raw.revolution), number(raw.meanAnomaly), number(raw.meanMotion),
            number(raw.inclination), number(raw.eccentricity), number(raw.argPerigee), number(raw.raan),
            QString::number(raw.ndot2, 'f', 8)};
}

void ElementDisplay::next()
{
    if (m_index >= 1 && m_index < m_table.count())
        ++m_index;
}

void ElementDisplay::previous()
{
    if (m_index > 1)
        --m_index;
}

bool ElementDisplay::isEditable(int row)
{
    // The probe is a throwaway: only rawValue's null or non-null answer for the row is used, never
    // its contents.
    orbit::RawElements probe;
    return rawValue(probe, row) != nullptr;
}

bool ElementDisplay::edit(int row, const QString &text)
{
    if (m_index < 1)
        return false;
    orbit::ElementSet &set = m_table.at(m_index);
    double *value = rawValue(set.raw, row);
    double parsed = 0;
    if (!value || !platform::parseReal(text, parsed))
        return false;
    *value = parsed;
    // Keeps the shown Julian date in step with an edited epoch.
    orbit::convertElementSet(set, m_model, m_century);
    return true;
}

void ElementDisplay::close()
{
    m_table.convertAll(m_model, m_century);
    if (m_closed)
        m_closed();
}

} // namespace velkora::catalogue
