#include "platform/utilities/scene_utilities.h"

#include "standin/graphics/matrices.h"
#include "standin/viewer/viewer.h"

using namespace standin;

namespace {

Segment& Open() { return GraphicsKit::Current().Open(); }

} // namespace

bool HoopsUtils::SegmentExists(const EString& path)
{
    return GraphicsKit::Current().FindPath(path.GetAsUTF8());
}

bool HoopsUtils::UserOptionExists(const EString& name) { return Open().options.contains(name.GetAsUTF8()); }
EString HoopsUtils::GetUserOption(const EString& name) { return EDbUserOptions(Open().key).GetOption(name); }

void HoopsUtils::SetUserOptionText(const EString& name, const EString& value)
{
    EDbUserOptions(Open().key).SetOption(name, value);
}

void HoopsUtils::InsertText(double x, double y, double z, const EString& text, double /*width*/, double angle,
                            const SceneMatrix* matrix)
{
    HPoint position{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    if (matrix)
        position = Transformed(position, *matrix);
    GraphicsKit::Current().Tree().Insert(
        Open(), MakeGeometry(GeometryType::Text, {position}, TextDetails{text.GetAsUTF8(), angle}));
}

EString HoopsUtils::GetFaceColorString()
{
    constexpr std::string_view kPrefix = "faces=";
    EString color;
    if (const auto texts = Open().attributes.find(Attribute::Color); texts != Open().attributes.end()) {
        for (const std::string& text : texts->second) {
            if (text.starts_with(kPrefix))
                color = text.substr(kPrefix.size());
        }
    }
    return color;
}

void HoopsUtils::AddWatermark(const EDbEnSegment& scene, const EString& text, const EString& tag)
{
    Viewer::Current().SceneOf(scene).watermarks.push_back({text, tag});
}

void HoopsUtils::ShowWatermark(const EDbEnSegment& scene, bool show)
{
    Viewer::Current().SceneOf(scene).watermarksShown = show;
}

void HoopsUtils::ToggleWatermark(const EDbEnSegment& scene)
{
    ShowWatermark(scene, !Viewer::Current().SceneOf(scene).watermarksShown);
}
