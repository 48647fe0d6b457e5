// A document's container, seen as streams with paths such as "Contents/DisplayLists".
#pragma once

#include "platform/classlib/collections.h"
#include "platform/classlib/exceptions.h"

#include <map>
#include <optional>

namespace standin {

/// A stream is read into memory as a whole, so there is a limit to what it may claim.
constexpr std::uint64_t kMostStreamBytes = std::uint64_t{512} << 20;

class StreamTooLargeError : public CFileException {
public:
    StreamTooLargeError() : CFileException("a stream is too large") {}
};

using Streams = std::map<std::string, CByteArray>;

/// What is there but damaged raises CFileException.
class Container {
public:
    virtual ~Container() = default;

    virtual bool HasStorage(const std::string& path) = 0;
    virtual std::vector<std::string> RootStorageNames() = 0;
    virtual std::optional<CByteArray> ReadStream(const std::string& path) = 0;

    virtual bool IsWritable() const { return false; }
    /// The whole file as it would be with these streams added or replaced.
    virtual std::optional<CByteArray> FileWith(const Streams& /*streams*/) const { return std::nullopt; }
};

} // namespace standin
