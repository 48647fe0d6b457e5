/*
 * Gathers into one JSON object what is kept beside the segment tree: flags, camera, watermarks,
 * line patterns, glyphs and tables. Small helpers each turn one part of the document into JSON,
 * and ViewerJson joins them and adds the records for rendering. Nothing in the document is
 * changed.
 */
#include "host/viewer_json.h"

#include "host/rendering_json.h"

namespace {

Json Flags(const standin::Document& document)
{
    const standin::Model& model = document.model;
    const standin::View& view = *document.view;
    // A braced list made up of pairs that start with a string becomes a JSON object, not an array.
    return {
        {"built_from_display_lists", view.builtFromDisplayLists},
        {"save_enabled", view.saveEnabled},
        {"loads_markup", view.loadsMarkup},
        {"loads_markup_from_cad_files", view.loadsMarkupFromCadFiles},
        {"display_code", view.displayCode},
        {"display_flag", view.displayFlag},
        {"configuration_count", view.configObjectCount},
        {"document_mode", model.documentMode},
        {"document_mode_flag1", model.documentModeFlag1},
        {"document_mode_flag2", model.documentModeFlag2},
        {"display_list_flag", model.displayListFlag},
        {"display_list_color", model.displayListColor},
        {"display_list_version", model.displayListVersion},
        {"has_model_views", model.hasModelViews},
        {"has_ole_objects", model.hasOleObjects},
        {"shaded", model.shaded},
        {"stamp_state", document.docBase.stampState},
        {"watermark_state", document.docBase.watermarkState},
    };
}

Json Camera(const standin::View& view)
{
    // Gives null for a view without an initial camera, so the "camera" key is present in either
    // case.
    if (!view.initialCamera)
        return nullptr;
    // The names are bound by position, so they must follow the order in which the camera's members
    // are declared.
    const auto& [matrix, low, high] = *view.initialCamera;
    return {{"matrix", matrix}, {"low", low}, {"high", high}};
}

Json Watermarks(const standin::Scene& scene)
{
    Json watermarks = Json::array();
    // Whether watermarks are shown is one setting of the scene, and it is repeated in each of
    // them.
    for (const auto& [text, tag] : scene.watermarks)
        watermarks.push_back({{"text", text}, {"tag", tag}, {"shown", scene.watermarksShown}});
    return watermarks;
}

} // namespace

Json ViewerJson(standin::Viewer& viewer, const standin::Document& document,
                const std::vector<EString>& tables)
{
    Json json = {
        {"flags", Flags(document)},
        {"camera", Camera(*document.view)},
        {"watermarks", Watermarks(document.scene)},
        {"line_patterns", viewer.tree.lineStyles},
        {"glyphs", viewer.tree.glyphs},
        {"tables", tables},
    };
    // The rendering records become keys of the same object, beside the others. A key present in
    // both would take the value from here.
    json.update(RenderingJson(viewer, document));
    return json;
}
