#include "platform/utilities/system.h"

#include "platform/foundation/file.h"
#include "standin/utilities/ui_language.h"

std::optional<std::uint16_t>& standin::PretendedUiLanguage()
{
    static std::optional<std::uint16_t> language;
    return language;
}

std::uint32_t Utils::HashKey(const EString& text)
{
    // FNV-1a
    std::uint32_t hash = 2166136261;
    for (const char byte : text.GetAsUTF8())
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619;
    return hash;
}

EString FontUtils::GetEnglishFontName(const EString& face)
{
    constexpr std::pair<const char*, const char*> kLocalNames[] = {
        {"ＭＳ ゴシック", "MS Gothic"}, {"ＭＳ 明朝", "MS Mincho"}, {"宋体", "SimSun"}, {"바탕", "Batang"}};
    const std::string name = face.GetAsUTF8();
    for (const auto& [local, english] : kLocalNames) {
        if (name == local)
            return english;
    }
    return face;
}

EString LocalUtils::FindExtension(const EString& path) { return EFile(path).GetExtension(); }
