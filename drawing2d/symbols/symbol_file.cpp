#include "drawing2d/symbols/symbol_file.h"

#include "addin/core/host_context.h"
#include "addin/core/module_file.h"
#include "addin/core/paths.h"
#include "addin/core/resources.h"
#include "addin/core/scope_exit.h"
#include "drawing2d/symbols/system_services.h"
#include "platform/utilities/message_box.h"
#include "platform/utilities/network.h"
#include "platform/viewer/options.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using FileContents = std::optional<std::string>;

FileContents ReadLocalFile(const EString& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(ToFileSystemPath(path), error);
    if (error)
        return std::nullopt;

    std::string contents(size, '\0');
    if (!std::ifstream(ToFileSystemPath(path), std::ios::binary).read(contents.data(), std::ssize(contents)))
        return std::nullopt;
    return contents;
}

WindowHandle OwnerWindow()
{
    ThreadHostObject* host = GetThreadHostObject(CurrentThreadId());
    return host ? host->GetParentWindow() : nullptr;
}

FileContents ReadRemoteFile(const EString& address)
{
    const EString copy = MakeTempFileName("SYM");
    // A download that fails may leave a part of the file behind.
    const ScopeExit removeCopy([file = ToFileSystemPath(copy)] {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    });
    if (copy.IsEmpty() || !NetUtils::DownloadFile(OwnerWindow(), copy, address))
        return std::nullopt;
    return ReadLocalFile(copy);
}

// A yes also changes the viewer's option.
bool OfferDefaultLibrary(const EString& question)
{
    if (VantixMessageBox(question, MessageFlags::YesNoQuestion, MessageCaption::SymbolLibrary, nullptr) !=
        MessageAnswer::Yes)
        return false;
    VantixOptions::GetOptions().symbolFile.useDefault = true;
    return true;
}

// The path becomes the last one that was tried.
FileContents OpenSymbolFile(EString& path)
{
    path = GetSymbolFilePath();
    if (FileContents contents = NetUtils::IsFileLocal(path) ? ReadLocalFile(path) : ReadRemoteFile(path))
        return contents;

    if (!OfferDefaultLibrary(LoadText(StringId::AskDefaultForMissingSymbols, LoadEString(" (%s)", path))))
        return std::nullopt;
    path = GetSymbolFilePath();
    FileContents contents = ReadLocalFile(path);
    if (!contents)
        ShowSystemErrorBox(OwnerWindow(), LoadText(StringId::SymbolLibraryMissing, path), "Lumeno");
    return contents;
}

} // namespace

EString GetSymbolFilePath()
{
    const SymbolFileOption& option = VantixOptions::GetOptions().symbolFile;
    return option.useDefault || option.path.IsEmpty() ? FolderOf(ModuleFilePath()) + "GTOL.SYM" : option.path;
}

bool LoadSymbolLibrary(SymbolLibrary& library, bool& valid)
{
    const FileContents contents = OpenSymbolFile(library.path);
    valid = !contents || library.Read(*contents);
    return contents.has_value();
}

namespace {

// False when the file could not be read, or held invalid lines and the user declined the default library.
bool LoadAcceptedLibrary(SymbolLibrary& library)
{
    bool valid = true;
    const bool loaded = LoadSymbolLibrary(library, valid);
    if (valid)
        return loaded;
    return OfferDefaultLibrary(LoadText(StringId::AskDefaultForInvalidSymbols, library.path)) &&
           LoadSymbolLibrary(library, valid);
}

} // namespace

bool EnsureSymbolLibrary()
{
    SymbolLibrary& library = GetSymbolLibrary();
    if (GetSymbolFilePath() == library.acceptedPath && !library.symbolsByKey.empty())
        return true;

    const bool accepted = LoadAcceptedLibrary(library);
    // A refused file has emptied and refilled the library, or left that of another path: the next import asks
    // again.
    library.acceptedPath = accepted ? library.path : EString();
    return accepted;
}
