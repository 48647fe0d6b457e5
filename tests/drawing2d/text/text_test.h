// The fixture of the text tests: a current font, and a library of two symbols.
//
// Widths differ between the real GDI and its double, so tests ask for them instead of knowing them.
#pragma once

#include "drawing2d/symbols/symbol_library.h"
#include "drawing2d/text/text_state.h"
#include "tests/support/scene_test.h"

class TextTest : public SceneTest {
protected:
    TextTest()
    {
        GetSymbolLibrary().Read("#T,Test\n"
                                "*BAR,Two units wide\n"
                                "A,LINE 0,0,2,1\n"
                                "*WORDS,Two words\n"
                                "A,TEXT 0.5,0.5,Ra\n"
                                "A,TEXT 2,0.5,Rz\n");
        g_textState = {};
        g_textState.SetFont(&font);
    }

    ~TextTest() override
    {
        GetSymbolLibrary().Clear();
        g_textState = {};
    }

    static double Width(const char* text) { return g_textState.WidthOf(text); }
    static const standin::TextDetails& Details(const standin::Geometry& text)
    {
        return std::get<standin::TextDetails>(text.details);
    }
    static auto At(double x, double y, double z = 0)
    {
        return Near({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}, 1e-4F);
    }

    /// The path of the segment that was made last below the given one.
    std::string Newest(const std::string& path) { return path + "/" + ChildNames(path).back(); }
    std::vector<std::string> FontOf(const std::string& path)
    {
        return Texts(path, standin::Attribute::TextFont);
    }

    FontRecord font{.height = 3, .lineSpacing = 1, .faceName = L"Arial"};
};
