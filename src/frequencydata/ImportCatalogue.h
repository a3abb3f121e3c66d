#pragma once
// The satellites an import may write lines for: catalogue number and the name
// the catalogue shows, which Doppler.SQF lines must carry to be found.

#include "orbit/ElementTable.h"

#include <QString>

#include <cstdint>
#include <map>

namespace velkora::frequencydata {

class ImportCatalogue {
public:
    // The first set of each catalogue number names it.
    static ImportCatalogue from(const orbit::ElementTable &elements);
    void add(std::uint32_t number, const QString &name);

    // Empty when the number is not in the catalogue.
    QString nameOf(std::uint32_t number) const;
    // Position in the catalogue, for the order of new satellites.
    int positionOf(std::uint32_t number) const;
    bool empty() const { return m_satellites.empty(); }

private:
    struct Satellite {
        QString name;
        int position = 0;
    };
    std::map<std::uint32_t, Satellite> m_satellites;
};

} // namespace velkora::frequencydata
