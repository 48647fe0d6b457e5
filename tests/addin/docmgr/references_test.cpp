#include "addin/docmgr/reference_map.h"
#include "addin/docmgr/replaced_files.h"
#include "tests/support/scene_test.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

struct Drawing final : DocMgrDocument {
    std::vector<EString> ListExternalReferences() override { return found; }

    std::vector<EString> found;
};

struct Assemblies final : DocMgrAssemblyReader {
    AssemblyReferences Read(const EString& path) override
    {
        read.push_back(path);
        return files[path];
    }

    std::map<EString, AssemblyReferences> files;
    std::vector<EString> read;
};

TEST(ReferenceMapTest, EntriesFollowTheirFilesAndKeepTheirData)
{
    ReferenceMap references = {
        {L"C:\\old\\bolt.qrxprt", L"moved"},
        {L"C:\\old\\nut.qrxprt", L"in place"},
        {L"C:\\old\\pin.qrxprt", L"found twice"},
        {L"C:\\old\\shim.qrxprt", L"unknown"},
    };
    Drawing drawing;
    drawing.found = {"D:\\new\\bolt.qrxprt", "C:\\OLD\\nut.qrxprt", "F:\\pin.qrxprt", "E:\\pin.qrxprt",
                     "D:\\shim.qrxasm"};

    UpdateReferenceMap(drawing, references);

    EXPECT_EQ(references, (ReferenceMap{
                              {L"D:\\new\\bolt.qrxprt", L"moved"},
                              {L"C:\\old\\nut.qrxprt", L"in place"},
                              {L"E:\\pin.qrxprt", L"found twice"},
                              {L"C:\\old\\shim.qrxprt", L"unknown"},
                          }));
}

TEST(AssemblyWalkTest, ReadsEachAssemblyOnceDepthFirstAndNoOtherDocument)
{
    Assemblies assemblies;
    assemblies.files["top.qrxasm"].components = {"left.qrxasm", "pin.qrxprt", "top.qrxdrw", "right.qrxasm"};
    assemblies.files["left.qrxasm"].components = {"shared.qrxasm"};
    assemblies.files["right.qrxasm"].components = {"SHARED.QRXASM", "right.qrxasm"};
    assemblies.files["shared.qrxasm"].components = {"top.qrxasm"};
    AssemblyReferenceWalk walk = {assemblies};

    CollectAssemblyReferences(walk, "top.qrxasm");

    EXPECT_THAT(assemblies.read, ElementsAre("top.qrxasm", "left.qrxasm", "shared.qrxasm", "right.qrxasm"));
}

TEST(AssemblyWalkTest, PairsAreLowerCaseFileNamesAndAnUnpairedFileDoesNotShiftThem)
{
    Assemblies assemblies;
    assemblies.files["top.qrxasm"] = {
        {"C:\\A\\Bolt.QRXPRT", "C:\\odd.qrxprt"}, {"D:\\Screw.qrxprt"}, {"sub.qrxasm"}};
    assemblies.files["sub.qrxasm"] = {{"Nut.qrxprt"}, {"Cap.qrxprt", "odd.qrxprt"}};
    AssemblyReferenceWalk walk = {assemblies};

    CollectAssemblyReferences(walk, "top.qrxasm");

    EXPECT_THAT(walk.replacedFiles,
                ElementsAre(FieldsAre("bolt.qrxprt", "screw.qrxprt"), FieldsAre("nut.qrxprt", "cap.qrxprt")));
}

} // namespace
