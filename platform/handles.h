// The Windows handles that portable code passes along without looking inside.
#pragma once

using ModuleHandle = struct HINSTANCE__*;
using WindowHandle = struct HWND__*;
using DeviceContextHandle = struct HDC__*;
using MetaFileHandle = struct HENHMETAFILE__*;
