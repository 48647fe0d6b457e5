#include "addin/import/import_state.h"

#include "addin/core/record_numbers.h"
#include "drawing2d/items/annotation_context.h"
#include "drawing2d/items/current_model.h"
#include "drawing2d/primitives/primitives.h"
#include "drawing2d/style/drawing_style.h"
#include "drawing2d/text/notes_area.h"
#include "drawing2d/text/text_state.h"
#include "markup/ole/item_images.h"
#include "markup/ole/item_mesh.h"
#include "model3d/appearance/textures.h"

namespace {

// Touches neither the scene nor the reader's records, which may both be gone.
void ResetImportState() noexcept
{
    ForgetRecordNumbers();
    ForgetLoadedTextures();
    ForgetNotesAreas();
    ForgetAnnotationLayers();
    RenewOlePixelAllowance();
    ForgetItemsTakenByTables();
    g_current2DModelKey = kNoKey;
    g_drawingStyle = {};
    g_polylineBuffer.clear();
    g_textState.Reset();
    // The walks of one import hand these on to each other; another document's notes and symbols have their
    // own.
    g_textState.depthOffset = TextState().depthOffset;
    g_textState.lastTextHeight = TextState().lastTextHeight;
}

} // namespace

ImportStateScope::ImportStateScope() { ResetImportState(); }
ImportStateScope::~ImportStateScope() { ResetImportState(); }
