// What can be set of the double that renders OLE pictures.
#pragma once

/// A bitmap with a longer side cannot be had, as when the system is out of memory. There is no limit at
/// first.
extern int g_longestRenderedSide;
