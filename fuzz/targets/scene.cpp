// Display lists through the whole scene build. An input is a description, as `scripts/host pack` takes it.
#include "addin/import/preview.h"
#include "fuzz/support/json_mutator.h"
#include "fuzz/support/target.h"
#include "fuzz/support/watched_viewer.h"
#include "standin/reader/json_node.h"
#include "standin/reader/packing.h"
#include "tests/support/folders.h"
#include "tests/support/scene_text.h"

namespace {

// It sets neither a pen nor a font before it draws, so it shows whatever an earlier import has left behind.
constexpr std::string_view kGoodDrawing = R"({
    "lineStyleMgr": {"styles": [{"name": "CONTINUOUS", "segments": [12]}]},
    "drawingData": {
        "sheets": [{"width": 0.3, "height": 0.2}],
        "referencedModels": [{"bodies": {"bodies": [{"faces": [{"faceId": 1, "mesh": {
            "stripCount": 1, "stripLengths": [3], "triangleCount": 1,
            "points": [0, 0, 0, 1, 0, 0, 0, 1, 0], "normals": [0, 0, 1, 0, 0, 1, 0, 0, 1]}}]}]}}],
        "views": [{"displayMode": 3, "shaded": true, "withEdges": true, "bucket": {"data": {
            "wire": [{"points": [[0, 0, 0], [1, 0, 0]]}],
            "firstItems": [{"type": 4, "payload": {"end": [1, 1, 0]}},
                           {"type": 7, "payload": {"text": "A"}},
                           {"type": 18, "payload": {"text": "B"}}]}}}]}})";

// Gives the scene of one fixed drawing as text. A fresh viewer yields the text to compare with,
// and a viewer that has just met an input must yield the same.
std::string SceneOfGoodDrawing(WatchedViewer& viewer)
{
    // Both are static, so the file is written once for the whole run. The folder comes first
    // because the path is made inside it.
    static const TemporaryFolder folder;
    static const EString path = [] {
        standin::WriteDocument(folder.PathOf("good.qrxdrw"), standin::StorageForm::Zip,
                               {{standin::kDisplayListsStream, Bytes(kGoodDrawing)}});
        return folder.PathOf("good.qrxdrw");
    }();

    // The caller may have switched this off for its input, and the usual scene was made with it
    // on.
    viewer.options.mbdEnabled = true;
    const standin::Document* document = viewer.Open(path);
    Expect(document, "the good drawing was refused");
    return SceneText(viewer.tree.GetSegment(document->model.key));
}

// Made on the first call and kept. That call has to come before an input is opened, or the usual
// scene could already hold what the input left behind.
const std::string& UsualScene()
{
    static const std::string scene = [] {
        WatchedViewer viewer;
        return SceneOfGoodDrawing(viewer);
    }();
    return scene;
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    standin::Streams streams;
    try {
        streams = standin::StreamsOfDescription(TextOf(data, size));
    } catch (const standin::DecodingError&) {
        // Tells libFuzzer to keep the input out of the corpus, as it describes no streams.
        return -1;
    }
    const std::string& usual = UsualScene();
    const EString path = WriteDocumentFile(streams);

    // The size stands in for a die: most inputs meet each option switched on.
    WatchedViewer viewer;
    // A size of 10 switches off only the definition data, 14 only the textures, and 35 both.
    viewer.options.mbdEnabled = size % 5 != 0;
    viewer.options.textureMode = size % 7 != 0 ? TextureMode::On : TextureMode::Off;
    EBitmap preview;
    // Neither result is looked at, here or from Open: an input may be refused. What counts is the
    // good drawing opened after it in the same viewer.
    LoadPreview(path, preview);
    viewer.Open(path);

    // The message holds both scenes in full, so it is put together only once they are known to
    // differ.
    if (const std::string scene = SceneOfGoodDrawing(viewer); scene != usual)
        Expect(false, "the good drawing gave\n" + scene + "in place of\n" + usual);
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed)
{
    return Deliver(MutateJson(TextOf(data, size), seed), data, room);
}

std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                      const std::uint8_t* second, std::size_t secondSize, std::uint8_t* out,
                                      std::size_t room, unsigned seed)
{
    return Deliver(GraftJson(TextOf(first, firstSize), TextOf(second, secondSize), seed), out, room);
}
