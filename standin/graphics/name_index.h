// Finds a segment's children by name, ignoring case. It is one flat table, so that the many segments with a
// child or two stay small, and a search among thousands of siblings reads no name but the one that it finds.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace standin {

struct Segment;

class NameIndex {
public:
    /// Moving can bring namesakes together. Of those, it gives the one that was created last.
    Segment* Find(std::string_view name) const;
    void Add(Segment& child);
    /// The child must have been added.
    void Remove(const Segment& child);

private:
    struct Slot {
        std::size_t hash = 0;
        Segment* child = nullptr;
    };

    std::size_t Wrapped(std::size_t position) const { return position & (m_slots.size() - 1); }
    void Place(Slot slot);

    /// A power of two of them, at most half in use. A child lies in the first that was free from its hash on.
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace standin
