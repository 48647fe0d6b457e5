#include "tests/support/damaged_zip.h"

#include "standin/foundation/disk.h"

#include <algorithm>

#include <gtest/gtest.h>

void DamageZipEntry(const EString& path, std::string_view name)
{
    // The entry's local header: its fixed part ends with the lengths of the name and of the extra field,
    // which the packed data follows.
    constexpr std::size_t kHeaderSize = 30;
    constexpr std::size_t kExtraLength = 28;
    CByteArray file = standin::ReadWholeFile(path).value();
    const auto found = std::ranges::search(file, name).begin();
    ASSERT_NE(found, file.end()) << name;
    const std::size_t header = static_cast<std::size_t>(found - file.begin()) - kHeaderSize;
    const std::size_t extra = file[header + kExtraLength] | (file[header + kExtraLength + 1] << 8);
    file[header + kHeaderSize + name.size() + extra + 1] ^= 0xFF;
    standin::ReplaceWholeFile(path, file);
}
