// The read of one document, and the steps that belong before and after it.
#pragma once

#include "addin/import/display_list_document.h"

/// The progress object may be null. The reader's callbacks stay installed for as long as `doc` lives.
QXXDLReader_FileLoadResult ReadDisplayListFile(DisplayListDocument& doc, const EString& path,
                                               EDocument& document, ImportProgress* progress);
