// A viewer imports document after document into one process. Whatever one import leaves in the module, the
// next document's scene, and what the module puts into the viewer beside it, are as in a fresh viewer.
#include "host/scene_json.h"
#include "host/session_win32.h"
#include "host/viewer_json.h"
#include "platform/utilities/system.h"
#include "standin/foundation/disk.h"
#include "standin/reader/packing.h"
#include "standin/viewer/tables_win32.h"
#include "tests/support/damaged_zip.h"
#include "tests/support/folders.h"

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using standin::StorageForm;

/// How a document is made from a sample's description.
enum class Making {
    Compound,
    Zip,
    Retextured, ///< The compound file, with the picture of one texture swapped for another that has its name.
    Annotated,  ///< A drawing whose first view has notes behind the sheet, and a symbol before any text.
    Restyled,   ///< The annotated drawing, with other dashes under the names of two line styles.
    RestyledZipDamaged,    ///< The restyled drawing as a zip file whose tables and model stamps fail their
                           ///< checks.
    Truncated,             ///< The compound file cut off in the middle. It and those below fail to import.
    Damaged,               ///< The zip file with its middle overwritten.
    ThrowsHalfWay,         ///< A drawing that raises an exception on its second sheet.
    RestyledThrowsHalfWay, ///< The restyled drawing, raising the same exception.
};

struct Document {
    const char* sample;
    Making making;
};

constexpr Document kImported[] = {
    {"bracket.qrxprt", Making::Compound}, {"bracket.qrxprt", Making::Zip},
    {"gearbox.qrxasm", Making::Compound}, {"gearbox.qrxasm", Making::Zip},
    {"plate.qrxdrw", Making::Compound},   {"plate.qrxdrw", Making::Zip},
};

/// All but the first fail to import.
constexpr Document kOthers[] = {
    {"bracket.qrxprt", Making::Retextured},
    {"plate.qrxdrw", Making::Truncated},
    {"gearbox.qrxasm", Making::Damaged},
    {"plate.qrxdrw", Making::ThrowsHalfWay},
};

constexpr const char* kMakingNames[] = {
    "compound",  "zip",     "retextured", "annotated",        "restyled", "restyled_damaged_zip",
    "truncated", "damaged", "throwing",   "restyled_throwing"};

std::string NameOf(const Document& document)
{
    return std::filesystem::path(document.sample).stem().string() + "_" +
           kMakingNames[static_cast<int>(document.making)];
}

void PrintTo(const Document& document, std::ostream* out) { *out << NameOf(document); }

EString SamplePath(const char* name) { return LocalUtils::GetViewerDir() + "\\..\\..\\samples\\" + name; }

std::string ReadText(const EString& path)
{
    const std::optional<CByteArray> bytes = standin::ReadWholeFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path.GetAsUTF8());
    return {bytes->begin(), bytes->end()};
}

/// Printing is switched off for what follows the last view of the first sheet, and the first view of the
/// second sheet shows an assembly whose components are nested too deeply to be built.
std::string ThrowingHalfWay(const std::string& description)
{
    constexpr int kIgnoreInPrintOn = 21;
    constexpr int kDepth = 300;
    std::string path;
    for (int level = 0; level < kDepth; ++level)
        path += "/c" + std::to_string(level + 1) + "@c" + std::to_string(level);

    Json json = Json::parse(description);
    Json& drawing = json["displayLists"]["drawingData"];
    drawing["referencedModels"].push_back({{"kind", 1}, {"components", {{{"path", path}}}}});
    Json& views = drawing["views"];
    const auto second =
        std::ranges::find_if(views, [](const Json& view) { return view.value("sheetIndex", 0) == 1; });
    const auto position = static_cast<std::size_t>(second - views.begin());
    views[position - 1]["bucket"]["data"]["firstItems"].push_back({{"type", kIgnoreInPrintOn}});
    drawing["viewModels"][position] = drawing["referencedModels"].size() - 1;
    return json.dump();
}

/// The first view's notes take the depth of the views drawn before them, which are none, and its symbol the
/// height of the text before it, which is none. A style that the kit knows by its number draws a line there.
std::string Annotated(const std::string& description)
{
    constexpr int kNotesOn = 106;
    constexpr int kTextDepth = 108;
    constexpr int kFont = 10;
    constexpr int kSymbol = 19;
    constexpr int kText = 18;
    constexpr int kLineStyle = 12;
    constexpr int kLine = 4;
    Json json = Json::parse(description);
    Json& items = json["displayLists"]["drawingData"]["views"][0]["bucket"]["data"]["firstItems"];
    const Json added = {
        {{"type", kNotesOn}},
        {{"type", kTextDepth}},
        {{"type", kFont}, {"payload", {{"height", 0.004}, {"faceName", "Arial"}, {"lineSpacing", 0.0024}}}},
        {{"type", kSymbol},
         {"payload",
          {{"categoryName", "GTOL"},
           {"symbolName", "STRAIGHT"},
           {"position", {0.1, 0.2, 0}},
           {"size", 0.005}}}},
        {{"type", kText},
         {"payload",
          {{"text", "NOTE"}, {"position", {0.1, 0.25, 0}}, {"scale", 3}, {"advances", {1, 1, 1, 1}}}}},
    };
    items.insert(items.begin(), added.begin(), added.end());
    json["displayLists"]["lineStyleMgr"]["styles"].push_back(
        {{"name", "ZICKZACK (2)"}, {"segments", {0.75, -0.5}}});
    items.push_back({{"type", kLineStyle},
                     {"payload",
                      {{"lineStyleName", "ZICKZACK (2)"},
                       {"color", 0},
                       {"width", {{"standardWidth", 0}}},
                       {"layer", 3}}}});
    items.push_back({{"type", kLine}, {"payload", {{"start", {0.01, 0.01, 0}}, {"end", {0.02, 0.02, 0}}}}});
    return json.dump();
}

/// Of an annotated drawing: centre lines get other dashes, and so does the style that the kit knows by its
/// number.
std::string Restyled(const std::string& description)
{
    Json json = Json::parse(description);
    for (Json& style : json["displayLists"]["lineStyleMgr"]["styles"]) {
        if (style["name"] == "CENTER")
            style["segments"] = {5, -0.5, 0.5, -0.5};
        else if (style["name"] == "ZICKZACK (2)")
            style["segments"] = {0.25, -0.75};
    }
    return json.dump();
}

/// Another document may store a picture of its own under the name of a texture's picture.
std::string Retextured(const std::string& description)
{
    Json json = Json::parse(description);
    Json& images = json["displayLists"]["embeddedImages"];
    images["Q:\\Textures\\cast.png"] = images["Q:\\Decals\\label.png"];
    return json.dump();
}

CByteArray Overwritten(CByteArray bytes, std::size_t from, std::size_t to)
{
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from),
              bytes.begin() + static_cast<std::ptrdiff_t>(to), std::uint8_t{0x5A});
    return bytes;
}

/// The copy's own folder keeps the sample's name, which the scene shows.
EString Make(const Document& document, const TemporaryFolder& folder)
{
    const EString path = folder.PathOf(EString(NameOf(document)) + "\\" + document.sample);
    std::filesystem::create_directories(standin::DiskPath(path).parent_path());
    const std::string description = ReadText(SamplePath(document.sample) + ".json");
    const auto write = [&](StorageForm form, const std::string& text) {
        standin::WriteDocument(path, form, standin::StreamsOfDescription(text));
    };
    switch (document.making) {
    case Making::Compound:
        write(StorageForm::Compound, description);
        break;
    case Making::Zip:
        write(StorageForm::Zip, description);
        break;
    case Making::Retextured:
        write(StorageForm::Compound, Retextured(description));
        break;
    case Making::ThrowsHalfWay:
        write(StorageForm::Compound, ThrowingHalfWay(description));
        break;
    case Making::Annotated:
        write(StorageForm::Compound, Annotated(description));
        break;
    case Making::Restyled:
        write(StorageForm::Compound, Restyled(Annotated(description)));
        break;
    case Making::RestyledZipDamaged:
        write(StorageForm::Zip, Restyled(Annotated(description)));
        for (const char* stream : {"qxXmlContents/Tables", "ModelStamps"})
            DamageZipEntry(path, stream);
        break;
    case Making::RestyledThrowsHalfWay:
        write(StorageForm::Compound, ThrowingHalfWay(Restyled(Annotated(description))));
        break;
    case Making::Truncated:
    case Making::Damaged: {
        write(document.making == Making::Truncated ? StorageForm::Compound : StorageForm::Zip, description);
        CByteArray bytes = *standin::ReadWholeFile(path);
        const std::size_t middle = bytes.size() / 2;
        if (document.making == Making::Truncated)
            bytes.resize(middle);
        else
            bytes = Overwritten(std::move(bytes), middle - 64, middle + 64);
        standin::ReplaceWholeFile(path, bytes);
        break;
    }
    }
    return path;
}

std::vector<EString> TablesOf(standin::Document& document)
{
    const auto* extension = static_cast<const standin::TableExtension*>(
        document.GetExtensionList().FindExtension(kTableExtensionId));
    return extension->tables.value_or(std::vector<EString>());
}

/// Each distinct number that the pattern's first group matches becomes its rank of first appearance.
std::string Renumber(const std::string& text, const std::regex& pattern, const std::string& mark)
{
    std::map<std::string, int> ranks;
    std::string result;
    auto last = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        const auto& group = (*match)[1];
        const int rank = ranks.try_emplace(group.str(), static_cast<int>(ranks.size())).first->second;
        result.append(last, group.first).append(mark + std::to_string(rank));
        last = group.second;
    }
    return result.append(last, text.end());
}

/// What may differ between two imports of one document that is no doing of the module.
std::string WithoutViewerNumbers(const std::string& scene)
{
    // The viewer numbers its documents, and the scene's paths go through the document's segment.
    static const std::regex documents(R"((?:"|/)document(\d+)(?:"|/))");
    // An image's name is made with a new GUID each time.
    static const std::regex guids(
        R"(image-([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}))");
    return Renumber(Renumber(scene, documents, "#"), guids, "#");
}

/// What carries over from one import to the next on purpose, and may make the texts differ.
std::string WithoutCarriedState(const std::string& scene)
{
    // The counters of 3D texts and of symbols run on for the life of the process.
    static const std::regex text3D(R"((?:"|/)text3D(\d+)(?:"|/))");
    static const std::regex symbols(R"((?:"|/)symbol(\d+)(?:"|/))");
    return Renumber(Renumber(scene, text3D, "#"), symbols, "#");
}

/// Takes the segment at the path out of the tree, with the owners that it leaves empty. Null when absent.
Json TakeSegment(Json& root, std::span<const std::string_view> path)
{
    Json& children = root["children"];
    const auto found =
        std::ranges::find_if(children, [&](const Json& child) { return child["name"] == path[0]; });
    if (found == children.end())
        return nullptr;
    Json taken = path.size() == 1 ? std::move(*found) : TakeSegment(*found, path.subspan(1));
    if (path.size() == 1 || (found->size() == 2 && (*found)["children"].empty()))
        children.erase(found);
    return taken;
}

/// Of the pictures stored under a name that an earlier document had taken for another picture, the suffixed
/// name of each, by the name. Such a name leaves the earlier document's image, and stands for the picture.
std::map<std::string, std::string> TakeOverRenamedPictures(Json& images)
{
    static const std::regex suffixed(R"((.+)-\d+)");
    std::set<std::string> names;
    for (const Json& image : images)
        names.insert(image["name"].get<std::string>());
    std::map<std::string, std::string> renamed;
    for (const std::string& name : names) {
        if (std::smatch match; std::regex_match(name, match, suffixed) && names.contains(match[1].str()))
            renamed.emplace(match[1].str(), name);
    }

    Json kept = Json::array();
    for (Json& image : images) {
        const std::string name = image["name"].get<std::string>();
        if (renamed.contains(name))
            continue;
        for (const auto& [plainName, suffixedName] : renamed) {
            if (name == suffixedName)
                image.update({{"name", plainName}, {"format", "rgba,name='" + plainName + "'"}});
        }
        kept.push_back(std::move(image));
    }
    images = std::move(kept);
    return renamed;
}

/// A document's scene as the kit draws it, with the definitions of the kit-wide patterns and glyphs that its
/// segments name. Only those that the first of two scenes knows are kept in the second.
void KeepTheKitWideNamesOfTheFirst(const Json& first, Json& second)
{
    for (const char* kitWide : {"glyphs", "line_patterns"}) {
        Json kept = Json::object();
        for (const auto& [name, definition] : second["viewer"][kitWide].items()) {
            if (first["viewer"][kitWide].contains(name))
                kept[name] = definition;
        }
        second["viewer"][kitWide] = std::move(kept);
    }
}

/// Takes out what the module keeps on purpose for all documents of the viewer, and checks that what the
/// next document needs of it is there.
void SetAsideWhatOutlivesADocument(Json& fresh, Json& afterwards)
{
    // The pictures of textures are stored once for all documents, and stay. A picture whose name another
    // document has taken for another picture is stored under that name with a suffix.
    constexpr std::string_view kSharedTextures[] = {"Include Library", "shared", "texturedefs"};
    const Json freshImages = TakeSegment(fresh["root"], kSharedTextures);
    Json sharedImages = TakeSegment(afterwards["root"], kSharedTextures);
    if (!freshImages.is_null()) {
        ASSERT_FALSE(sharedImages.is_null());
        std::string text = Dump(afterwards);
        for (const auto& [name, suffixedName] : TakeOverRenamedPictures(sharedImages["geometry"]))
            text = std::regex_replace(text, std::regex("'" + suffixedName + "'"), "'" + name + "'");
        afterwards = Json::parse(text);
        EXPECT_EQ(freshImages["attributes"], sharedImages["attributes"]);
        for (const Json& image : freshImages["geometry"])
            EXPECT_NE(std::ranges::find(sharedImages["geometry"], image), sharedImages["geometry"].end())
                << Dump(image);
    }

    // The graphics kit's glyphs and line patterns are global to it, and a document defines again those it
    // uses.
    KeepTheKitWideNamesOfTheFirst(fresh, afterwards);
}

void AddLines(std::vector<std::string>& lines, Json& segment, const std::string& path)
{
    Json children = std::move(segment["children"]);
    segment.erase("children");
    lines.push_back(path + " " + Dump(segment));
    for (Json& child : children)
        AddLines(lines, child, path + "/" + child["name"].get<std::string>());
}

/// One line for what the viewer holds beside the tree, then one for each segment, after its path.
std::vector<std::string> LinesOf(Json scene)
{
    Json root = std::move(scene["root"]);
    scene.erase("root");
    std::vector<std::string> lines{"viewer " + Dump(scene)};
    AddLines(lines, root, "");
    return lines;
}

std::string_view PathOf(std::string_view line) { return line.substr(0, line.find(' ')); }

/// The lines of each that the other lacks, each from a little before where it parts from the other's line
/// of the same segment.
std::string Difference(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    constexpr std::size_t kBefore = 60;
    constexpr std::size_t kShown = 300;
    constexpr int kLines = 10;
    std::string text;
    const auto report = [&](const char* sign, const auto& lines, const auto& others) {
        int shown = 0;
        for (const std::string& line : lines) {
            if (shown == kLines || std::ranges::find(others, line) != others.end())
                continue;
            const auto other = std::ranges::find(others, PathOf(line), PathOf);
            const std::size_t parting =
                other == others.end() ? 0 : std::ranges::mismatch(line, *other).in1 - line.begin();
            const std::size_t from = parting > kBefore ? parting - kBefore : 0;
            text += sign + std::string(PathOf(line)) + " ..." + line.substr(from, kShown) + "\n";
            ++shown;
        }
    };
    report("- ", expected, actual);
    report("+ ", actual, expected);
    return text.empty() ? "the same segments in another order" : text;
}

standin::Document& ImportedAndOpen(Session& session, const EString& path, bool succeeds = true)
{
    session.viewer.options.mbdEnabled = true;
    session.viewer.options.textureMode = TextureMode::On;
    session.viewer.messages.clear();
    standin::Document& document = session.NewDocument(path);
    EXPECT_EQ(session.Import({EFile(path)}, document), succeeds) << path.GetAsUTF8();
    return document;
}

std::string SceneText(Session& session, standin::Document& document)
{
    std::ostringstream scene;
    PrintSceneJson(scene, session.viewer, document, ViewerJson(session.viewer, document, TablesOf(document)));
    return scene.str();
}

/// Of the segments of documents, keeps only those of the document whose model segment the scene names.
void LeaveOutOtherDocuments(Json& scene)
{
    const std::string model = scene["model"].get<std::string>();
    const std::size_t start = model.find('/', 1) + 1;
    const std::string own = model.substr(start, model.find('/', start) - start);
    for (Json& owner : scene["root"]["children"]) {
        if (owner["name"] != "documents")
            continue;
        Json kept = Json::array();
        for (Json& document : owner["children"]) {
            if (document["name"] == own)
                kept.push_back(std::move(document));
        }
        owner["children"] = std::move(kept);
    }
}

/// The scene as the host prints it, with what the viewer numbers and what carries over made alike.
Json Imported(Session& session, const EString& path, bool succeeds = true)
{
    standin::Document& document = ImportedAndOpen(session, path, succeeds);
    const std::string scene = SceneText(session, document);
    session.viewer.CloseDocument(document);
    // The viewer keeps its texture names sorted, and names made with new GUIDs sort by chance: the images are
    // numbered in the order of the tree, and their names sorted again.
    Json json = Json::parse(scene);
    LeaveOutOtherDocuments(json);
    Json viewer = std::move(json["viewer"]);
    json.erase("viewer");
    json["viewer"] = std::move(viewer);
    json = Json::parse(WithoutCarriedState(WithoutViewerNumbers(Dump(json))));
    if (Json& textures = json["viewer"]["textures"]; textures.is_array())
        std::sort(textures.begin(), textures.end());
    return json;
}

/// Gives the patterns that a document named otherwise, because another document held their names with other
/// definitions, the names that a fresh viewer gives them.
void MapBackUniqueLinePatterns(Json& scene)
{
    static const std::regex unique(R"((lmn-[^"'~]*)~\d+)");
    Json& patterns = scene["viewer"]["line_patterns"];
    Json mapped = Json::object();
    for (const auto& [name, definition] : patterns.items()) {
        if (std::smatch match; std::regex_match(name, match, unique))
            mapped[match[1].str()] = definition;
    }
    for (const auto& [name, definition] : patterns.items()) {
        if (!mapped.contains(name) && !std::regex_match(name, unique))
            mapped[name] = definition;
    }
    patterns = std::move(mapped);
    scene = Json::parse(std::regex_replace(Dump(scene), unique, "$1"));
}

using ImportSequenceTest = testing::TestWithParam<std::tuple<Document, Document>>;

std::string CaseName(const testing::TestParamInfo<std::tuple<Document, Document>>& info)
{
    return NameOf(std::get<1>(info.param)) + "_after_" + NameOf(std::get<0>(info.param));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Documents, ImportSequenceTest,
                         testing::Combine(testing::ValuesIn(kImported), testing::ValuesIn(kImported)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Others, ImportSequenceTest,
                         testing::Combine(testing::ValuesIn(kOthers), testing::ValuesIn(kImported)),
                         CaseName);

TEST_P(ImportSequenceTest, LeavesTheNextSceneAsInAFreshViewer)
{
    const auto& [earlier, next] = GetParam();
    const TemporaryFolder folder;
    const EString nextPath = Make(next, folder);
    const EString earlierPath = Make(earlier, folder);
    Json fresh;
    {
        Session session;
        fresh = Imported(session, nextPath);
    }
    // Else the module would keep its state for the next viewer.
    ASSERT_EQ(GetModuleHandleW(L"VantixQXDisplayLists.dll"), nullptr);

    Session session;
    Imported(session, earlierPath, earlier.making < Making::Truncated);
    Json afterwards = Imported(session, nextPath);
    SetAsideWhatOutlivesADocument(fresh, afterwards);

    const std::vector<std::string> expected = LinesOf(std::move(fresh));
    const std::vector<std::string> actual = LinesOf(std::move(afterwards));
    EXPECT_TRUE(expected == actual) << Difference(expected, actual);
}

TEST(OpenDocumentTest, KeepsItsSceneWhileOthersAreImportedAndTheNextIsAsInAFreshViewer)
{
    const TemporaryFolder folder;
    const EString keptPath = Make({"plate.qrxdrw", Making::Annotated}, folder);
    const EString failingPath = Make({"plate.qrxdrw", Making::RestyledThrowsHalfWay}, folder);
    const EString nextPath = Make({"plate.qrxdrw", Making::RestyledZipDamaged}, folder);
    Json fresh;
    {
        Session session;
        fresh = Imported(session, nextPath);
    }

    Session session;
    standin::Document& kept = ImportedAndOpen(session, keptPath);
    Json before = Json::parse(SceneText(session, kept));

    // The user refuses a symbol library that holds an invalid line, and is asked again by the next import.
    SymbolFileOption& symbolFile = session.viewer.options.symbolFile;
    const SymbolFileOption ownSymbols = symbolFile;
    symbolFile = {.path = folder.Write("invalid.sym", "#GTOL,\n*FLAT,\nnonsense")};
    for (int import = 0; import < 2; ++import) {
        Imported(session, nextPath, false);
        const auto asks = [](const auto& message) { return message.text.Find("invalid.sym") >= 0; };
        EXPECT_EQ(std::ranges::count_if(session.viewer.messages, asks), 1) << "import " << import;
    }
    symbolFile = ownSymbols;

    Imported(session, failingPath, false);
    Json afterwards = Imported(session, nextPath);
    Json now = Json::parse(SceneText(session, kept));
    for (Json* scene : {&before, &now})
        scene->erase("messages");
    KeepTheKitWideNamesOfTheFirst(before, now);
    const std::vector<std::string> keptBefore = LinesOf(std::move(before));
    const std::vector<std::string> keptNow = LinesOf(std::move(now));
    EXPECT_TRUE(keptBefore == keptNow) << Difference(keptBefore, keptNow);

    MapBackUniqueLinePatterns(afterwards);
    SetAsideWhatOutlivesADocument(fresh, afterwards);
    const std::vector<std::string> expected = LinesOf(std::move(fresh));
    const std::vector<std::string> actual = LinesOf(std::move(afterwards));
    EXPECT_TRUE(expected == actual) << Difference(expected, actual);
}
