#include "platform/foundation/temp_file.h"

#include "platform/classlib/exceptions.h"
#include "platform/foundation/format.h"
#include "standin/foundation/disk.h"

#include <fstream>
#include <random>

namespace {

EString CreateTemporaryFile(const EString& extension)
{
    std::random_device random;
    const EString name = LoadEString("vantix-%08x%08x.%s", random(), random(), extension);

    std::error_code error;
    const auto path = std::filesystem::temp_directory_path(error) / standin::DiskPath(name);
    if (error || !std::ofstream(path))
        throw CFileException("no temporary file can be made");
    return standin::PathText(path);
}

} // namespace

ETempFile::ETempFile(const EString& extension) : EFile(CreateTemporaryFile(extension)) {}

ETempFile::~ETempFile()
{
    std::error_code ignored;
    std::filesystem::remove(standin::DiskPath(GetPathAndFile()), ignored);
}
