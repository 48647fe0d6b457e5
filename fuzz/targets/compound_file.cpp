// The check that a compound file has to pass before structured storage may open it.
#include "fuzz/support/target.h"
#include "safeguards/compound_file_check.h"

#include <sstream>

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream file{std::string(TextOf(data, size))};
    IsSoundCompoundFile(file);
    return 0;
}
