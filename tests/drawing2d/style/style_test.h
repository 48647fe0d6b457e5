// A scene with the line styles and layers that a drawing would bring.
#pragma once

#include "drawing2d/style/drawing_style.h"
#include "tests/support/scene_test.h"

#include <ostream>

/// How a segment draws its lines: the text that was set last of each, empty when none was.
struct LineLook {
    bool operator==(const LineLook&) const = default;

    std::string color;
    std::string pattern;
    std::string weight;
};

inline std::ostream& operator<<(std::ostream& out, const LineLook& look)
{
    return out << '{' << look.color << " | " << look.pattern << " | " << look.weight << '}';
}

/// The pattern of a line style is its name in lower case. Layer 0 has no name, and layer 3 is off.
class StyleTest : public SceneTest {
protected:
    static constexpr const char* kBlackText = "r=0.000000 g=0.000000 b=0.000000";
    static constexpr const char* kRedText = "r=1.000000 g=0.000000 b=0.000000";
    static constexpr const char* kBlueText = "r=0.000000 g=0.000000 b=1.000000";

    StyleTest()
    {
        for (const wchar_t* name : {L"CONTINUOUS", L"HIDDEN", L"PHANTOM", L"CHAIN", L"CENTER", L"STITCH",
                                    L"CHAIN_THICK", L"DASHED"}) {
            lineStyles.styles.push_back(std::make_shared<moLineStyle_c>(moLineStyle_c{name}));
            lineStyles.addHOOPSLineName(lineStyles.getNumOfLineStyles() - 1,
                                        EString(name).MakeLower().GetAsWide());
        }
    }

    LineLook LookOf(const std::string& path)
    {
        using enum standin::Attribute;
        EXPECT_EQ(Texts(path, EdgePattern), Texts(path, LinePattern));
        EXPECT_EQ(Texts(path, EdgeWeight), Texts(path, LineWeight));
        const auto last = [&](standin::Attribute attribute) {
            const std::vector<std::string> texts = Texts(path, attribute);
            return texts.empty() ? "" : texts.back();
        };
        return {last(Color), last(LinePattern), last(LineWeight)};
    }

    /// The name, the state on opening and the current state, between blanks.
    std::string LayerOptions(const std::string& path)
    {
        return Option(path, "layername") + " " + Option(path, "openstate") + " " + Option(path, "curstate");
    }

    apLineStyleMgr_c lineStyles;
    uiLineFontMgr_c lineFonts;
    uiLayerMgr_c layers{{{}, {L"Outline"}, {L""}, {L"Notes", false}}};
};
