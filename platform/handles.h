// The Windows handles that portable code passes along without looking inside.
#pragma once

using ModuleHandle = struct HINSTANCE__*;
using WindowHandle = struct HWND__*;
