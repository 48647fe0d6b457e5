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

bool IsAbsolutePath(const EString& path)
{
    const std::wstring& text = path.GetAsWide();
    const auto isSeparator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    const auto isLetter = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); };
    if (text.size() >= 3 && isLetter(text[0]) && text[1] == L':' && isSeparator(text[2]))
        return true;
    return text.size() >= 3 && isSeparator(text[0]) && isSeparator(text[1]) && !isSeparator(text[2]);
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
