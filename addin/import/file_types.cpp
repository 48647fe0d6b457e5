/*
 * Decides whether a file is one of the product's documents, from the extension where that settles
 * it and otherwise from the content. For the two shared extensions, MayBeOurs first rules out
 * foreign files by their raw bytes, and only then is the definition stream looked for. The
 * signature check and the mark search read on in one open stream, so the bytes taken by the first
 * are handed to the second.
 */
#include "addin/import/file_types.h"

#include "addin/core/paths.h"
#include "addin/import/contents_probe.h"
#include "markup/streams/stream_names.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr std::string_view kOwnExtensions[] = {"qrxprt", "qrxasm", "qrxdrw", "prtdot", "asmdot",
                                               "drwdot", "drw",    "qrxlfp", "lfp"};
constexpr std::string_view kForeignSignature = "#UGC";
constexpr std::string_view kForeignAssemblyMarks[] = {"Solid Edge", "SolidEdge"};

std::string ReadUpTo(std::istream& file, std::size_t count)
{
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    // A file shorter than the count leaves padding zeros, which are cut off here.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool MayBeOurs(const EString& path, bool isAssembly)
{
    std::ifstream file(ToFileSystemPath(path), std::ios::binary);
    if (!file)
        return false;
    const std::string start = ReadUpTo(file, kForeignSignature.size());
    return start != kForeignSignature && !(isAssembly && HasForeignAssemblyMark(file, start));
}

} // namespace

// In blocks, because one "line" of a binary file can be all of it.
bool HasForeignAssemblyMark(std::istream& file, std::string window)
{
    constexpr std::size_t kBlockSize = 65536;
    // Carried over so that a mark split between two blocks is still found. It may not be less than
    // the longest mark minus one: "Solid Edge" has 10 characters and needs 9.
    constexpr std::size_t kOverlap = 16;
    while (file) {
        window.erase(0, window.size() - std::min(window.size(), kOverlap));
        window += ReadUpTo(file, kBlockSize);
        if (std::ranges::any_of(kForeignAssemblyMarks,
                                [&](auto mark) { return window.find(mark) != window.npos; }))
            return true;
    }
    return false;
}

bool IsCadDocumentFile(const EFile& file)
{
    const std::string extension = file.GetExtension().MakeLower().GetAsUTF8();
    if (extension != "prt" && extension != "asm")
        return std::ranges::count(kOwnExtensions, extension) > 0;
    const EString& path = file.GetPathAndFile();
    return MayBeOurs(path, extension == "asm") && ContentsStreamSize(path, "Definition").has_value();
}

bool HasVantixStream(const EFile& file)
{
    // An empty stream counts as none.
    return ContentsStreamSize(file.GetPathAndFile(), kModelStream).value_or(0) > 0;
}
