#include "markup/streams/scratch_file.h"

#include "addin/core/paths.h"
#include "markup/streams/disk_room.h"
#include "markup/streams/save_refusal.h"
#include "safeguards/real_path.h"

#include <filesystem>
#include <memory>
#include <vector>

#include <windows.h>

namespace {

constexpr const wchar_t* kMark = L".VantixQXDisplayLists-save";
// The longest name that file systems take, in UTF-16 units on Windows and in bytes of UTF-8 under Wine.
constexpr std::size_t kLongestName = 255;
constexpr DWORD kAttributesKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

Handle Open(const EString& path, DWORD access, DWORD share, DWORD disposition, DWORD flags = 0)
{
    const HANDLE file =
        CreateFileW(path.GetAsWide().c_str(), access, share, nullptr, disposition, flags, nullptr);
    return {file == INVALID_HANDLE_VALUE ? nullptr : file, CloseHandle};
}

// Empty when the document's rights cannot be read.
std::vector<std::byte> AccessRightsOf(const EString& path)
{
    DWORD size = 0;
    GetFileSecurityW(path.GetAsWide().c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<std::byte> rights(size);
    if (size == 0 ||
        !GetFileSecurityW(path.GetAsWide().c_str(), DACL_SECURITY_INFORMATION, rights.data(), size, &size))
        rights.clear();
    return rights;
}

// The contents on the disk, and the creation time that the document had, which a replace may not carry.
bool FlushWithCreationTime(const EString& path, const EString& document)
{
    const Handle from = Open(document, FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    const Handle file = Open(path, GENERIC_WRITE, 0, OPEN_EXISTING);
    FILETIME created{};
    return from && file && GetFileTime(from.get(), &created, nullptr, nullptr) &&
           SetFileTime(file.get(), &created, nullptr, nullptr) && FlushFileBuffers(file.get());
}

bool PassOnAttributes(const EString& from, const EString& to)
{
    const DWORD attributes = GetFileAttributesW(from.GetAsWide().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesW(to.GetAsWide().c_str(), (attributes & kAttributesKept) | FILE_ATTRIBUTE_NORMAL);
}

// A name that one file system or another cannot take, which Wine reports as a file that is not there.
bool IsTooLong(const EString& path, DWORD error)
{
    const EString name = FileNameOf(path);
    return (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
            error == ERROR_FILENAME_EXCED_RANGE) &&
           (name.GetAsWide().size() > kLongestName || name.GetAsUTF8().size() > kLongestName);
}

// Writes one byte at the end of the size, which takes no more room where the file system can have holes, and
// cuts the file back to the length. Setting the length alone would not meet a limit on the size of files
// under Wine.
bool GrowsTo(HANDLE file, std::uint64_t size, std::uint64_t length)
{
    const auto moveTo = [&](std::uint64_t position) {
        return SetFilePointerEx(file, {.QuadPart = static_cast<LONGLONG>(position)}, nullptr, FILE_BEGIN);
    };
    constexpr char kLast = 0;
    DWORD written = 0;
    const bool grew =
        size > length && moveTo(size - 1) && WriteFile(file, &kLast, 1, &written, nullptr) && written == 1;
    return moveTo(length) && SetEndOfFile(file) && grew;
}

SaveRefusal ReplaceRefusal(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return SaveRefusal::InUse;
    case ERROR_ACCESS_DENIED:
        return SaveRefusal::FileNotWritable;
    default:
        return SaveRefusal::Failed;
    }
}

} // namespace

ScratchFile::ScratchFile(const EString& document) : m_document(document), m_path(document + kMark) {}

ScratchFile::~ScratchFile()
{
    // It may have taken the attributes of a document that cannot be removed.
    if (m_exists) {
        SetFileAttributesW(m_path.GetAsWide().c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(m_path.GetAsWide().c_str());
    }
}

bool ScratchFile::RemoveLeftOver() const
{
    // Without sharing, so that a copy that another save is writing is not taken from it.
    if (Open(m_path, DELETE, 0, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE))
        return true;
    const DWORD error = GetLastError();
    return (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) ||
           RefuseSave(SaveRefusal::InUse);
}

ScratchFile::Made ScratchFile::Make()
{
    if (!Open(m_path, GENERIC_WRITE, 0, CREATE_NEW)) {
        const DWORD error = GetLastError();
        if (IsTooLong(m_path, error))
            return Made::NameTooLong;
        switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_FILE_EXISTS: // One that an earlier save left, and that cannot be removed.
            return Made::FolderTakesNone;
        case ERROR_DISK_FULL:
            RefuseSave(SaveRefusal::NoRoom);
            return Made::Failed;
        default:
            return Made::Failed;
        }
    }
    m_exists = true;
    return Made::Yes;
}

bool ScratchFile::HasRightsOfDocument() const
{
    const std::vector<std::byte> rights = AccessRightsOf(m_document);
    return !rights.empty() && rights == AccessRightsOf(m_path);
}

bool ScratchFile::CanGrowTo(std::uint64_t size) const
{
    const Handle file = Open(m_path, GENERIC_WRITE, 0, OPEN_EXISTING);
    return file && GrowsTo(file.get(), size, 0);
}

bool ScratchFile::PutInPlace()
{
    if (!FlushWithCreationTime(m_path, m_document) || !PassOnAttributes(m_document, m_path))
        return false;
    // Asked first: a file that others hold so that it may not be removed cannot be replaced either.
    if (!Open(m_document, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING))
        return RefuseSave(ReplaceRefusal(GetLastError()));
    // Not ReplaceFileW: Wine's moves the document aside first and the copy in after it, so that a save killed
    // in between leaves no document under its name. A rename is one step, and the copy carries the rest.
    if (!MoveFileExW(m_path.GetAsWide().c_str(), m_document.GetAsWide().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return RefuseSave(ReplaceRefusal(GetLastError()));
    m_exists = false;
    return true;
}

bool DocumentCanGrowTo(const EString& document, std::uint64_t size)
{
    // Others may go on reading it, but no one may change it meanwhile.
    const Handle file = Open(document, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    if (!file)
        return RefuseSave(ReplaceRefusal(GetLastError()));
    LARGE_INTEGER length{};
    FILETIME changed{};
    if (!GetFileSizeEx(file.get(), &length) || !GetFileTime(file.get(), nullptr, nullptr, &changed))
        return false;
    const bool grew = GrowsTo(file.get(), size, static_cast<std::uint64_t>(length.QuadPart));
    SetFileTime(file.get(), nullptr, nullptr, &changed);
    return grew || RefuseSave(SaveRefusal::NoRoomInPlace);
}

bool FilesMayGrowTo(std::uint64_t size)
{
    const std::wstring folder = TemporaryFolder();
    std::wstring name(MAX_PATH + 1, L'\0');
    if (folder.empty() || GetTempFileNameW(folder.c_str(), L"vx", 0, name.data()) == 0)
        return false;
    const Handle file =
        Open(EString(name.c_str()), GENERIC_WRITE, 0, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE);
    if (!file) {
        DeleteFileW(name.c_str());
        return false;
    }
    return GrowsTo(file.get(), size, 0);
}

bool HasOtherLinks(const EString& path)
{
    const Handle file = Open(path, FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    BY_HANDLE_FILE_INFORMATION information{};
    return file && GetFileInformationByHandle(file.get(), &information) && information.nNumberOfLinks > 1;
}

bool CanWriteCopyBeside(const EString& document)
{
    const EString file = RealPath(document.GetAsWide()).native();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file.GetAsWide(), error);
    const DWORD attributes = GetFileAttributesW(file.GetAsWide().c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return RefuseSave(SaveRefusal::FileNotWritable);
    ScratchFile trial(file);
    if (error || !trial.RemoveLeftOver())
        return false;
    if (trial.Make() == ScratchFile::Made::FolderTakesNone)
        return RefuseSave(SaveRefusal::FolderNotWritable);
    return HasRoom(FolderOf(file), RoomForCommit(size, 0), SaveRefusal::NoRoom);
}
