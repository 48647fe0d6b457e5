/*
 * Puts a generated document through several opens and a save in one viewer, and reports the first
 * promise it breaks. CheckDocument writes the files into a temporary folder and hands their paths
 * to CheckOpened, which works with a CheckingViewer made for that call. Scenes are compared as
 * text: Describe walks the segment tree, ComparableSceneText masks the names that may differ
 * between opens, and WhereTheyDiffer finds the first line that parts. The viewer takes over the
 * global g_hostContext for its lifetime, so two of them must not live at once.
 */
#include "tests/support/generated/document_checks.h"

#include "addin/core/graphics.h"
#include "addin/core/host_context.h"
#include "addin/core/segments.h"
#include "addin/core/thread_id.h"
#include "addin/import/display_list_importer.h"
#include "host/showing.h"
#include "markup/ole/extensions.h"
#include "markup/streams/markup_saver.h"
#include "standin/viewer/viewer.h"
#include "tests/support/folders.h"
#include "tests/support/scene_text.h"

#include <cctype>
#include <sstream>

#ifndef _WIN32
#include "tests/support/doubles/ole.h"
#endif

using namespace standin;

namespace {

/// Larger pictures of embedded objects would only cost time.
constexpr int kLongestPictureSide = 128;

// Details of none of the four kinds add nothing. Floats go out with the stream's default of six
// significant digits, so 0.12345678 and 0.12345699 both read 0.123457 and count as equal.
void AddGeometryDetails(std::ostream& out, const Geometry& geometry)
{
    if (const auto* surface = std::get_if<SurfaceDetails>(&geometry.details)) {
        out << (surface->facesAreStrips ? " strips" : " faces");
        for (const std::int32_t index : surface->faces)
            out << ' ' << index;
        out << " rows " << surface->rows << 'x' << surface->columns << " normals";
        for (const float value : surface->normals)
            out << ' ' << value;
        out << " parameters";
        for (const float value : surface->parameters)
            out << ' ' << value;
        for (const auto& [name, value] : surface->options)
            out << " [" << name << '=' << value << ']';
    } else if (const auto* ellipse = std::get_if<EllipseDetails>(&geometry.details)) {
        out << " from " << ellipse->start << " to " << ellipse->end;
    } else if (const auto* text = std::get_if<TextDetails>(&geometry.details)) {
        out << " \"" << text->text << "\" at " << text->angle;
    } else if (const auto* image = std::get_if<ImageDetails>(&geometry.details)) {
        out << " image " << image->name << ' ' << image->format << ' ' << image->width << 'x'
            << image->height;
    }
}

// An absent matrix leaves no trace, while an identity matrix prints its numbers, so a scene that
// gains or loses one compares as different.
void AddMatrix(std::ostream& out, const char* name, const std::optional<SceneMatrix>& matrix)
{
    if (!matrix)
        return;
    out << ' ' << name;
    for (const float value : *matrix)
        out << ' ' << value;
}

// Writes one line for the segment, one indented line for each geometry in it, and then its
// children, depth first. The path grows from the names on the way down, while model is the real
// path of the root, needed to recognise links that stay inside it.
void Describe(const SceneTree& tree, const Segment& segment, const std::string& path,
              const std::string& model, std::ostream& out)
{
    out << path;
    for (const auto& [name, value] : segment.options)
        out << " [" << name << '=' << value << ']';
    for (const auto& [attribute, texts] : segment.attributes) {
        for (const std::string& text : texts)
            out << " {" << kAttributeNames[static_cast<int>(attribute)] << ' ' << text << '}';
    }
    AddMatrix(out, "matrix", segment.matrix);
    AddMatrix(out, "texture matrix", segment.textureMatrix);
    for (const auto& [name, definition] : segment.textures)
        out << " texture " << name << '=' << definition;
    for (const float value : segment.clipRegion)
        out << " clip " << value;
    // An include whose key finds no segment is left out. With the model at /a/m1, a target /a/m1/x
    // reads <model>/x, which is the same for another open under another path; a target outside the
    // model keeps its full path.
    for (const SceneKey key : segment.includes) {
        if (const Segment* included = const_cast<SceneTree&>(tree).FindSegment(key)) {
            std::string target = SceneTree::PathOf(*included);
            if (target.starts_with(model))
                target = "<model>" + target.substr(model.size());
            out << " -> " << target;
        }
    }
    out << '\n';
    // The container's order sets the order of the lines, and the keys stay out of the text: the
    // same geometry under other keys gives the same lines, but in another order it counts as a
    // difference.
    for (const auto& [key, geometry] : segment.geometry) {
        out << "  " << kGeometryTypeNames[static_cast<int>(geometry.type)];
        for (const float coordinate : geometry.points)
            out << ' ' << coordinate;
        AddGeometryDetails(out, geometry);
        out << '\n';
    }
    for (const auto& [key, child] : segment.children)
        Describe(tree, *child, path + '/' + child->name, model, out);
}

// The cast matters here and below: the character functions are undefined for negative values other
// than EOF, and the bytes of UTF-8 text can be negative in a char.
bool IsHexDigit(char character) { return std::isxdigit(static_cast<unsigned char>(character)) != 0; }
bool IsDigit(char character) { return std::isdigit(static_cast<unsigned char>(character)) != 0; }

/// The 3D texts and the symbols of a process are numbered from its start, across documents.
std::string_view CountedName(std::string_view text)
{
    // The size test guards the index after it when the text ends with the name. "/symbol12" gives
    // "/symbol", while "/symbols" gives an empty view because no digit follows.
    for (const std::string_view name : {"/text3D", "/symbol"}) {
        if (text.starts_with(name) && text.size() > name.size() && IsDigit(text[name.size()]))
            return name;
    }
    return {};
}

/// Each picture of an embedded object gets a name of its own, "image-" and a GUID. A shared name that a
/// document found taken grows by "~" and a number, or, for a texture's image, by "-" and a long one.
std::string WithoutFreshNames(std::string_view text)
{
    // One pass from left to right, in which a branch that fits consumes its whole match.
    // "/symbol12/x~3-12345678" becomes "/symboln/x~n-n", while "-123" stays as it is, being
    // shorter than kLongNumber.
    constexpr std::string_view kImage = "image-";
    constexpr std::size_t kGuidLength = 36, kLongNumber = 8;
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto digitsFrom = [&](std::size_t start) {
            std::size_t end = start;
            while (end < text.size() && IsDigit(text[end]))
                ++end;
            return end - start;
        };
        // The length test must come before all_of, whose iterators would otherwise run past the
        // end. Taking the GUID in one piece keeps its own hyphens and digits away from the
        // branches below.
        if (text.substr(i).starts_with(kImage) && i + kImage.size() + kGuidLength <= text.size() &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + kImage.size()),
                        text.begin() + static_cast<std::ptrdiff_t>(i + kImage.size() + kGuidLength),
                        [](char c) { return IsHexDigit(c) || c == '-'; })) {
            result += "image-*";
            i += kImage.size() + kGuidLength;
        } else if (const std::string_view counted = CountedName(text.substr(i)); !counted.empty()) {
            result += counted;
            result += 'n';
            i += counted.size() + digitsFrom(i + counted.size());
        } else if (text[i] == '~' && digitsFrom(i + 1) > 0) {
            result += "~n";
            i += 1 + digitsFrom(i + 1);
        } else if (text[i] == '-' && digitsFrom(i + 1) >= kLongNumber) {
            // A printed float does not get here: with six significant digits, no run of eight
            // digits can follow its minus sign.
            result += "-n";
            i += 1 + digitsFrom(i + 1);
        } else {
            result += text[i++];
        }
    }
    return result;
}

/// The line where two texts part, with a little of what follows on each side.
std::string WhereTheyDiffer(const std::string& expected, const std::string& actual)
{
    std::istringstream left(expected), right(actual);
    std::string leftLine, rightLine;
    // Both streams are read in each round, so the line numbers stay in step, and the shorter text
    // shows as "(nothing)". Callers pass texts that are unequal; if no line differs, what is left
    // is a line end after the last one.
    for (int number = 1;; ++number) {
        const bool hasLeft = static_cast<bool>(std::getline(left, leftLine));
        const bool hasRight = static_cast<bool>(std::getline(right, rightLine));
        if (!hasLeft && !hasRight)
            return "the texts differ only in their line ends";
        if (!hasLeft || !hasRight || leftLine != rightLine) {
            return "line " + std::to_string(number) + ":\n  expected " + (hasLeft ? leftLine : "(nothing)") +
                   "\n  found    " + (hasRight ? rightLine : "(nothing)");
        }
    }
}

// The keys under displayLists decide, a drawing before an assembly; with neither, or with no
// displayLists, it is a part. A description that is not a JSON object makes value throw, which
// CheckDocument reports as a write fault.
std::string Extension(const nlohmann::json& description)
{
    const nlohmann::json lists = description.value("displayLists", nlohmann::json::object());
    if (lists.contains("drawingData"))
        return ".qrxdrw";
    return lists.contains("assemblyData") ? ".qrxasm" : ".qrxprt";
}

// Each message brings its own leading line break, so the result can follow a sentence directly and
// is empty when there are no messages.
std::string MessagesText(const std::vector<Message>& messages)
{
    std::string text;
    for (const Message& message : messages)
        text += "\n  " + message.caption.GetAsUTF8() + ": " + message.text.GetAsUTF8();
    return text;
}

/// The viewer with the add-in in it, with textures and model-based definition on, as a person who wants to
/// see everything would set it.
class CheckingViewer final : public Viewer {
public:
    CheckingViewer() : Viewer(CurrentThreadId())
    {
        // A plain global, so a second viewer would take it over from the first, and the destructor
        // of either would clear it for both.
        g_hostContext = &context;
        GetExtensionList().AddExtension(std::make_unique<OleAppExtension>());
        options = {.textureMode = TextureMode::On, .symbolFile = {.useDefault = true}, .mbdEnabled = true};
#ifndef _WIN32
        g_longestRenderedSide = kLongestPictureSide;
#endif
    }
    CheckingViewer(const CheckingViewer&) = delete;
    CheckingViewer& operator=(const CheckingViewer&) = delete;
    ~CheckingViewer()
    {
        // The add-ins are released while g_hostContext still points at the context; cleared first,
        // it would be null during their release.
        ReleaseAddIns();
        g_hostContext = nullptr;
    }

    /// The document, or the fault of its import.
    std::variant<Document*, DocumentFault> Open(const EString& path)
    {
        // What an earlier open left here would otherwise be blamed on this one. Earlier documents
        // are not closed, so the opens of one check share the viewer and its tree.
        messages.clear();
        tree.lateChanges.clear();
        Document& document = NewDocument(path);
        ShowEmptyDocument(*this, document, nullptr);
        const bool imported = DisplayListImporter().Import(ImportRequest{EFile(path)}, document, nullptr);
        if (imported)
            ShowImportedDocument(*this, document);
        if (!imported)
            return DocumentFault{"open" + FirstMessage(), "the import failed" + MessagesText(messages)};
        // From here the first fault found is the one returned: a document that leaves a segment
        // open and also shows a message is reported for the segment.
        if (thread.kit.OpenSegmentCount() != 0)
            return DocumentFault{"open segment", "the import left a segment open"};
        if (!tree.lateChanges.empty()) {
            // The first late change stands for the rest. Its attribute and setting name the check,
            // while the segment and the two values go into the detail, so a smaller document with
            // the same kind of fault still has the same check.
            const LateChange& change = tree.lateChanges.front();
            return DocumentFault{"late change " +
                                     std::string(kAttributeNames[static_cast<int>(change.attribute)]) + ' ' +
                                     change.setting,
                                 change.segment + ": " + change.setting + " went from " + change.before +
                                     " to " + change.after + " under geometry drawn with it"};
        }
        // An import can succeed and still have shown a message, which counts as a fault too.
        if (!messages.empty())
            return DocumentFault{"message" + FirstMessage(), "the import showed" + MessagesText(messages)};
        return &document;
    }

    // Part of a check's name, so faults with different messages count as different ones. The
    // caption is left out.
    std::string FirstMessage() const
    {
        return messages.empty() ? std::string() : ": " + messages.front().text.GetAsUTF8();
    }

    std::string ModelText(const Document& document)
    {
        return ComparableSceneText(tree, tree.GetSegment(document.model.key));
    }
};

void AddReview(const Document& document)
{
    // The scopes end in reverse order at the closing brace, the review before the model. The
    // author's name takes four bytes for three letters in UTF-8, so text beyond ASCII goes through
    // the save as well.
    const SegmentScope model(document.model.key);
    const SegmentScope review("Reviews/review1");
    SegSetOption("author", "Zoë");
    Graphics().InsertMarker({1, 2, 3});
}

/// The neighbour is opened between the two opens of the document. What it makes of itself is its own
/// check's business; here it only must not change the document's scene.
std::optional<DocumentFault> CheckOpened(CheckingViewer& viewer, const EString& path,
                                         const std::optional<EString>& neighbour)
{
    auto first = viewer.Open(path);
    if (auto* fault = std::get_if<DocumentFault>(&first))
        return *fault;
    // Kept as text, so nothing that happens to the tree later can change what the second open is
    // compared with.
    const std::string scene = viewer.ModelText(*std::get<Document*>(first));

    if (neighbour)
        viewer.Open(*neighbour);
    auto second = viewer.Open(path);
    // The prefix keeps a fault of the second open apart from the same fault in the first, such as
    // "second open segment" from "open segment".
    if (auto* fault = std::get_if<DocumentFault>(&second))
        return DocumentFault{"second " + fault->check, fault->detail};
    Document& document = *std::get<Document*>(second);
    if (const std::string again = viewer.ModelText(document); again != scene) {
        return DocumentFault{"second open", std::string(neighbour ? "after another document, a" : "a") +
                                                " second open gave another scene, at " +
                                                WhereTheyDiffer(scene, again)};
    }

    // The review goes in after the two opens have been compared, since it changes the scene. From
    // here on the reviewed text is the measure, both for the save and for the reopening.
    AddReview(document);
    const std::string reviewed = viewer.ModelText(document);
    // So that a failed save is explained by its own messages alone.
    viewer.messages.clear();
    const bool saved = MarkupSaver().Save(EFile(path), document);
    if (!saved)
        return DocumentFault{"save", "the save of a review failed" + MessagesText(viewer.messages)};
    if (viewer.thread.kit.OpenSegmentCount() != 0)
        return DocumentFault{"save open segment", "the save left a segment open"};
    if (const std::string after = viewer.ModelText(document); after != reviewed)
        return DocumentFault{"saved scene",
                             "the save changed the scene, at " + WhereTheyDiffer(reviewed, after)};

    // The save went to the same path, so this open reads its result. It must match the reviewed
    // scene and not the first one, or the review was lost.
    auto third = viewer.Open(path);
    if (auto* fault = std::get_if<DocumentFault>(&third))
        return DocumentFault{"reopen " + fault->check, fault->detail};
    if (const std::string reopened = viewer.ModelText(*std::get<Document*>(third)); reopened != reviewed)
        return DocumentFault{"reopen", "after the save the document opened into another scene than the one "
                                       "saved, at " +
                                           WhereTheyDiffer(reviewed, reopened)};
    return std::nullopt;
}

} // namespace

std::string ComparableSceneText(const SceneTree& tree, const Segment& model)
{
    std::ostringstream out;
    const std::string path = SceneTree::PathOf(model);
    Describe(tree, model, ".", path, out);
    // Texture definitions name segments below their own model.
    std::string text = out.str();
    // The search resumes at the start of the inserted text, so it ends only for a path that does
    // not occur within "<model>".
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at))
        text.replace(at, path.size(), "<model>");
    // Masking comes last: done earlier, it could alter a "~2" within the model's own path, and the
    // search above would no longer find it.
    return WithoutFreshNames(text);
}

std::optional<DocumentFault> CheckDocument(const GeneratedDocument& document,
                                           const GeneratedDocument* neighbour)
{
    // Shared by the calls of one process and removed when it ends. The file names repeat, so a
    // later document of the same type takes the place of an earlier one, and calls must not
    // overlap.
    static const TemporaryFolder folder;
    const auto write = [&](const GeneratedDocument& written, const std::string& name) {
        const EString path = folder.PathOf(name + Extension(written.description));
        standin::WriteDocument(path, written.form, standin::StreamsOfDescription(written.description.dump()));
        return path;
    };
    EString path;
    std::optional<EString> neighbourPath;
    // Writing has a try block of its own, so that a description that cannot be written is not
    // mistaken for a fault of the import.
    try {
        path = write(document, "generated");
        if (neighbour)
            neighbourPath = write(*neighbour, "neighbour");
    } catch (const std::exception& error) {
        return DocumentFault{"write", std::string("the document could not be written: ") + error.what()};
    }
    // New for each call, so no document or message of an earlier check is left in it. It stands
    // outside the try blocks, so an exception from its constructor reaches the caller.
    CheckingViewer viewer;
    try {
        return CheckOpened(viewer, path, neighbourPath);
    } catch (const std::exception& error) {
        return DocumentFault{"exception", error.what()};
    }
}
