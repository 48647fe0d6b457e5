#include "addin/core/paths.h"

#include <algorithm>

namespace {

int FileNameStart(const EString& path) { return std::max(path.ReverseFind("\\"), path.ReverseFind("/")) + 1; }

} // namespace

EString FolderOf(const EString& path) { return path.Left(FileNameStart(path)); }
EString FileNameOf(const EString& path) { return path.Mid(FileNameStart(path)); }

EString FileTitleOf(const EString& path)
{
    const EString name = FileNameOf(path);
    const int dot = name.ReverseFind(".");
    return dot < 0 ? name : name.Left(dot);
}

std::filesystem::path ToFileSystemPath(const EString& path)
{
    const std::string text = path.GetAsUTF8();
    return std::u8string(text.begin(), text.end());
}

DocumentType GetDocumentType(const EString& path)
{
    constexpr std::pair<std::string_view, DocumentType> kExtensions[] = {
        {".qrxprt", DocumentType::Part},
        {".qrxasm", DocumentType::Assembly},
        {".qrxdrw", DocumentType::Drawing},
    };
    for (const auto& [extension, type] : kExtensions) {
        if (path.Right(static_cast<int>(extension.size())).CompareNoCase(extension) == 0)
            return type;
    }
    return DocumentType::Unknown;
}
