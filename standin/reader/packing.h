// Makes documents, for the host and for tests.
#pragma once

#include "platform/foundation/estring.h"
#include "standin/reader/container.h"

namespace standin {

enum class StorageForm { Compound, Zip };

constexpr const char* kDisplayListsStream = "Contents/DisplayLists";

/// The streams that a description stands for. Its display lists are taken as they are, unread.
/// Raises DecodingError for any other fault in it.
Streams StreamsOfDescription(std::string_view description);

/// The bytes of a document of that form; nothing where a stream's name or size does not fit it.
std::optional<CByteArray> PackedDocument(StorageForm form, const Streams& streams);

/// Raises CFileException when the file cannot be made.
void WriteDocument(const EString& path, StorageForm form, const Streams& streams);

} // namespace standin
