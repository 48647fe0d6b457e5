#include "standin/viewer/document.h"

EI_FileIO_Doc* EI_FileIO_Doc::Get(EDocument& document) { return dynamic_cast<EI_FileIO_Doc*>(&document); }

EI_KT_DecalMgr_Doc* EI_KT_DecalMgr_Doc::Get(EDocument& document)
{
    return dynamic_cast<standin::Document&>(document).decalManager.get();
}

namespace standin {

Document::Document(SceneTree& tree, int number, const EString& fileName)
    : m_tree(tree), m_key(tree.MakePath(tree.Root(), "documents/document" + std::to_string(number)).key)
{
    Segment& top = tree.GetSegment(m_key);
    model.document = this;
    model.fileName = fileName;
    model.key = tree.MakeChild(top, "model").key;
    model.includeKey = tree.MakeChild(top, "include library").key;

    Segment& sceneSegment = tree.MakeChild(top, "scene");
    sceneSegment.camera = Camera();
    scene.key = sceneSegment.key;
}

Document::~Document()
{
    DestroyView();
    m_extensions.Clear();
    m_tree.Delete(m_key);
}

View& Document::CreateView()
{
    DestroyView();
    view = std::make_unique<View>(model, scene.key);
    for (const auto& extension : m_extensions)
        extension->ViewCreated(*view);
    return *view;
}

void Document::DestroyView()
{
    if (!view)
        return;
    for (const auto& extension : m_extensions)
        extension->ViewDestroyed(*view);
    view->GetExtensionList().Clear();
    view.reset();
}

void Document::FindSheets()
{
    scene.drawing = {};
    for (int number = 0;; ++number) {
        const Segment* sheet =
            m_tree.FindPath(m_tree.GetSegment(model.key), "sheet" + std::to_string(number));
        if (!sheet)
            return;
        scene.drawing.sheets.emplace_back(sheet->key, number);
        if (!sheet->attributes.contains(Attribute::Visibility))
            scene.drawing.activeSheet = number;
    }
}

void Document::AddArchiveHandler(std::shared_ptr<EArchiveHandler> handler)
{
    archiveHandlers.push_back(std::move(handler));
}

} // namespace standin
