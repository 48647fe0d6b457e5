// The routines that are imported from the graphics kit directly. They act on the open segment.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/graphics/types.h"

#include <span>

void HC_Define_Glyph(std::string_view name, std::span<const std::int8_t> data);
void HC_Set_Text_Size(double size);
void HC_Set_User_Data(int index, std::span<const std::uint8_t> data);
std::string HC_Show_Image_Name(SceneKey image);
