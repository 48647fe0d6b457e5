// The fixture of the tests that draw a part's 2D models. The model segment stands in for a configuration's
// view, so that paths begin at "2dmodel".
#pragma once

#include "drawing2d/items/model_2d.h"
#include "platform/reader/document.h"
#include "tests/support/item_list.h"
#include "tests/support/scene_test.h"

class Model2DTest : public SceneTest {
protected:
    Model2DTest() { document.model.fileName = "bracket.qrxprt"; }

    void Draw(const DisplayItemList& items) { Draw2DModel(items, setting); }

    /// The x at which each line in or below a segment starts.
    std::vector<float> LinesIn(std::string_view path)
    {
        std::vector<float> starts;
        for (const standin::Geometry& geometry : GeometryIn(path)) {
            if (geometry.type == standin::GeometryType::Line)
                starts.push_back(geometry.points[0]);
        }
        return starts;
    }

    /// The one line that starts at the number's x.
    SceneKey LineKey(double number)
    {
        return GeometryKeyWhere(".", [&](const standin::Geometry& geometry) {
            return geometry.type == standin::GeometryType::Line &&
                   geometry.points[0] == static_cast<float>(number);
        });
    }

    /// A line that LinesIn and LineKey know by its number.
    static uoDisplayItem_c Line(double number) { return LineItem({number, 0, 0}, {number, 1, 0}); }

    moVersionHistory_c history{.currentVersion = 12000};
    Model2DSetting setting{.view = *document.view, .versionHistory = &history};
};
