// Finds what a key names. Keys are handed out in order, so neighbours share a page, and a scene of any size
// is built and walked without hopping about in memory. A page goes when the last of its keys does.
#pragma once

#include "platform/graphics/types.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>

namespace standin {

/// Holds plain or owning pointers, none of them null.
template <class Pointer>
class KeyTable {
public:
    /// Null for a key that is not in the table.
    auto* Find(SceneKey key) const
    {
        const auto page = m_pages.find(PageOf(key));
        return page == m_pages.end() ? nullptr : std::to_address(page->second.slots[SlotOf(key)]);
    }

    void Set(SceneKey key, Pointer pointer)
    {
        Page& page = m_pages[PageOf(key)];
        if (!std::exchange(page.slots[SlotOf(key)], std::move(pointer)))
            ++page.used;
    }

    /// Removes a key that is in the table.
    Pointer Take(SceneKey key)
    {
        Page& page = m_pages.at(PageOf(key));
        Pointer pointer = std::exchange(page.slots[SlotOf(key)], nullptr);
        if (--page.used == 0)
            m_pages.erase(PageOf(key));
        return pointer;
    }

private:
    static constexpr std::size_t kPageSize = 128;
    static std::size_t PageOf(SceneKey key) { return static_cast<std::size_t>(key) / kPageSize; }
    static std::size_t SlotOf(SceneKey key) { return static_cast<std::size_t>(key) % kPageSize; }

    struct Page {
        std::size_t used = 0;
        std::array<Pointer, kPageSize> slots{};
    };

    std::unordered_map<std::size_t, Page> m_pages;
};

} // namespace standin
