// Takes paths apart. Both kinds of slash separate folders.
#pragma once

#include "platform/foundation/estring.h"

#include <filesystem>

/// The path up to and including its last separator; empty when it has none.
EString FolderOf(const EString& path);
/// The rest of the path.
EString FileNameOf(const EString& path);
/// The file name without its extension.
EString FileTitleOf(const EString& path);

/// With a drive and a separator, or on a server's share. Any other path is found from the current folder.
bool IsAbsolutePath(const EString& path);

/// The same path, whatever the locale.
std::filesystem::path ToFileSystemPath(const EString& path);

enum class DocumentType { Unknown = 0, Part = 1, Assembly = 2, Drawing = 3 };

/// By the extension alone, whatever its case.
DocumentType GetDocumentType(const EString& path);
