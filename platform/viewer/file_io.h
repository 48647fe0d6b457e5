// The side of a viewer document that deals with the file it comes from.
#pragma once

#include <cstdint>
#include <memory>

class EDocument;
class EFileArchive;
class EString;

enum class StampState { Current = 0, Stale = 4 };

/// How the watermark about refreshed tables and properties is to be put up.
enum class WatermarkState { Toggle = 0, ShowNow = 2, Shown = 3, AfterRead = 4 };

struct CVantixDocBase {
    WatermarkState watermarkState = WatermarkState::AfterRead;
    StampState stampState = StampState::Current;
};

/// Writes and reads one entry of the archive in which the viewer saves a document.
class EArchiveHandler {
public:
    virtual ~EArchiveHandler() = default;

    /// `source` is the archive that the document was opened from, or null.
    virtual bool Save(EFileArchive* source, EFileArchive& target) = 0;
    virtual bool Load(EFileArchive& archive) = 0;
    virtual std::uint64_t GetSize(EFileArchive& archive) const = 0;
    virtual bool MatchesName(const EString& entry) const = 0;
};

class EFileIO_Doc {
public:
    virtual CVantixDocBase& DocBase() = 0;
    /// Null for a document that was not opened from an archive.
    virtual EFileArchive* GetArchive() = 0;

protected:
    ~EFileIO_Doc() = default;
};

class EI_FileIO_Doc : public EFileIO_Doc {
public:
    /// Null for a document that has no file side.
    static EI_FileIO_Doc* Get(EDocument& document);

    virtual void AddArchiveHandler(std::shared_ptr<EArchiveHandler> handler) = 0;

protected:
    ~EI_FileIO_Doc() = default;
};
