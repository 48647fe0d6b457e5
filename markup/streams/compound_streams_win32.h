// The viewer's streams in a compound file, for code that deals with the storages itself.
#pragma once

#include "addin/core/compound_file_win32.h"
#include "markup/streams/compound_streams.h"

#include <cstdint>
#include <functional>

/// A stream of "Contents" that is open for reading, with the storages that it depends on.
struct ContentsStream {
    ContentsStream(const EString& path, const EString& name);

    /// As a BlockSource does.
    std::size_t operator()(std::span<std::uint8_t> buffer) const;

    CComPtr<IStorage> root;
    CComPtr<IStorage> contents;
    CComPtr<IStream> stream; ///< Null when it could not be opened.
};

/// What becomes of a root storage once the viewer's streams are written into it.
struct RootCommit {
    /// Told the bytes of the new streams before they are written into the storage; false stops the save
    /// there.
    std::function<bool(std::uint64_t newBytes)> mayGrow;
    /// Told the bytes that the streams took, before the root is committed; false stops the save there.
    std::function<bool(std::uint64_t newBytes)> hasRoom;
    /// Runs when the root has been committed and let go, before the viewer hears of the save; false fails
    /// the save.
    std::function<bool()> place;
};

/// The root is transacted, and is committed only when everything has been written. The save lets it go
/// before the viewer hears of the save.
bool SaveIntoRootStorage(CComPtr<IStorage> root, EDocument& document, const RootCommit& steps = {});
