/*
 * Checks which locale each category ends up with for pairs of user and system language. The
 * settings from StartUpLocales are replayed onto a small map in place of the C runtime, so the
 * test changes no locale of its own process.
 */
#include "addin/module/locales.h"

#include <clocale>
#include <map>
#include <string>

#include <gmock/gmock.h>

TEST(LocalesTest, FollowTheUserAndThenAHebrewSystem)
{
    constexpr std::uint16_t kEnglish = 0x0409, kJapanese = 0x0411, kHebrew = 0x040D;
    const struct {
        std::uint16_t user, system;
        std::wstring numeric, characters, time;
    } cases[] = {
        {kEnglish, kEnglish, L"C", L"", L""},
        {kJapanese, kEnglish, L"Japanese", L"Japanese", L"Japanese"},
        {0x0819, kEnglish, L"C", L"russian", L""},
        {0x0415, kEnglish, L"C", L"polish", L""},
        {0x0405, kEnglish, L"C", L"czech", L""},
        {kHebrew, kEnglish, L"C", L"", L""},
        {0x0419, kHebrew, L"C", L"hebrew", L""},
        {kJapanese, kHebrew, L"Japanese", L"hebrew", L"Japanese"},
    };
    for (const auto& c : cases) {
        // A category that no setting touches keeps "unset" and fails the comparison.
        std::map<int, std::wstring> locales = {
            {LC_NUMERIC, L"unset"}, {LC_CTYPE, L"unset"}, {LC_TIME, L"unset"}};
        // The order matters because a later setting replaces an earlier one, and LC_ALL replaces
        // all three. With user 0x0419 on a Hebrew system the characters must end as "hebrew".
        for (const LocaleSetting& setting : StartUpLocales(c.user, c.system)) {
            for (auto& [category, name] : locales)
                name = setting.category == category || setting.category == LC_ALL ? setting.name : name;
        }
        EXPECT_EQ(std::tie(locales[LC_NUMERIC], locales[LC_CTYPE], locales[LC_TIME]),
                  std::tie(c.numeric, c.characters, c.time))
            << c.user << ' ' << c.system;
    }
}
