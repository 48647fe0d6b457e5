// A machine with one user, whose viewer and add-in lie in the project's resources folder.
#include "platform/utilities/system.h"

#include "addin/core/module_file.h"
#include "addin/core/thread_id.h"
#include "standin/utilities/ui_language.h"
#include "tests/support/folders.h"
#include "tests/support/user_settings.h"

#include <atomic>
#include <map>

namespace {

// There is one map for each type of value, so a number and a text under the same key and name do
// not replace each other.
template <class Value>
std::map<std::pair<EString, EString>, Value> g_settings;

template <class Value>
bool GetSetting(const EString& key, const EString& name, Value& value)
{
    const auto found = g_settings<Value>.find({key, name});
    // A missing setting leaves the caller's value untouched, so a default put there beforehand
    // survives.
    if (found == g_settings<Value>.end())
        return false;
    value = found->second;
    return true;
}

} // namespace

std::uint32_t CurrentThreadId()
{
    // The counter is shared and atomic, while each thread keeps the id it draws at its first call.
    // The first id is 1001, and none is given out twice, even after a thread has ended.
    static std::atomic<std::uint32_t> lastId = 1000;
    thread_local const std::uint32_t id = ++lastId;
    return id;
}

std::uint16_t Utils::GetSystemDefaultUILanguge()
{
    constexpr std::uint16_t kAmericanEnglish = 0x0409;
    // A language that a test pretends wins over the American English default.
    return standin::PretendedUiLanguage().value_or(kAmericanEnglish);
}

EString LocalUtils::GetViewerDir() { return ProjectFile("resources"); }
EString ModuleFilePath() { return ProjectFile("resources/VantixQXDisplayLists.dll"); }

void SetUserSetting(const EString& key, const EString& name, std::uint32_t value)
{
    // Replaces an earlier value. Nothing here removes a setting, so it lasts for the rest of the
    // test program.
    g_settings<std::uint32_t>[{key, name}] = value;
}
void SetUserSetting(const EString& key, const EString& name, const EString& value)
{
    g_settings<EString>[{key, name}] = value;
}

bool RegistryUtils::GetRegistryValue(const EString& key, const EString& name, std::uint32_t& value)
{
    return GetSetting(key, name, value);
}
bool RegistryUtils::GetRegistryValue(const EString& key, const EString& name, EString& value)
{
    return GetSetting(key, name, value);
}
