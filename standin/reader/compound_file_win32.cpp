/*
 * Reads and makes compound files through the system's structured storage. A path is split at its
 * slashes; all names but the last are storages opened one inside the other, and the last is the
 * stream. When reading, something missing gives an empty result, while other failures raise an
 * exception. New files are written to a temporary file and read back as bytes.
 */
#include "standin/reader/compound_file.h"

#include "platform/classlib/com_ptr_win32.h"
#include "platform/foundation/temp_file.h"
#include "safeguards/compound_file_check.h"
#include "standin/foundation/disk.h"

#include <algorithm>
#include <span>

#include <ole2.h>
#include <shlwapi.h>

namespace standin {
namespace {

// The system opens elements inside a compound file only with exclusive sharing.
constexpr DWORD kRead = STGM_READ | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kWrite = STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

/// From the root inwards. An element is usable only while all of its parents live.
using StorageChain = std::vector<CComPtr<IStorage>>;

[[noreturn]] void Damaged() { throw CFileException("the compound file is damaged"); }

// Tells what is absent from what is broken: a missing or impossible name gives false, and any
// other failure raises.
bool Found(HRESULT result)
{
    if (FAILED(result) && result != STG_E_FILENOTFOUND && result != STG_E_INVALIDNAME)
        Damaged();
    return SUCCEEDED(result);
}

std::vector<std::wstring> NamesIn(const EString& path)
{
    // Starts with one name, so even an empty path gives one and callers can split off the last.
    // "Contents/DisplayLists" gives two.
    std::vector<std::wstring> names(1);
    for (const wchar_t character : path.GetAsWide()) {
        if (character == L'/')
            names.emplace_back();
        else
            names.back() += character;
    }
    return names;
}

class CompoundFile final : public Container {
public:
    explicit CompoundFile(CComPtr<IStorage> root) : m_root(std::move(root)) {}

    bool HasStorage(const std::string& path) override { return !Descend(NamesIn(path)).empty(); }

    std::vector<std::string> RootStorageNames() override
    {
        CComPtr<IEnumSTATSTG> elements;
        if (FAILED(m_root->EnumElements(0, nullptr, 0, elements.Receive())))
            Damaged();
        std::vector<std::string> names;
        for (STATSTG element{}; elements->Next(1, &element, nullptr) == S_OK;) {
            // The system allocates each name and leaves it to the caller to free, also for the
            // elements that are skipped.
            const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> name(element.pwcsName, CoTaskMemFree);
            if (name && element.type == STGTY_STORAGE)
                names.push_back(EString(name.get()).GetAsUTF8());
        }
        return names;
    }

    std::optional<CByteArray> ReadStream(const std::string& path) override
    {
        const std::vector<std::wstring> names = NamesIn(path);
        const StorageChain chain = Descend(std::span(names).first(names.size() - 1));
        CComPtr<IStream> stream;
        if (chain.empty() ||
            !Found(chain.back()->OpenStream(names.back().c_str(), nullptr, kRead, 0, stream.Receive())))
            return std::nullopt;

        ULARGE_INTEGER size{};
        if (FAILED(IStream_Size(stream, &size)))
            Damaged();
        // Tested before the memory is allocated. The limit of 512 MiB also means that LowPart
        // below holds the whole size.
        if (size.QuadPart > kMostStreamBytes)
            throw StreamTooLargeError();
        CByteArray bytes(size.QuadPart);
        if (!bytes.empty() && FAILED(IStream_Read(stream, bytes.data(), size.LowPart)))
            Damaged();
        return bytes;
    }

private:
    /// Empty when one of the storages is missing.
    StorageChain Descend(std::span<const std::wstring> names) const
    {
        // The root is always in the chain, so an empty chain can only mean a missing storage. For
        // a stream directly in the root, the chain is the root alone.
        StorageChain chain{m_root};
        for (const std::wstring& name : names) {
            CComPtr<IStorage> child;
            if (!Found(chain.back()->OpenStorage(name.c_str(), nullptr, kRead, nullptr, 0, child.Receive())))
                return {};
            chain.push_back(std::move(child));
        }
        return chain;
    }

    CComPtr<IStorage> m_root;
};

bool AddStream(const CComPtr<IStorage>& root, const std::string& path, const CByteArray& bytes)
{
    const std::vector<std::wstring> names = NamesIn(path);
    StorageChain chain{root};
    for (const std::wstring& name : std::span(names).first(names.size() - 1)) {
        CComPtr<IStorage> child;
        // Opened if an earlier stream already made it, else created, so that "A/x" and "A/y" end
        // up in the same storage. Both fail when the name is already taken by a stream, and then
        // the file cannot be made.
        if (FAILED(chain.back()->OpenStorage(name.c_str(), nullptr, kWrite, nullptr, 0, child.Receive())) &&
            FAILED(chain.back()->CreateStorage(name.c_str(), kWrite, 0, 0, child.Receive())))
            return false;
        chain.push_back(std::move(child));
    }
    CComPtr<IStream> stream;
    // An empty stream is still created, only nothing is written to it.
    return SUCCEEDED(chain.back()->CreateStream(names.back().c_str(), kWrite, 0, 0, stream.Receive())) &&
           (bytes.empty() ||
            SUCCEEDED(IStream_Write(stream, bytes.data(), static_cast<ULONG>(bytes.size()))));
}

bool WriteCompoundFile(const wchar_t* file, const Streams& streams)
{
    CComPtr<IStorage> root;
    const auto add = [&](const auto& stream) { return AddStream(root, stream.first, stream.second); };
    // The order matters: add uses the root that StgCreateDocfile fills in, and the commit comes
    // only after every stream was added. The first failure stops the rest.
    return SUCCEEDED(StgCreateDocfile(file, kWrite | STGM_CREATE, 0, root.Receive())) &&
           std::ranges::all_of(streams, add) && SUCCEEDED(root->Commit(STGC_DEFAULT));
}

} // namespace

std::unique_ptr<Container> OpenCompoundContainer(const EString& path)
{
    CComPtr<IStorage> root;
    // The check runs before the system opens the file; failing either gives null.
    if (!IsSoundCompoundFile(path.GetAsWide()) ||
        FAILED(StgOpenStorage(path.GetAsWide().c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr,
                              0, root.Receive())))
        return nullptr;
    return std::make_unique<CompoundFile>(std::move(root));
}

// On disk: a compound file that grows in memory can take stray bytes of the heap into its unused parts.
std::optional<CByteArray> MakeCompoundFile(const Streams& streams)
{
    const ETempFile temporary("tmp");
    const EString& path = temporary.GetPathAndFile();
    // WriteCompoundFile lets go of its root on return, so the file is no longer held exclusively
    // when it is read back.
    return WriteCompoundFile(path.GetAsWide().c_str(), streams) ? ReadWholeFile(path) : std::nullopt;
}

} // namespace standin
