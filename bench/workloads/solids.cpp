// Parts and assemblies: one huge face, many small ones, a huge fan, and many components.
#include "addin/core/graphics.h"
#include "addin/import/document_scene.h"
#include "addin/import/first_pass.h"
#include "bench/workload.h"
#include "model3d/geometry/strips.h"
#include "model3d/geometry/vertex_values.h"

#include <cmath>
#include <numbers>

namespace {

using Part = std::shared_ptr<uoTempPartTessData_c>;

constexpr char kMergeOptions[] = "normal tolerance = 1 deg";

void AddVertex(FaceMesh& mesh, HPoint point, HPoint normal)
{
    // Points and normals are flat arrays that grow together, so vertex i starts at index 3 * i in
    // both.
    mesh.points.insert(mesh.points.end(), {point.x, point.y, point.z});
    mesh.normals.insert(mesh.normals.end(), {normal.x, normal.y, normal.z});
}

void EndStrip(FaceMesh& mesh, int length)
{
    // To be called once the strip's vertices are added, with their number. Each vertex after the
    // first two makes a triangle, so a strip of 12 counts 10.
    mesh.stripLengths.push_back(length);
    mesh.stripCount += 1;
    mesh.triangleCount += length - 2;
}

/// A wavy, textured sheet of a strip for each row, with two triangles in each cell.
FaceMesh Sheet(int rows, int columns)
{
    constexpr float kCellSize = 0.01F;
    FaceMesh mesh;
    // Rows share no vertices: the edge between two rows is written by both, with equal points and
    // normals, which leaves the merge something to join. Sheet(2, 5) has 24 vertices at 18 places.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // The far edge comes first, so that the first triangle runs counter-clockwise seen
            // from +z, the side that the normals face. Swapping the two would turn the sheet over.
            for (const int edge : {row + 1, row}) {
                const float x = static_cast<float>(column) * kCellSize;
                const float y = static_cast<float>(edge) * kCellSize;
                // The height is sin(x), so the normal is (-cos(x), 0, 1), which is not of unit
                // length.
                AddVertex(mesh, {x, y, std::sin(x)}, {-std::cos(x), 0, 1});
                mesh.uvs.insert(mesh.uvs.end(), {x, y});
            }
        }
        // Two vertices for each column line, of which there is one more than there are cells.
        EndStrip(mesh, 2 * (columns + 1));
    }
    return mesh;
}

/// A closed fan. The normals at its apex are scattered over a sphere, so that merging joins none of them.
FaceMesh Cone(int triangleCount)
{
    constexpr double kGoldenAngle = 2.399963229728653;
    const auto onCircle = [](double angle, double radius, double z) {
        return HPoint{static_cast<float>(radius * std::cos(angle)),
                      static_cast<float>(radius * std::sin(angle)), static_cast<float>(z)};
    };

    FaceMesh mesh;
    for (int i = 0; i < triangleCount; ++i) {
        // Heights are taken at the middle of equal steps: four triangles give 0.75, 0.25, -0.25
        // and -0.75. They never reach 1 or -1, so the square root below stays above zero.
        const double z = 1 - (2 * i + 1.0) / triangleCount;
        AddVertex(mesh, {0, 0, 1}, onCircle(i * kGoldenAngle, std::sqrt(1 - z * z), z));
        // The remainder closes the fan: with four triangles the last one joins corners 3 and 0.
        // Using corner 0 rather than 4 gives exactly the coordinates of the first triangle, with
        // no rounding gap.
        for (const int corner : {i, (i + 1) % triangleCount}) {
            const double angle = 2 * std::numbers::pi * corner / triangleCount;
            // A rim normal depends on its corner alone, so the two copies of a rim vertex are
            // equal and can be merged, unlike those at the apex.
            AddVertex(mesh, onCircle(angle, 1, 0), onCircle(angle, 1, 1));
        }
        EndStrip(mesh, 3);
    }
    return mesh;
}

/// One white body, whose faces are all alike.
Part PartOf(const FaceMesh& mesh, int faceCount = 1)
{
    auto body = std::make_shared<uoTempBodyTessData_c>();
    body->visualProperties[kNoDisplayState] =
        std::make_shared<moVisualProperties_c>(0xFFFFFF, uoMaterialProperties{.diffuse = 1});
    for (int faceId = 0; faceId < faceCount; ++faceId)
        body->faces.push_back(std::make_shared<uoTempFaceTessData_c>(mesh, faceId));
    return std::make_shared<uoTempPartTessData_c>(uoTempPartTessData_c{.bodies = {body}});
}

Job::Step SceneBuild(ModelDisplayData model)
{
    const auto doc = std::make_shared<DisplayListDocument>();
    // A plain pointer back to the document that is about to own the model. The returned step holds
    // the document, and so keeps both alive.
    model.document = doc.get();
    // The slot is chosen by kind before the model is moved from.
    auto& data = model.kind == ModelDisplayData::Kind::Part ? doc->partData : doc->assemblyData;
    data = std::make_unique<ModelDisplayData>(std::move(model));
    return [doc](EDocument& document) {
        BuildFirstPass(*doc, document);
        BuildDocumentScene(*doc, document);
        // What one run has processed is dropped, so that the next does not find it already done.
        doc->processedItems = ProcessedItems();
    };
}

/// All that the graphics kit is given for one face.
struct PreparedFace {
    explicit PreparedFace(const std::shared_ptr<uoTempFaceTessData_c>& source)
        : record(source), faces(StripsToFaceList(source->mesh.stripLengths))
    {
        const FaceMesh& mesh = record->mesh;
        // The merge can leave fewer vertices than the mesh has, so the normals and texture
        // coordinates must follow its vertex map to match the merged points.
        merged = Graphics().ComputeOptimizedShell(mesh.points, mesh.normals, faces, kMergeOptions);
        const std::size_t vertexCount = merged.points.size() / kPointWidth;
        // The remapping fills a buffer that is already sized. Normals take as many floats as
        // points, so the two sizes are equal.
        normals.resize(merged.points.size());
        RemapVertexTriples(merged.vertexMap, mesh.normals, normals);
        uvs = RemapVertexParameters(merged.vertexMap, vertexCount, mesh.uvs).uvs;
    }

    std::shared_ptr<uoTempFaceTessData_c> record;
    FaceList faces;
    OptimizedShell merged;
    std::vector<float> normals;
    std::vector<float> uvs;
};

/// Leaves out the few calls that are made once for the whole document.
void InsertDirectly(const std::vector<PreparedFace>& faces)
{
    GraphicsContext& kit = Graphics();
    // Opened once just for its key. Each face then reopens the segment by that key.
    const SceneKey group = kit.OpenSegment("shared/body1/sub2");
    kit.CloseSegment();
    for (const PreparedFace& face : faces) {
        kit.OpenSegmentByKey(group);
        // The result is dropped, since the shell below comes from the merge done in advance. The
        // call is here so that the floor includes the cost of merging.
        kit.ComputeOptimizedShell(face.record->mesh.points, face.record->mesh.normals, face.faces,
                                  kMergeOptions);
        const SceneKey shell = kit.InsertShell(face.merged.points, face.merged.faces);
        kit.SetVertexNormals(shell, 0, face.normals);
        kit.SetVertexParameters(shell, 0, kUvWidth, face.uvs);
        kit.CloseSegment();
    }
}

Job PartWithFloor(const Part& part)
{
    // Preparing takes the graphics kit, so it waits for the first run.
    const auto prepared = std::make_shared<std::vector<PreparedFace>>();
    const auto prepare = [part, prepared](EDocument&) {
        const auto& faces = part->bodies.front()->faces;
        // Set-up and floor share this vector. Once filled, it is kept for later runs. Building it
        // from a range also lets the explicit constructor take each face.
        if (prepared->empty())
            *prepared = std::vector<PreparedFace>(faces.begin(), faces.end());
    };
    return {prepare, SceneBuild({.bodies = part}), [prepared](EDocument&) { InsertDirectly(*prepared); }};
}

Job OneFace(int triangleCount)
{
    constexpr int kColumns = 500;
    // Each row holds 1'000 triangles, so a million make 1'000 rows, and a count below 1'000 makes
    // an empty mesh.
    return PartWithFloor(PartOf(Sheet(triangleCount / (2 * kColumns), kColumns)));
}

// Each face has 20 triangles, so 50'000 faces make a million.
Job ManyFaces(int faceCount) { return PartWithFloor(PartOf(Sheet(2, 5), faceCount)); }

Job ConeApex(int cornerCount) { return {.build = SceneBuild({.bodies = PartOf(Cone(cornerCount))})}; }

Job Components(int componentCount)
{
    // All components point to this one part, so its mesh is held once however many there are.
    const Part bolt = PartOf(Sheet(2, 5));
    ModelDisplayData assembly{.kind = ModelDisplayData::Kind::Assembly};
    for (int i = 0; i < componentCount; ++i) {
        // Instance numbers count from 1 while the offset along x counts from 0: the first is
        // "Bolt-1", at the origin.
        assembly.components.push_back(std::make_shared<ComponentRecord>(
            ComponentRecord{.path = L"Frame-1@Top/Bolt-" + std::to_wstring(i + 1) + L"@Frame",
                            .transform = mg_TranslateXform({static_cast<double>(i), 0, 0}),
                            .configName = L"Default",
                            .baseName = L"Bolt",
                            .filePath = L"C:\\Parts\\Bolt.qrxprt",
                            .partTessellation = bolt}));
    }
    return {.build = SceneBuild(std::move(assembly))};
}

const WorkloadRegistration kOneFace({.name = "one_face",
                                     .largeSize = 1'000'000,
                                     .unit = "triangles",
                                     .maxOverFloor = 1.5,
                                     .prepare = OneFace});
const WorkloadRegistration kManyFaces({.name = "many_faces",
                                       .largeSize = 50'000,
                                       .unit = "faces",
                                       .maxGrowth = 15,
                                       .maxOverFloor = 2,
                                       .prepare = ManyFaces});
// This job has no floor step to be measured against, so only its growth is limited.
const WorkloadRegistration kConeApex(
    {.name = "cone_apex", .largeSize = 20'000, .unit = "corners", .maxGrowth = 15, .prepare = ConeApex});
const WorkloadRegistration kComponents({.name = "components",
                                        .largeSize = 100'000,
                                        .unit = "components",
                                        .maxGrowth = 15,
                                        .prepare = Components});

} // namespace
