// The reader's line styles, line fonts, widths and layers.
#pragma once

#include "platform/classlib/collections.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

/// The index of a standard weight, 0 being the thinnest.
using qxLineWeights_e = int;

struct utLineWidth_c {
    /// A custom width has one too.
    qxLineWeights_e getStandardWidth() const;
    bool isCustomWidth() const;
    /// The custom width, or else one more than the standard weight.
    int getWidthInScreenPixels() const;

    qxLineWeights_e standardWidth = 0;
    std::optional<int> customPixels;
};

struct moLineStyle_c {
    int getNumSegments() const;
    /// The length of a dash, or of a gap when it is negative.
    double getSegment(int index) const;

    CString name;
    std::vector<double> segments;
    bool parallel = false; ///< A double line.
};

class apLineStyleMgr_c {
public:
    int getNumOfLineStyles() const;
    /// May be null.
    const moLineStyle_c* getLineStyle(int index) const;
    /// -1 when no style has the name.
    int getLineIndex(const CString& name) const;

    void addHOOPSLineName(int index, const CString& patternName);
    /// The name of the scene's line pattern for a style; empty when it has none.
    CString getHOOPSLineName(const CString& name) const;

    std::vector<std::shared_ptr<moLineStyle_c>> styles;

private:
    std::map<CString, CString> m_patternNames;
};

/// A line font: the style and width in which one type of line, such as "Hidden", is drawn.
struct uiLFConfig_c {
    CString lineStyleName;
    utLineWidth_c width;
};

/// The line fonts that a document sets.
struct uiLineFontMgr_c {
    bool getLineFont(std::string_view typeName, uiLFConfig_c& font) const;

    std::map<CString, uiLFConfig_c> fonts;
};

/// The line fonts of a document that sets none.
class uiLineFontDefaults_c {
public:
    bool getLineFont(const CString& typeName, uiLFConfig_c& font) const;
    /// -1 for a name that is no line-font type.
    int getLineFontTypeIndex(const CString& typeName) const;
};

struct uiLayerMgr_c {
    struct Layer {
        std::optional<CString> name;
        bool on = true;
    };

    int getLayerCount() const;
    /// False for a layer that does not exist or has no name.
    bool getLayerName(int layer, CString& name) const;
    bool isLayerOn(int layer) const;

    std::vector<Layer> layers;
};
