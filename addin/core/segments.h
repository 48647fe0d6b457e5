// The small operations on segments that every builder uses. Those without a key act on the open segment.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

#include <exception>
#include <vector>

/// Creates what is missing of the path. The empty path makes a new segment without a name.
SceneKey SegOpen(const EString& path);
SceneKey SegOpenByKey(SceneKey key);
void SegClose();

/// Keeps a segment open for as long as it lives.
class [[nodiscard]] SegmentScope {
public:
    explicit SegmentScope(const EString& path) : m_key(SegOpen(path)) {}
    explicit SegmentScope(SceneKey key) : m_key(SegOpenByKey(key)) {}
    SegmentScope(const SegmentScope&) = delete;
    SegmentScope& operator=(const SegmentScope&) = delete;
    ~SegmentScope() noexcept(false);

    SceneKey Key() const { return m_key; }

private:
    SceneKey m_key;
    int m_exceptionsAtOpening = std::uncaught_exceptions();
};

int OpenSegmentCount();
/// Closes the innermost segments until no more than `count` are open.
void CloseSegmentsDownTo(int count);

/// Key 0 stands for the open segment.
EString SegGetPath(SceneKey key);
bool SegIsPresent(const EString& pattern);
/// The full paths of the segments that match.
std::vector<std::string> FindSegments(std::string_view pattern);
/// The keys of what a segment holds of one type, such as "segment" or "image".
std::vector<SceneKey> FindContents(std::string_view segment, std::string_view type);

/// The colour is 0x00BBGGRR.
void SegSetColor(std::uint32_t color);
// Names and values pass as they are, so these two are the ones for text that comes from a document.
void SegSetOption(const EString& name, const EString& value);
EString SegGetOption(const EString& name);
