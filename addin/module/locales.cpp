/*
 * Turns two Windows language ids into a list of C locale settings whose order matters. Hebrew
 * comes last so that its LC_CTYPE replaces the one chosen from the user's language.
 */
#include "addin/module/locales.h"

#include <clocale>

namespace {

enum class Language { Czech = 0x05, Hebrew = 0x0D, Japanese = 0x11, Polish = 0x15, Russian = 0x19 };

// The low ten bits are the primary language and the rest the sublanguage, so 0x0419 gives 0x19,
// Russian. A language outside the enumeration falls to the default cases.
Language PrimaryLanguage(std::uint16_t languageId) { return Language{languageId & 0x3FF}; }

const wchar_t* CharacterLocale(Language language)
{
    switch (language) {
    case Language::Russian:
        return L"russian";
    case Language::Polish:
        return L"polish";
    case Language::Czech:
        return L"czech";
    default:
        return L"";
    }
}

} // namespace

std::vector<LocaleSetting> StartUpLocales(std::uint16_t userLanguage, std::uint16_t systemInterfaceLanguage)
{
    std::vector<LocaleSetting> settings = {{LC_NUMERIC, L"C"}};
    if (const Language language = PrimaryLanguage(userLanguage); language == Language::Japanese) {
        settings.push_back({LC_ALL, L"Japanese"});
    } else {
        settings.push_back({LC_CTYPE, CharacterLocale(language)});
        settings.push_back({LC_TIME, L""});
    }
    if (PrimaryLanguage(systemInterfaceLanguage) == Language::Hebrew)
        settings.push_back({LC_CTYPE, L"hebrew"});
    return settings;
}
