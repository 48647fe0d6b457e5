// A disk without links and access rights, with room for everything.
#include "markup/streams/scratch_file.h"
#include "safeguards/real_path.h"
#include "standin/foundation/succession.h"

std::filesystem::path RealPath(const std::filesystem::path& path) { return path; }

bool standin::Supersede(const std::filesystem::path& old, const std::filesystem::path& successor)
{
    std::error_code error;
    std::filesystem::rename(successor, old, error);
    return !error;
}

bool CanWriteCopyBeside(const EString& /*document*/) { return true; }
