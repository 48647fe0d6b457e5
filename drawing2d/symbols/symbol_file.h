// Finds, fetches and loads the symbol file, and asks the user what to do when that fails.
#pragma once

#include "drawing2d/symbols/symbol_library.h"

/// The path or address in the viewer's options, or else GTOL.SYM beside the module.
EString GetSymbolFilePath();

/// False when no file could be read; the library then keeps its symbols. `valid` tells whether every line
/// was of a known kind.
bool LoadSymbolLibrary(SymbolLibrary& library, bool& valid);

/// Loads the configured file, unless the process's library holds it already. False when the import cannot
/// go on, which the user then knows.
bool EnsureSymbolLibrary();
