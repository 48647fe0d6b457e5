/*
 * Presents a document, zip or compound, as storages and streams that are opened one at a time.
 * Opening storages builds up a path, and a stream is looked up at the end of it. Closed written
 * streams gather in memory, where later reads find them first, and reach the disk in saveStorage,
 * merged with the container's own content. The manager keeps one open object for each path it is
 * given and lends out plain pointers to it.
 */
#include "platform/reader/storage.h"

#include "standin/foundation/disk.h"
#include "standin/reader/compound_file.h"
#include "standin/reader/zip_file.h"

#include <algorithm>

namespace standin {
namespace {

// Goes by the file's first bytes and not by its extension. A damaged zip file gives null just like
// an unreadable one, so isOpen covers both.
std::unique_ptr<Container> OpenContainer(const CString& path)
{
    if (!ZipStorage::isZipFile(path))
        return OpenCompoundContainer(path);
    try {
        std::optional<CByteArray> file = ReadWholeFile(path);
        return file ? std::make_unique<ZipFile>(std::move(*file)) : nullptr;
    } catch (const CFileException&) {
        return nullptr;
    }
}

class Storage final : public suFileStorage {
public:
    explicit Storage(const CString& path) : m_path(path), m_container(OpenContainer(path)) {}

    bool isOpen() const override { return m_container != nullptr; }

    bool openItem(Access access, const CString& name, Item item, int /*flags*/) override
    {
        // Happens before the checks, so even a refused call closes the current stream and, if it
        // was being written, keeps its bytes.
        closeStream();
        // A slash separates the parts of a path here, so a name that holds one could reach into
        // another storage.
        if (!m_container || name.empty() || name.find(L'/') != CString::npos ||
            (access == Access::Write && !m_container->IsWritable()))
            return false;

        const std::string path =
            (m_storages.empty() ? "" : m_storages.back() + '/') + EString(name).GetAsUTF8();
        return item == Item::Storage ? OpenStorage(access, path) : OpenStream(access, path);
    }

    void closeStream() override
    {
        // Closing is what makes written bytes count: Detach takes them out of the memory file, and
        // a later stream of the same path replaces them.
        if (m_stream && m_stream->access == Access::Write)
            m_written[m_stream->path] = m_stream->file.Detach();
        m_stream.reset();
    }

    void closeStorage() override
    {
        closeStream();
        if (!m_storages.empty())
            m_storages.pop_back();
    }

    // The current stream is closed first so that its bytes are part of the save. The written
    // streams are kept afterwards, and a second save includes them again.
    bool saveStorage(int /*mode*/, int /*compression*/) override
    {
        closeStream();
        const std::optional<CByteArray> file = m_container ? m_container->FileWith(m_written) : std::nullopt;
        return file && ReplaceWholeFile(m_path, *file);
    }

    CArchive& getArchive() override
    {
        if (!m_stream)
            throw CFileException("no stream is open");
        return m_stream->archive;
    }

    // Gives 0 both for an empty stream and for no stream; getArchive tells the two apart by
    // raising.
    std::uint64_t getUncompressedStreamSize() const override
    {
        return m_stream ? m_stream->file.GetLength() : 0;
    }

    int loadDLVersion() override
    {
        constexpr std::string_view kPrefix = "_DL_VERSION_";
        int version = 0;
        for (const std::string& name :
             m_container ? m_container->RootStorageNames() : std::vector<std::string>()) {
            // The highest version wins: with _DL_VERSION_9000 and _DL_VERSION_12000 at the root,
            // the result is 12000. With no such name it is 0.
            if (name.starts_with(kPrefix))
                version = std::max(version, EString(name.substr(kPrefix.size())).GetAsInt());
        }
        return version;
    }

    // Goes back to the root, so that the next openItem starts a fresh path.
    void prepareContext() override
    {
        closeStream();
        m_storages.clear();
    }

    // The cast settles the address: whoever gets the void pointer must turn it back into
    // suFileStorage*, not into another class.
    void* getContext() override { return static_cast<suFileStorage*>(this); }

private:
    struct Stream {
        Access access;
        std::string path;
        CMemFile file;
        // Refers to the file above, so it must be declared after it, and a Stream must stay where
        // it was made.
        CArchive archive{file};
    };

    bool OpenStorage(Access access, const std::string& path)
    {
        // Storages have no record of their own among the written streams; one exists as soon as a
        // stream's path runs through it. The added slash keeps "AB/x" from counting as inside "A".
        const auto isInside = [&](const auto& stream) { return stream.first.starts_with(path + '/'); };
        if (access == Access::Read && !m_container->HasStorage(path) &&
            std::ranges::none_of(m_written, isInside))
            return false;
        m_storages.push_back(path);
        return true;
    }

    bool OpenStream(Access access, const std::string& path)
    {
        // Writing starts from no bytes, so it replaces an existing stream instead of adding to it.
        std::optional<CByteArray> bytes = CByteArray();
        if (access == Access::Read)
            bytes = m_written.contains(path) ? m_written.at(path) : m_container->ReadStream(path);
        if (bytes)
            m_stream.reset(new Stream{access, path, CMemFile(std::move(*bytes))});
        return bytes.has_value();
    }

    CString m_path;
    std::unique_ptr<Container> m_container;
    // Full paths, the innermost last: after opening A and then B, it holds "A" and "A/B".
    std::vector<std::string> m_storages;
    std::unique_ptr<Stream> m_stream;
    Streams m_written;
};

class StorageManager final : public QXDLSTGOpenManger {
public:
    suFileStorage* open(const CString& path) override
    {
        // A failed opening is not remembered, so the next call tries the file again.
        if (!m_storages.contains(path)) {
            if (std::unique_ptr<suFileStorage> storage = suFileStorage::createStorage(path);
                storage->isOpen())
                m_storages.emplace(path, std::move(storage));
        }
        return GetFile(path);
    }

    suFileStorage* GetFile(const CString& path) override
    {
        return m_storages.contains(path) ? m_storages.at(path).get() : nullptr;
    }

    // Destroys the storage, and with it any written streams that were not saved; pointers from
    // open no longer hold.
    void close(const CString& path) override { m_storages.erase(path); }
    void closeall() override { m_storages.clear(); }

private:
    std::map<CString, std::unique_ptr<suFileStorage>> m_storages;
};

} // namespace
} // namespace standin

std::unique_ptr<suFileStorage> suFileStorage::createStorage(const CString& path)
{
    return std::make_unique<standin::Storage>(path);
}

bool ZipStorage::isZipFile(const CString& path)
{
    // Four bytes are enough, as they are the whole signature that StartsLikeZipFile compares.
    const std::optional<CByteArray> start = standin::ReadWholeFile(path, 4);
    return start && standin::StartsLikeZipFile(*start);
}

QXDLSTGOpenManger& QXDLSTGOpenManger::Get()
{
    static standin::StorageManager manager;
    return manager;
}

// Ends every pointer that the manager has lent out, so no storage from it may be in use when this
// object goes.
CZipStorageNodesBoosterCleaner_c::~CZipStorageNodesBoosterCleaner_c() { QXDLSTGOpenManger::Get().closeall(); }
