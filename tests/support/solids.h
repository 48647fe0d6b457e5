// Small faces, bodies, parts and components, as the reader would deliver them.
#pragma once

#include "platform/reader/callbacks.h"
#include "platform/reader/tessellation.h"

/// Strips in the plane z = 0, from x and y for each vertex. All normals point up.
FaceMesh FlatMesh(std::vector<std::int32_t> stripLengths, const std::vector<float>& xy);
/// The unit square as two strips of one triangle. Vertices 3 and 4 repeat vertices 2 and 1.
FaceMesh SquareMesh();

std::shared_ptr<moVisualProperties_c> Paint(std::uint32_t color, double transparency = 0);
std::shared_ptr<DecalRecord> DecalOn(std::uint32_t faceId);

std::shared_ptr<uoTempFaceTessData_c> SquareFace(std::uint32_t faceId = 1,
                                                 std::shared_ptr<moVisualProperties_c> properties = nullptr);
std::shared_ptr<uoTempBodyTessData_c> Body(std::vector<std::shared_ptr<uoTempFaceTessData_c>> faces = {
                                               SquareFace()});
std::shared_ptr<uoTempPartTessData_c> Part(std::vector<std::shared_ptr<uoTempBodyTessData_c>> bodies = {
                                               Body()});
/// In the configuration "Default".
std::shared_ptr<ComponentRecord> Component(CString path,
                                           std::shared_ptr<uoTempPartTessData_c> part = nullptr);

/// Stands as the reader's callbacks for as long as it lives.
class ProgressRecorder final : public QXDL_Callbacks {
public:
    ProgressRecorder() { SetQXDL_Callbacks(this); }
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;
    ~ProgressRecorder() { SetQXDL_Callbacks(nullptr); }

    bool OnFutureVersionFile(int, int) override { return false; }
    const wchar_t* GetResourceText() override { return L""; }
    void OnStorageOpened(suFileStorage&) override {}
    void ReportProgress(float fraction) override { fractions.push_back(fraction); }
    int EndProgress() override { return 0; }
    void SetProgressScale(float scale) override { scales.push_back(scale); }

    std::vector<float> fractions;
    std::vector<float> scales;
};
