#pragma once
// The element display ("Display Data"): the raw field values of one element
// set beside fixed labels, stepping through the file's element sets. Edited
// values are written back into the element set; closing reconverts the whole
// table, so every set is computed from the values the display shows.

#include "orbit/ElementTable.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velkora::catalogue {

class ElementDisplay {
public:
    // The rows, in the order of the labels.
    enum Row {
        Satellite, CatalogueNumber, Designator, ElementSetNumber, EpochTime, EpochJulianDate, EpochRevolution,
        MeanAnomaly, MeanMotion, Inclination, Eccentricity, ArgPerigee, Raan, Decay, RowCount
    };

    // index: the main satellite's element set (from 1). closed: the display
    // was closed; the tracker makes the main satellite current again and
    // restarts the tick if it ran.
    ElementDisplay(orbit::ElementTable &table, const QString &sourceFile, int index, orbit::OrbitModel model,
                   int century, std::function<void()> closed = {});

    static QStringList labels();
    QString caption() const { return m_caption; }  // the source file's name
    QString indexText() const;                      // "El-Set: " + index
    int index() const { return m_index; }
    QStringList values() const;                     // empty when the table is

    // "Next" and "Prev." stay within 1..count.
    void next();
    void previous();

    // The raw values can be edited; names and the computed Julian date cannot.
    static bool isEditable(int row);
    // Writes an edited value ("." as decimal point) back; false leaves the
    // value as it was (not a number, or not editable).
    bool edit(int row, const QString &text);

    // "Quit" or closing the window.
    void close();

private:
    orbit::ElementTable &m_table;
    QString m_caption;
    int m_index;
    orbit::OrbitModel m_model;
    int m_century;
    std::function<void()> m_closed;
};

} // namespace velkora::catalogue
