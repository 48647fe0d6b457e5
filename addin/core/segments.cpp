#include "addin/core/segments.h"

#include "addin/core/colors.h"
#include "addin/core/graphics.h"
#include "platform/foundation/format.h"
#include "platform/foundation/scene_database.h"

SceneKey SegOpen(const EString& path) { return Graphics().OpenSegment(path); }

SceneKey SegOpenByKey(SceneKey key)
{
    Graphics().OpenSegmentByKey(key);
    return key;
}

void SegClose() { Graphics().CloseSegment(); }

SegmentScope::~SegmentScope() noexcept(false)
{
    try {
        SegClose();
    } catch (...) {
        // A second exception on top of one that is on its way would end the viewer's process.
        if (std::uncaught_exceptions() == m_exceptionsAtOpening)
            throw;
    }
}

int OpenSegmentCount()
{
    Graphics().BeginOpenSegmentSearch();
    const int count = Graphics().ShowOpenSegmentCount();
    Graphics().EndOpenSegmentSearch();
    return count;
}

void CloseSegmentsDownTo(int count)
{
    for (int open = OpenSegmentCount(); open > count; --open)
        SegClose();
}

EString SegGetPath(SceneKey key)
{
    return key != 0 ? Graphics().ShowSegment(key) : Graphics().ShowPathnameExpansion(".");
}

bool SegIsPresent(const EString& pattern)
{
    Graphics().BeginSegmentSearch(pattern.GetAsUTF8());
    const int count = Graphics().ShowSegmentCount();
    Graphics().EndSegmentSearch();
    return count != 0;
}

std::vector<std::string> FindSegments(std::string_view pattern)
{
    std::vector<std::string> paths;
    Graphics().BeginSegmentSearch(pattern);
    for (std::string path; Graphics().FindSegment(path);)
        paths.push_back(path);
    Graphics().EndSegmentSearch();
    return paths;
}

std::vector<SceneKey> FindContents(std::string_view segment, std::string_view type)
{
    std::vector<SceneKey> keys;
    std::string foundType;
    Graphics().BeginContentsSearch(segment, type);
    for (SceneKey key = kNoKey; Graphics().FindContents(foundType, key);)
        keys.push_back(key);
    Graphics().EndContentsSearch();
    return keys;
}

void SegSetColor(std::uint32_t color)
{
    const auto [red, green, blue] = ToFractions(color);
    Graphics().SetColor(LoadEString("r=%f g=%f b=%f", red, green, blue).GetAsUTF8());
}

void SegSetOption(const EString& name, const EString& value)
{
    EDbEnSegment(".").UserOptions().SetOption(name, value);
}
EString SegGetOption(const EString& name) { return EDbEnSegment(".").UserOptions().GetOption(name); }
