// The compound files are those that a test has declared, and none of them can be written to.
#include "markup/streams/compound_streams.h"

#include "tests/support/doubles/compound_files.h"

#include <algorithm>
#include <memory>

std::map<EString, std::map<EString, CByteArray>> g_compoundFiles;

const CByteArray* FindCompoundStream(const EString& path, const EString& name)
{
    const auto file = g_compoundFiles.find(path);
    if (file == g_compoundFiles.end())
        return nullptr;
    const auto stream = file->second.find(name);
    return stream == file->second.end() ? nullptr : &stream->second;
}

BlockSource OpenCompoundStream(const EString& path, const EString& name)
{
    const CByteArray* stream = FindCompoundStream(path, name);
    if (!stream)
        return nullptr;
    // A copy, as the file is open while the source lives, and a test may change the declared one.
    auto rest = std::make_shared<CByteArray>(*stream);
    auto read = std::make_shared<std::size_t>(0);
    return [rest, read](std::span<std::uint8_t> buffer) {
        const std::size_t count = std::min(buffer.size(), rest->size() - *read);
        std::copy_n(rest->begin() + static_cast<std::ptrdiff_t>(*read), count, buffer.begin());
        *read += count;
        return count;
    };
}

bool SaveIntoCompoundFile(const EString& /*path*/, EDocument& /*document*/) { return false; }
