// The viewer's streams in a compound file, for code that deals with the storages itself.
#pragma once

#include "addin/core/compound_file_win32.h"
#include "markup/streams/compound_streams.h"

/// A stream of "Contents" that is open for reading, with the storages that it depends on.
struct ContentsStream {
    ContentsStream(const EString& path, const EString& name);

    /// As a BlockSource does.
    std::size_t operator()(std::span<std::uint8_t> buffer) const;

    CComPtr<IStorage> root;
    CComPtr<IStorage> contents;
    CComPtr<IStream> stream; ///< Null when it could not be opened.
};

/// The root is transacted, and is committed only when everything has been written. The save lets it go
/// before the viewer hears of the save.
bool SaveIntoRootStorage(CComPtr<IStorage> root, const EString& path, EDocument& document);
