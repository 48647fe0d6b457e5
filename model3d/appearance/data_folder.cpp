/*
 * Derives folder paths from text alone, without asking the disk whether they exist.
 */
#include "model3d/appearance/data_folder.h"

#include "addin/core/paths.h"

namespace {

EString FallbackAbove(EString path, int levels)
{
    while (levels-- > 0)
        path = ParentFolder(path);
    return path + "\\qrxcad\\DATA";
}

} // namespace

EString ParentFolder(const EString& path)
{
    const int length = FolderOf(path).GetLength();
    return length == 0 ? path : path.Left(length - 1);
}

EString ServerFolder(const EString& commandLine)
{
    // An unclosed quote leaves the whole line as the program, and so does a line without quotes.
    const int closingQuote = commandLine.Left(1) == "\"" ? commandLine.Find("\"", 1) : -1;
    const EString program = closingQuote < 0 ? commandLine : commandLine.Mid(1, closingQuote - 1);
    // A slash separates no folders here: it begins an argument, as in "X.exe /automation".
    const int backslash = program.ReverseFind("\\");
    return backslash < 0 ? program : program.Left(backslash);
}

std::vector<EString> DataFolderCandidates(const EString& installFolder, const EString& viewerExecutable)
{
    // The viewer's path ends in a file name, which uses up one of its four levels. From C:\A\B\C
    // two levels give C:\A\qrxcad\DATA.
    if (installFolder.IsEmpty())
        return {FallbackAbove(viewerExecutable, 4)};
    return {installFolder + "\\Data", FallbackAbove(installFolder, 2)};
}
