// The current style of 2D drawing. A pen or a line style holds for the items that follow it, so each
// distinct style gets a segment that carries its attributes and stays open to receive their geometry.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"
#include "platform/reader/drawing.h"
#include "platform/reader/item_records.h"

#include <set>

/// Owns none of what it points to, and any pointer may be null.
struct DrawingStyleContext {
    void SetLineFontManager(const uiLineFontMgr_c* manager);
    /// The document's line font for a type of line, or else the default one.
    std::optional<uiLFConfig_c> FindLineFont(std::wstring_view typeName) const;
    /// Gives the open segment the scene's pattern for a CAD line style, when there is one.
    void ApplyLinePattern(const CString& lineStyleName) const;

    /// Names the segment of the current pen and line style.
    EString BuildStyleKey() const;
    void ApplyStyleAttributes() const;
    /// Closes the previous style segment. The new one outlives the call: the next one, or Reset, closes it.
    void OpenStyleSegment();
    /// Makes the two current, and opens their style segment.
    void SelectStyle(const PenRecord* newPen, const uoDisplayUserPen_c* newLineStyle);
    /// Does nothing when none is open.
    void CloseStyleSegment();
    /// Ends a walk: closes the style segment, and forgets the pen, the line style and the line fonts.
    void Reset();

    const uiLineFontMgr_c* lineFontMgr = nullptr;
    const apLineStyleMgr_c* lineStyleMgr = nullptr;
    CString lineFontName; ///< The type of line of the edges that were drawn last.
    std::optional<uiLineFontDefaults_c> lineFontDefaults;
    const uiLayerMgr_c* layerMgr = nullptr; ///< Only while the sheets of a drawing are built.
    const PenRecord* pen = nullptr;
    const uoDisplayUserPen_c* lineStyle = nullptr;
    bool ignoreIfPrinting = false;
    /// While set, the open segment is one that hides what follows an annotation's end.
    bool belowHiddenSegment = false;
    std::set<SceneKey> styledSegments; ///< Those that have received their attributes in this walk.
    SceneKey openKey = kNoKey;
    const CDrwgDisplayLists::uiView_c* currentView = nullptr;
    bool notesBehindSheet = false;
    float depthOffset = 0; ///< For the text of drawing views.
};

extern DrawingStyleContext g_drawingStyle;

/// Does nothing for a weight outside 0 to 100.
void SetLineAndEdgeWeight(double weight);
void SetLineAndEdgePattern(const EString& pattern);
