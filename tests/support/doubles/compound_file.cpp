// Without structured storage, no file is a compound file.
#include "standin/reader/compound_file.h"

std::unique_ptr<standin::Container> standin::OpenCompoundContainer(const EString& /*path*/)
{
    return nullptr;
}
std::optional<CByteArray> standin::MakeCompoundFile(const Streams& /*streams*/) { return std::nullopt; }
