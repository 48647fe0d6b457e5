/*
 * Gives tests their paths and files: fixed ones in the project and throwaway ones in a folder that
 * lives as long as its TemporaryFolder object. Paths pass through TextOf, which makes them UTF-8
 * text with the platform's separators.
 */
#include "tests/support/folders.h"

#include "standin/foundation/disk.h"

#include <random>

namespace fs = std::filesystem;

namespace {

// Takes the path by value because make_preferred changes it in place. The bytes are copied one by
// one, as a u8string does not convert to a std::string.
EString TextOf(fs::path path)
{
    const std::u8string text = path.make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

EString ProjectFile(std::string_view relativePath)
{
    return TextOf(fs::absolute(standin::DiskPath(PROJECT_FOLDER) / relativePath));
}

TemporaryFolder::TemporaryFolder()
    : m_path(fs::temp_directory_path() / ("vantix" + std::to_string(std::random_device()())))
{
    fs::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

EString TemporaryFolder::Path() const { return TextOf(m_path); }
EString TemporaryFolder::PathOf(const EString& name) const
{
    return TextOf(m_path / standin::DiskPath(name));
}

EString TemporaryFolder::Write(const EString& name, const CByteArray& bytes) const
{
    EString path = PathOf(name);
    // The name may contain folders, such as "a/b.txt", and these are made first.
    fs::create_directories(standin::DiskPath(path).parent_path());
    if (!standin::ReplaceWholeFile(path, bytes))
        throw std::runtime_error("cannot write " + path.GetAsUTF8());
    return path;
}

EString TemporaryFolder::Write(const EString& name, std::string_view text) const
{
    return Write(name, Bytes(text));
}

// Takes the characters as they are, with no terminating zero.
CByteArray Bytes(std::string_view text) { return {text.begin(), text.end()}; }
