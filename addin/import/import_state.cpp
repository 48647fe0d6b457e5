#include "addin/import/import_state.h"

#include "addin/core/record_numbers.h"

namespace {

// Touches neither the scene nor the reader's records, which may both be gone.
void ResetImportState() noexcept { ForgetRecordNumbers(); }

} // namespace

ImportStateScope::ImportStateScope() { ResetImportState(); }
ImportStateScope::~ImportStateScope() { ResetImportState(); }
