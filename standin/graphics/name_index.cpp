/*
 * An open-addressed hash table with linear probing: a search starts at the slot of the name's hash
 * and walks on, round the end, to the first empty slot. Add, Remove and Place keep each run of
 * slots unbroken, on which that stop depends.
 */
#include "standin/graphics/name_index.h"

#include "standin/graphics/segment.h"

#include <algorithm>
#include <utility>

namespace standin {

Segment* NameIndex::Find(std::string_view name) const
{
    if (m_slots.empty())
        return nullptr;
    const std::size_t wanted = HashNoCase(name);
    Segment* found = nullptr;
    for (std::size_t i = Wrapped(wanted); m_slots[i].child; i = Wrapped(i + 1)) {
        const auto [hash, child] = m_slots[i];
        // Comparing hashes first spares reading other names. The walk goes on after a hit, since a
        // namesake with a higher key may follow.
        if (hash == wanted && EqualsNoCase(child->name, name) && (!found || found->key < child->key))
            found = child;
    }
    return found;
}

void NameIndex::Add(Segment& child)
{
    // Holds for the empty table too, which gets 4 slots; a third child then doubles them to 8.
    if (2 * m_count == m_slots.size()) {
        const std::size_t size = std::max<std::size_t>(2 * m_slots.size(), 4);
        for (const Slot& slot : std::exchange(m_slots, std::vector<Slot>(size))) {
            if (slot.child)
                Place(slot);
        }
    }
    Place({HashNoCase(child.name), &child});
    ++m_count;
}

void NameIndex::Remove(const Segment& child)
{
    // The name must still be the one that the child was added under, or the walk starts elsewhere.
    std::size_t i = Wrapped(HashNoCase(child.name));
    while (m_slots[i].child != &child)
        i = Wrapped(i + 1);
    m_slots[i] = {};
    --m_count;

    // The gap would hide those that had to pass this slot.
    while (m_slots[i = Wrapped(i + 1)].child)
        Place(std::exchange(m_slots[i], {}));
}

void NameIndex::Place(Slot slot)
{
    std::size_t i = Wrapped(slot.hash);
    while (m_slots[i].child)
        i = Wrapped(i + 1);
    m_slots[i] = slot;
}

} // namespace standin
