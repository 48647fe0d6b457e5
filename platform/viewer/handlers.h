// What an add-in gives the viewer: itself, its importers and its savers.
//
// The operations called Reserved mean something to the viewer alone; each says what a handler answers.
#pragma once

#include "platform/foundation/file.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class EBitmap;
class EDocument;

struct ImportRequest {
    EFile file;
    EString options;
};

class ImportProgress {
public:
    virtual void SetProgress(float fraction) = 0;
    virtual int Finish() = 0;

protected:
    ~ImportProgress() = default;
};

class FileImporter {
public:
    virtual ~FileImporter() = default;

    virtual EString GetName() const = 0;
    virtual EFileFilter GetFileFilter() const = 0;
    virtual bool Reserved1() const { return true; }
    virtual bool Reserved2() const { return false; }
    virtual bool CanImport(const ImportRequest& request) const = 0;
    /// The progress object may be null.
    virtual bool Import(const ImportRequest& request, EDocument& document, ImportProgress* progress) = 0;
    virtual bool GetPreview(const ImportRequest& /*request*/, EBitmap& /*preview*/) { return false; }
    virtual bool Reserved3() const { return false; }
    virtual bool Reserved4() const { return false; }
    virtual bool Reserved5() const { return false; }
};

class FileSaver {
public:
    virtual ~FileSaver() = default;

    virtual EFileFilter GetFileFilter() const = 0;
    virtual bool Reserved1() const { return false; }
    virtual bool CanSave(const EFile& file) const = 0;
    virtual bool Save(const EFile& file, EDocument& document) = 0;
};

class HandlerRegistry {
public:
    virtual void AddImporter(std::unique_ptr<FileImporter> importer) = 0;
    virtual void AddSaver(std::unique_ptr<FileSaver> saver) = 0;

protected:
    ~HandlerRegistry() = default;
};

class AddIn {
public:
    /// Deletes the add-in, in the module that made it.
    virtual void Destroy() = 0;
    virtual int Reserved1() { return 0; }
    virtual int Reserved2() { return 0; }
    virtual void Reserved3() {}
    virtual void RegisterHandlers(HandlerRegistry* registry) = 0;

protected:
    virtual ~AddIn() = default;
};

// Two further interfaces that the viewer expects of an add-in.
template <int Number>
class AddInCompanion {
public:
    virtual int Reserved() { return 0; }

protected:
    ~AddInCompanion() = default;
};

/// The values that an add-in describes to the viewer, with a slot for each and one to spare.
class AddInValueTable {
public:
    struct Description {
        std::uint16_t id;
        std::uint16_t type;
        std::uint16_t flags;
    };
    static constexpr Description kEnd = {0xFFFF, 0, 0};

    /// The list closes with kEnd.
    explicit AddInValueTable(std::span<const Description> descriptions) : m_slots(descriptions.size()) {}

private:
    struct Slot {
        std::uint16_t type = 0;
        std::unique_ptr<std::uint8_t[]> buffer; ///< For the types that are arrays.
    };

    std::vector<Slot> m_slots;
};
