#include "markup/streams/stream_names.h"

#include "platform/reader/storage.h"

namespace {

constexpr const wchar_t* kExplodedMarkupStream = L"VantixMarkupExploded";
constexpr const wchar_t* kNoConfiguration = L"<none>";
constexpr int kLongestCompoundFileName = 31;

// A compound file's name ends at a NUL, and a zip entry's is UTF-8, in which an unpaired surrogate becomes
// U+FFFD. A name that either would change could be taken for another configuration's, in both forms alike.
bool IsCarriedWhole(const EString& name)
{
    return name.GetAsWide().find(L'\0') == std::wstring::npos && EString(name.GetAsUTF8()) == name;
}

bool IsValidElementName(const EString& name, StorageForm form)
{
    return name.GetAsWide().find_first_of(L"\\/:!") == std::wstring::npos && IsCarriedWhole(name) &&
           (form == StorageForm::Zip || name.GetLength() <= kLongestCompoundFileName);
}

} // namespace

StorageForm StorageFormOf(const EString& path)
{
    return ZipStorage::isZipFile(path.GetAsWide()) ? StorageForm::Zip : StorageForm::CompoundFile;
}

std::vector<EString> MarkupStreamNames(const HoopsModel& model, StorageForm form)
{
    const EString own =
        (model.IsExploded() ? kExplodedMarkupStream : kMarkupStream) + model.configurationName;
    // Nothing is lost without it: the plain stream holds the same, and loading falls back to that.
    if (model.configurationName.CompareNoCase(kNoConfiguration) == 0 || !IsValidElementName(own, form))
        return {kMarkupStream};
    return {kMarkupStream, own};
}
