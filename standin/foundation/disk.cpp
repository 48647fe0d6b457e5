#include "standin/foundation/disk.h"

#include "safeguards/real_path.h"
#include "standin/foundation/succession.h"

#include <algorithm>
#include <fstream>

namespace standin {
namespace {

namespace fs = std::filesystem;

bool WriteNewFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return file.good();
}

// The file's own name with the stand-in's mark, so that no one else's file is taken for it, and so that the
// next replace of the same file removes what one that was killed left.
fs::path NameBeside(const fs::path& target)
{
    return fs::path(target).replace_filename(target.filename().native() +
                                             fs::path(".standin-replace").native());
}

} // namespace

fs::path DiskPath(const EString& path)
{
    std::string text = path.GetAsUTF8();
    std::ranges::replace(text, '\\', static_cast<char>(fs::path::preferred_separator));
    return std::u8string(text.begin(), text.end());
}

EString PathText(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<CByteArray> ReadWholeFile(const EString& path, std::uintmax_t most)
{
    std::error_code error;
    if (!fs::is_regular_file(DiskPath(path), error))
        return std::nullopt;
    std::ifstream file(DiskPath(path), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;

    CByteArray bytes(std::min(static_cast<std::uintmax_t>(size), most));
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()),
                            static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const EString& path, std::span<const std::uint8_t> bytes)
{
    return WriteNewFile(DiskPath(path), bytes);
}

bool ReplaceWholeFile(const EString& path, std::span<const std::uint8_t> bytes)
{
    std::error_code error;
    const fs::path target = RealPath(DiskPath(path));
    const fs::file_status old = fs::status(DiskPath(path), error);
    if (fs::exists(old) && (old.permissions() & fs::perms::owner_write) == fs::perms::none)
        return false;

    const fs::path fresh = NameBeside(target);
    fs::remove(fresh, error);
    if (WriteNewFile(fresh, bytes) && Supersede(target, fresh))
        return true;
    fs::remove(fresh, error);
    return false;
}

} // namespace standin
