#include "model3d/structure/component_names.h"

#include "addin/core/paths.h"
#include "addin/core/resources.h"
#include "addin/core/segments.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace {

constexpr wchar_t kInstanceMark[] = L"-";
constexpr wchar_t kOwnerMark[] = L"^";

/// From a file's name to the name that it has after all replacements.
using FinalFileNames = std::map<EString, EString>;

const EString& FinalName(const FinalFileNames& names, const EString& name)
{
    const auto found = names.find(name);
    return found == names.end() ? name : found->second;
}

// A new name is subject to the replacements that follow its own, so they are resolved from the last.
FinalFileNames ResolveReplacements(std::span<const ReplacedFile> replacedFiles)
{
    FinalFileNames names;
    for (const ReplacedFile& file : std::views::reverse(replacedFiles))
        names.insert_or_assign(file.oldName, FinalName(names, file.newName));
    return names;
}

/// A component that has not been given a name of its own is named after its file.
EString WithFileName(const EString& name, const ComponentRecord& record, const FinalFileNames& finalNames)
{
    const int instance = name.ReverseFind(kInstanceMark);
    if (instance < 0 || name.Left(instance).CompareNoCase(record.baseName) != 0)
        return name;
    const EString file = FinalName(finalNames, FileNameOf(record.filePath).MakeLower());
    return file.IsEmpty() ? name : FileTitleOf(file) + name.Mid(instance);
}

/// "Copy of Gear^Gearbox-1" becomes "Gear-1".
EString WithoutPrefixAndOwner(const EString& name)
{
    EString trimmed = TrimCopyPrefix(name);
    const int firstDash = name.Find(kInstanceMark);
    if (firstDash < 0)
        return trimmed;
    if (trimmed.IsEmpty())
        return "[ " + name.Left(firstDash) + " ]" + name.Mid(firstDash);

    // The instance number is put back only where it was cut off together with the owner.
    const int owner = name.Find(kOwnerMark);
    const int instance = owner < 0 ? -1 : name.Find(kInstanceMark, owner);
    return instance < 0 ? trimmed : trimmed + name.Mid(instance);
}

/// Cuts the configuration off the name.
EString TakeConfiguration(EString& name)
{
    const int mark = name.ReverseFind(CString(1, kConfigurationMark));
    if (mark < 0)
        return {};
    EString configuration = name.Mid(mark + 1);
    name = name.Left(mark);
    return configuration;
}

/// "Part-1" becomes "Part<1>".
void BracketInstanceNumber(EString& name)
{
    if (const int instance = name.ReverseFind(kInstanceMark); instance >= 0) {
        name.SetAt(instance, L'<');
        name += ">";
    }
}

void SetNameOptions(const ComponentNode& node, bool showConfiguration, const FinalFileNames& finalNames)
{
    const ComponentRecord& record = *node.record;
    const EString name = WithFileName(node.name, record, finalNames);

    EString displayName = record.trimName ? WithoutPrefixAndOwner(name) : name;
    const EString configuration = TakeConfiguration(displayName);
    BracketInstanceNumber(displayName);
    if (showConfiguration && !configuration.IsEmpty())
        displayName += " (" + configuration + ")";

    SegSetOption("name", name);
    SegSetOption("display name", displayName);
    SegSetOption("ComponentDescription", record.description);
    SegSetOption("refconfigname", configuration);
    SegSetOption("mbd_comp_name", record.path);
}

void NameChildren(const ComponentNode& node, bool showConfigurations, const FinalFileNames& finalNames)
{
    for (const auto& child : node.children) {
        const SegmentScope segment(child->SegmentName());
        NameChildren(*child, showConfigurations, finalNames);
        SetNameOptions(*child, showConfigurations, finalNames);
    }
}

// As it is stored: the "%d" of a pattern is not to be filled in.
EString TextOr(StringId id, const char* fallback)
{
    const EString text = LoadResourceString(static_cast<int>(id), g_resourceModule);
    return text.IsEmpty() ? fallback : text;
}

bool StartsWithNoCase(const EString& text, const EString& start)
{
    return text.Left(start.GetLength()).CompareNoCase(start) == 0;
}

/// How much of the name matches a pattern such as "Copy (%d) of"; 0 when its start does not.
int NumberedPrefixLength(const EString& name, const EString& pattern)
{
    const EString placeholder = "%d";
    const int numberStart = pattern.Find(placeholder);
    if (numberStart < 0 || !StartsWithNoCase(name, pattern.Left(numberStart)))
        return 0;

    const EString ending = pattern.Mid(numberStart + placeholder.GetLength());
    const int numberEnd = name.Find(ending, numberStart);
    if (numberEnd < 0)
        return 0;
    const EString number = name.Mid(numberStart, numberEnd - numberStart);
    const auto isDigit = [](wchar_t character) { return character >= L'0' && character <= L'9'; };
    return std::ranges::all_of(number.GetAsWide(), isDigit) ? numberEnd + ending.GetLength() : 0;
}

int CopyPrefixLength(const EString& name)
{
    const EString plain = TextOr(StringId::CopyOf, "Copy of");
    return StartsWithNoCase(name, plain)
               ? plain.GetLength()
               : NumberedPrefixLength(name, TextOr(StringId::NumberedCopyOf, "Copy (%d) of"));
}

} // namespace

void AssignComponentNames(const ComponentNode& root, bool showConfigurations,
                          std::span<const ReplacedFile> replacedFiles)
{
    NameChildren(root, showConfigurations, ResolveReplacements(replacedFiles));
}

EString TrimCopyPrefix(const EString& name)
{
    const CString& text = name.GetAsWide();
    const std::size_t start = text.find_first_not_of(L" \t\r\n\v\f", CopyPrefixLength(name));
    return start == CString::npos ? CString() : text.substr(start, text.find(kOwnerMark, start) - start);
}
