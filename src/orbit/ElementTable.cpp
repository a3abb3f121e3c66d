/*
 * Stores element sets and their listed names in two vectors that append keeps in step, indexed
 * from 1, plus the problems of the last read. clear empties all three.
 */
#include "orbit/ElementTable.h"

#include "orbit/ElementConversion.h"

#include <stdexcept>

namespace velkora::orbit {

const ElementSet &ElementTable::at(int index) const
{
    if (index < 1 || index > count())
        throw std::out_of_range("element set index " + std::to_string(index));
    return m_sets[static_cast<std::size_t>(index - 1)];
}

ElementSet &ElementTable::at(int index)
{
    // Reuses the const overload's range check; *this is not const here, so the returned set may be
    // changed.
    return const_cast<ElementSet &>(static_cast<const ElementTable &>(*this).at(index));
}

int ElementTable::indexOf(std::string_view name) const
{
    // A set keeps its name cut, the lists show it whole: both find the same set.
    const std::string_view stored = name.substr(0, kMaxNameLength);
    // The first set whose stored name equals the cut name wins, and the result is 1-based: the
    // third set gives 3.
    for (std::size_t i = 0; i < m_sets.size(); ++i)
        if (m_sets[i].name == stored)
            return static_cast<int>(i) + 1;
    return 0;
}

void ElementTable::clear()
{
    m_sets.clear();
    m_available.clear();
    m_problems.clear();
}

void ElementTable::append(ElementSet set, std::string listedName)
{
    m_sets.push_back(std::move(set));
    m_available.push_back(std::move(listedName));
}

void ElementTable::convertAll(OrbitModel model, int century)
{
    for (ElementSet &set : m_sets)
        convertElementSet(set, model, century);
}

} // namespace velkora::orbit
