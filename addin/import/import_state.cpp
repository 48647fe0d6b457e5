#include "addin/import/import_state.h"

#include "addin/core/record_numbers.h"
#include "drawing2d/primitives/primitives.h"
#include "drawing2d/style/drawing_style.h"

namespace {

// Touches neither the scene nor the reader's records, which may both be gone.
void ResetImportState() noexcept
{
    ForgetRecordNumbers();
    g_drawingStyle = {};
    g_polylineBuffer.clear();
}

} // namespace

ImportStateScope::ImportStateScope() { ResetImportState(); }
ImportStateScope::~ImportStateScope() { ResetImportState(); }
