#include "markup/streams/stream_names.h"

#include "platform/reader/storage.h"

namespace {

constexpr const wchar_t* kExplodedMarkupStream = L"VantixMarkupExploded";
constexpr const wchar_t* kNoConfiguration = L"<none>";
constexpr int kLongestCompoundFileName = 31;

bool IsValidElementName(const EString& name, StorageForm form)
{
    return name.GetAsWide().find_first_of(L"\\/:!") == std::wstring::npos &&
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
