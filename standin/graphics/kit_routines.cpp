/*
 * Short routines over the current GraphicsKit: each acts at once on the open segment or on the
 * shared tree.
 */
#include "platform/graphics/kit_routines.h"

#include "standin/graphics/graphics_kit.h"

using standin::GraphicsKit;

void HC_Define_Glyph(std::string_view name, std::span<const std::int8_t> data)
{
    // Defining a name again replaces its bytes.
    GraphicsKit::Current().Tree().glyphs[std::string(name)].assign(data.begin(), data.end());
}

void HC_Set_Text_Size(double size)
{
    GraphicsKit& kit = GraphicsKit::Current();
    kit.Tree().SetAttribute(kit.Open(), standin::Attribute::TextSize, EString(size).GetAsUTF8());
}

void HC_Set_User_Data(int index, std::span<const std::uint8_t> data)
{
    GraphicsKit::Current().Open().userData[index].assign(data.begin(), data.end());
}

std::string HC_Show_Image_Name(SceneKey image)
{
    // std::get throws when the geometry's details are not those of an image.
    return std::get<standin::ImageDetails>(GraphicsKit::Current().Tree().GetGeometry(image).details).name;
}
