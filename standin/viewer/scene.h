// What the viewer keeps about a document's scene beside the segment tree.
#pragma once

#include "platform/viewer/scene.h"

#include <optional>

namespace standin {

struct Watermark {
    EString text;
    EString tag;
};

class Sheet final : public EScnSheet {
public:
    Sheet(SceneKey key, int number) : m_key(key), m_number(number) {}

    EDbEnSegment GetDBSegment() const override { return EDbEnSegment(m_key); }
    int GetSheetNumber() const override { return m_number; }

private:
    SceneKey m_key;
    int m_number;
};

class Drawing final : public EScnDrawing {
public:
    std::vector<const EScnSheet*> GetSheets() const override
    {
        std::vector<const EScnSheet*> all;
        all.reserve(sheets.size());
        // Has to be a reference: the pointers lead into the sheets vector itself, and so hold only
        // until it reallocates or the drawing goes.
        for (const Sheet& sheet : sheets)
            all.push_back(&sheet);
        return all;
    }
    const EScnSheet* GetActiveSheet() const override
    {
        // An index stays right when the vector grows, where a pointer would not. Null means no
        // active sheet, while an index past the end, such as 2 with two sheets, makes at() throw.
        return activeSheet ? &sheets.at(*activeSheet) : nullptr;
    }

    std::vector<Sheet> sheets;
    std::optional<std::size_t> activeSheet;
};

class Scene final : public EScnScene {
public:
    EDbEnSegment GetDBSegment() const override { return EDbEnSegment(key); }
    // One sheet is enough to make the scene a drawing. GetDrawing answers either way, with an
    // empty drawing if there are no sheets.
    bool IsDrawing() const override { return !drawing.sheets.empty(); }
    const EScnDrawing& GetDrawing() const override { return drawing; }

    SceneKey key = kNoKey;
    Drawing drawing;
    std::vector<Watermark> watermarks;
    bool watermarksShown = false;
};

} // namespace standin
