/*
 * Keeps catalogue numbers with their name and order of first insertion. The first add of a number
 * wins; later adds of it are ignored.
 */
#include "frequencydata/ImportCatalogue.h"

namespace velkora::frequencydata {

ImportCatalogue ImportCatalogue::from(const orbit::ElementTable &elements)
{
    ImportCatalogue catalogue;
    // The element table is indexed from 1 through count() inclusive. Names are read as Latin-1.
    for (int i = 1; i <= elements.count(); ++i)
        catalogue.add(elements.at(i).catalogueNumber, QString::fromLatin1(elements.at(i).name.c_str()));
    return catalogue;
}

void ImportCatalogue::add(std::uint32_t number, const QString &name)
{
    // The position is the number of distinct numbers added before this one, because Satellite is
    // built before the insertion.
    m_satellites.try_emplace(number, Satellite{name, int(m_satellites.size())});
}

QString ImportCatalogue::nameOf(std::uint32_t number) const
{
    const auto found = m_satellites.find(number);
    return found == m_satellites.end() ? QString() : found->second.name;
}

int ImportCatalogue::positionOf(std::uint32_t number) const
{
    const auto found = m_satellites.find(number);
    return found == m_satellites.end() ? -1 : found->second.position;
}

} // namespace velkora::frequencydata
