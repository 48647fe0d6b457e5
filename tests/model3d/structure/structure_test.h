// The fixture of the tests that show a part or an assembly: a document to hold it, and a drawing view.
#pragma once

#include "drawing2d/style/drawing_style.h"
#include "tests/support/scene_test.h"
#include "tests/support/solids.h"
#include "tests/support/test_document.h"

class StructureTest : public SceneTest {
protected:
    ConfigurationData& AddConfiguration(const CString& name)
    {
        auto& configuration = doc.configurations.emplace_back(std::make_unique<ConfigurationData>());
        doc.configResults[name] = configuration.get();
        return *configuration;
    }

    /// The view's table has layer 1, "Frame", which is off, then layer 0, "Outline", and last an entry whose
    /// display the view skips, which gives no layer segment.
    void EnterDrawingView()
    {
        m_layers.layers = {{L"Outline", true}, {L"Frame", false}};
        for (const std::int16_t layer : {1, 0})
            m_view.layers.push_back({{}, std::make_shared<LayerDisplayRecord>(LayerDisplayRecord{layer})});
        m_view.layers.push_back({{}, std::make_shared<LayerDisplayRecord>(LayerDisplayRecord{.skip = true})});
        g_drawingStyle.currentView = &m_view;
        g_drawingStyle.layerMgr = &m_layers;
    }

    TestDocument doc;
    ModelDisplayData model{.document = &doc};

private:
    uiLayerMgr_c m_layers;
    CDrwgDisplayLists::uiView_c m_view;
};
