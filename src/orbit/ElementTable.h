#pragma once
// The element sets of the element file read last, in file order, with the
// names of the available satellites as the selection lists them.

#include "orbit/ElementSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace velkora::orbit {

class ElementTable {
public:
    int count() const { return static_cast<int>(m_sets.size()); }
    bool empty() const { return m_sets.empty(); }

    // index from 1 to count(); throws std::out_of_range otherwise.
    const ElementSet &at(int index) const;
    ElementSet &at(int index);
    // Index of the first element set of that name, 0 when there is none; a
    // name as the lists show it, longer than a set keeps, finds its set too.
    int indexOf(std::string_view name) const;

    // Names in file order as read (not cut to 24 characters).
    const std::vector<std::string> &availableSatellites() const { return m_available; }

    // What reading the file left out or refused, one text each ("line 12:
    // ..."); the caller names the file when it shows them.
    const std::vector<std::string> &problems() const { return m_problems; }
    void addProblem(std::string text) { m_problems.push_back(std::move(text)); }

    void clear();
    // Room for that many sets: a whole catalogue is not moved again and again as it grows.
    void reserve(std::size_t sets)
    {
        m_sets.reserve(sets);
        m_available.reserve(sets);
    }
    // Adds an element set and the name the available-satellites list shows for it.
    void append(ElementSet set, std::string listedName);

    // Reconverts every element set from its raw values, e.g. after the orbit
    // model changed; every one then needs initialisation.
    void convertAll(OrbitModel model, int century);

private:
    std::vector<ElementSet> m_sets;
    std::vector<std::string> m_available;
    std::vector<std::string> m_problems;
};

} // namespace velkora::orbit
