// An open document. It owns its model, its scene, its one view and their segments.
#pragma once

#include "platform/viewer/document.h"
#include "platform/viewer/file_io.h"
#include "standin/graphics/scene_tree.h"
#include "standin/viewer/model.h"
#include "standin/viewer/rendering.h"
#include "standin/viewer/scene.h"
#include "standin/viewer/view.h"

namespace standin {

class Document final : public EDocument, public EI_FileIO_Doc {
public:
    /// Its segments lie below "/documents/document" and the number.
    Document(SceneTree& tree, int number, const EString& fileName);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    // Both tell the document's extensions.
    View& CreateView();
    void DestroyView();

    /// Makes the scene a drawing if an import has left sheets in the model. The one on show is active.
    void FindSheets();

    HoopsView* GetHoopsView() override { return view.get(); }
    HoopsModel* GetHoopsModel() override { return &model; }
    EScnScene& Scene() override { return scene; }
    ExtensionList<EI_Doc_Extension>& GetExtensionList() override { return m_extensions; }
    EKT_MaterialMgr& KTMaterialMgr() override { return materials; }
    EKT_SceneMgr& KTSceneMgr() override { return renderScene; }
    CVantixDocBase& DocBase() override { return docBase; }
    bool IsRefreshable() const override { return refreshable; }
    EFileArchive* GetArchive() override { return nullptr; }
    void AddArchiveHandler(std::shared_ptr<EArchiveHandler> handler) override;

    Model model;
    standin::Scene scene;
    std::unique_ptr<View> view;
    CVantixDocBase docBase;
    MaterialManager materials;
    std::unique_ptr<DecalManager> decalManager = std::make_unique<DecalManager>();
    SceneManager renderScene;
    bool refreshable = true;
    std::vector<std::shared_ptr<EArchiveHandler>> archiveHandlers;

private:
    SceneTree& m_tree;
    SceneKey m_key;
    ExtensionList<EI_Doc_Extension> m_extensions;
};

} // namespace standin
