// The entry "OLE" of the viewer's document archive: a document's embedded items, and the sheet of each.
#pragma once

#include "platform/viewer/file_io.h"

class OleArchiveHandler final : public EArchiveHandler {
public:
    explicit OleArchiveHandler(EDocument& document) : m_document(document) {}

    bool Save(EFileArchive* source, EFileArchive& target) override;
    /// Replaces the document's items. It has none after a missing entry, which gives false, and after a
    /// damaged one, which raises CArchiveException.
    bool Load(EFileArchive& archive) override;
    std::uint64_t GetSize(EFileArchive& archive) const override;
    bool MatchesName(const EString& entry) const override;

private:
    EDocument& m_document;
};
