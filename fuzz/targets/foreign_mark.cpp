// The bytes of an "asm" file that may come from another CAD system, wherever the blocks cut them.
#include "addin/import/file_types.h"

#include "fuzz/support/target.h"

#include <sstream>

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte puts the rest where a cut falls into it: up to 127 bytes into the file, across the four
    // bytes that are read first, or up to 128 bytes before the end of the first block, which follows them.
    // The zeros in front of it hold no mark.
    constexpr std::size_t kFirstBlockEnd = 4 + 65536;
    if (size == 0)
        return 0;
    const std::string_view rest = TextOf(data + 1, size - 1);
    std::string bytes(data[0] < 128 ? data[0] : kFirstBlockEnd - (data[0] - 127), '\0');
    bytes += rest;

    std::istringstream file(bytes);
    std::string start(4, '\0');
    file.read(start.data(), 4);
    start.resize(static_cast<std::size_t>(file.gcount()));

    const bool marked = rest.find("Solid Edge") != rest.npos || rest.find("SolidEdge") != rest.npos;
    Expect(HasForeignAssemblyMark(file, start) == marked,
           marked ? "a mark was missed" : "a mark was imagined");
    return 0;
}
