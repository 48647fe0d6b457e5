// The console host's command line.
#include "host/commands.h"

#include <iostream>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

enum ExitStatus { kDone = 0, kFailed = 1, kWrongUsage = 2 };

// The option keeps a reference to the path and fills it during the parse, so the path must live as
// long as the command.
CLI::Option* AddPath(CLI::App& command, const std::string& name, EString& path, const std::string& help)
{
    const auto store = [&path](const std::string& text) { path = text; };
    return command.add_option_function<std::string>(name, store, help)->type_name("PATH");
}

std::string WithUsage(const CLI::App* app, const CLI::Error& error)
{
    return std::string("Error: ") + error.what() + "\n\n" + app->help();
}

/// Reads the command line, and runs the command that it names.
class CommandLine {
public:
    // The options refer to the fields and the callbacks hold this, so the object has to stay where
    // it was built.
    CommandLine()
    {
        m_app.allow_windows_style_options(false); // A path may begin with a slash.
        // Exactly one command is taken, which is why the commands can share the fields for the
        // file and the output.
        m_app.require_subcommand(1);
        m_app.failure_message(WithUsage);
        AddOpen();
        AddPreview();
        AddSave();
        AddPack();
    }

    // The parse also runs the command, through its callback. CLI11 takes the arguments from the
    // back of the vector, hence the reversed order.
    ExitStatus Run(std::vector<std::string> argumentsLastFirst)
    {
        try {
            m_app.parse(argumentsLastFirst);
        } catch (const CLI::ParseError& error) {
            // Prints the message or the help. A request for help counts as 0 and so as done,
            // anything else as wrong usage. Errors of the command itself are of other types and go
            // on to wmain.
            return m_app.exit(error) == 0 ? kDone : kWrongUsage;
        }
        return m_succeeded ? kDone : kFailed;
    }

private:
    void AddOpen()
    {
        CLI::App& open = *m_app.add_subcommand("open", "Import a document and print its scene");
        AddPath(open, "FILE", m_file, "A part, an assembly or a drawing")->required();
        open.add_flag("--json", m_open.json, "Print all of the scene, as JSON");
        open.add_option_function<std::string>(
            "--options", [this](const std::string& text) { m_open.options = text; },
            "The open-options string");
        open.add_flag("--mbd", m_open.mbd, "Load model-based definition data");
        open.add_flag("--textures", m_open.textures, "Load textures");
        AddPath(open, "--symbols", m_open.symbols, "The symbol library, a file or an http address");
        open.add_flag("--yes", m_open.answerYes, "Answer questions with Yes");
        // The only callback that stores a result. The other commands throw when they fail, so for
        // them the field stays true.
        open.callback([this] { m_succeeded = Open(m_file, m_open); });
    }

    void AddPreview()
    {
        CLI::App& preview = *m_app.add_subcommand("preview", "Write a document's preview image");
        AddPath(preview, "FILE", m_file, "The document")->required();
        AddPath(preview, "OUT", m_output, "The PNG file to write")->required();
        preview.callback([this] { Preview(m_file, m_output); });
    }

    void AddSave()
    {
        CLI::App& save =
            *m_app.add_subcommand("save", "Change a document's markup and stamps, and save them");
        AddPath(save, "FILE", m_file, "The document")->required();
        // Each --remove takes one path, so in "save --remove a part" the last word is still the
        // FILE. For more segments the option is repeated.
        save.add_option("--remove", m_changes.removed, "A segment to remove, from the model segment")
            ->type_name("PATH")
            ->allow_extra_args(false);
        AddPath(save, "--add", m_changes.added, "A JSON list of segments to merge into the model segment");
        save.callback([this] { Save(m_file, m_changes); });
    }

    void AddPack()
    {
        CLI::App& pack = *m_app.add_subcommand("pack", "Make a document from a description");
        AddPath(pack, "DESCRIPTION", m_file, "See docs/document-format.md")->required();
        AddPath(pack, "OUT", m_output, "The document to write")->required();
        pack.add_flag("--zip", m_zip, "Write a zip file, not a compound file");
        pack.callback([this] { Pack(m_file, m_output, m_zip); });
    }

    CLI::App m_app{"A console viewer for the VantixQXDisplayLists add-in.", "host"};
    EString m_file;
    EString m_output;
    OpenSettings m_open;
    SceneChanges m_changes;
    bool m_zip = false;
    bool m_succeeded = true;
};

// UTF-8 with plain line feeds, whether it goes to a terminal, a pipe or a file.
void PrepareOutput()
{
    SetConsoleOutputCP(CP_UTF8);
    // In text mode each line feed would be written as a carriage return and a line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Has to come before the first output. From here on std::cout keeps its own buffer, which the
    // commands flush.
    std::ios::sync_with_stdio(false);
}

} // namespace

// Takes wide arguments, so names outside the system's code page survive, and hands them on as
// UTF-8.
int wmain(int count, wchar_t** arguments)
{
    PrepareOutput();
    try {
        std::vector<std::string> lastFirst;
        // Leaves out the program's own name at 0: "host open a --json" becomes "--json", "a",
        // "open".
        for (int i = count - 1; i > 0; --i)
            lastFirst.push_back(EString(arguments[i]).GetAsUTF8());
        return CommandLine().Run(std::move(lastFirst));
    } catch (const std::exception& error) {
        std::cerr << "Error: " << error.what() << '\n';
        return kFailed;
    }
}
