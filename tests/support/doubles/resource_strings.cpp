// The satellite module's texts, read from their source.
#include "platform/foundation/format.h"
#include "tests/support/folders.h"

#include <fstream>
#include <map>

namespace {

std::map<int, std::string> ReadStringTable()
{
    std::map<int, std::string> table;
    std::ifstream source(ProjectFile("resources/strings.rc").GetAsUTF8());
    for (std::string line; std::getline(source, line);) {
        // A line without a quotation mark, such as a heading or a blank line, defines no text.
        const std::size_t opening = line.find('"');
        if (opening == std::string::npos)
            continue;
        std::string text = line.substr(opening + 1, line.rfind('"') - opening - 1);
        // The source spells a line break as a backslash and an n, and the table holds a real one.
        for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
            text.replace(at, 2, "\n");
        table[EString(line).GetAsInt()] = text;
    }
    return table;
}

} // namespace

EString LoadResourceString(int id, ModuleHandle /*module*/)
{
    // The file is read once, at the first call. An id that it does not define gives an empty text.
    static const std::map<int, std::string> table = ReadStringTable();
    return table.contains(id) ? table.at(id) : "";
}
