/*
 * Keeps the one running viewer behind a global pointer, from which the platform's static functions
 * answer. Documents are created, announced to the extensions and given a view, and closing takes
 * them through the reverse. Shutting down closes the documents while the extensions still exist to
 * be told.
 */
#include "standin/viewer/viewer.h"

#include <algorithm>

EI_Application& EI_Application::Get() { return standin::Viewer::Current(); }
EApplication& EApplication::GetApplication() { return standin::Viewer::Current(); }
VantixOptions& VantixOptions::GetOptions() { return standin::Viewer::Current().options; }

namespace standin {
namespace {

Viewer* g_viewer = nullptr;

} // namespace

Viewer::Viewer(std::uint32_t threadId) : thread(tree, threadId)
{
    // The context points at members of this object, as tables with a single entry, so it holds
    // only while the viewer stays alive and in place.
    context = {.threadIds = &thread.id, .entries = &m_threadEntry, .count = 1, .lock = &m_threadLock};
    g_viewer = this;
}

Viewer::~Viewer()
{
    // Runs while g_viewer is still set, since extensions told of closing documents can then still
    // call the static functions without an exception.
    ReleaseAddIns();
    g_viewer = nullptr;
}

Viewer& Viewer::Current()
{
    if (!g_viewer)
        throw std::logic_error("no viewer is running");
    return *g_viewer;
}

Document& Viewer::NewDocument(const EString& fileName)
{
    // The count never goes down, so numbers aren't reused: after documents 0 and 1, the next gets
    // 2 even if 0 was closed. The unique_ptr keeps the reference good when the vector grows.
    Document& document =
        *m_documents.emplace_back(std::make_unique<Document>(tree, m_documentsMade++, fileName));
    for (const auto& extension : m_extensions)
        extension->DocumentCreated(document);
    // Set after the extensions have been told, so during DocumentCreated the thread's current view
    // is still the earlier one.
    thread.currentView = &document.CreateView();
    return document;
}

void Viewer::CloseDocument(Document& document)
{
    // Has to precede DestroyView, or the thread would keep a pointer to a destroyed view. Another
    // document's current view stays.
    if (thread.currentView == document.view.get())
        thread.currentView = nullptr;
    document.DestroyView();
    for (const auto& extension : m_extensions)
        extension->DocumentDestroyed(document);
    document.GetExtensionList().Clear();
    // Destroys the document, so the caller's reference is dead from here on.
    std::erase_if(m_documents, [&](const auto& open) { return open.get() == &document; });
}

Scene& Viewer::SceneOf(const EDbEnSegment& sceneSegment) const
{
    for (const auto& document : m_documents) {
        if (document->scene.key == sceneSegment.GetID())
            return document->scene;
    }
    throw std::logic_error("the segment is no document's scene");
}

FileImporter* Viewer::FindImporter(const ImportRequest& request) const
{
    // The order in which importers were added decides when several take the same file.
    const auto found =
        std::ranges::find_if(importers, [&](const auto& each) { return each->CanImport(request); });
    return found == importers.end() ? nullptr : found->get();
}

void Viewer::ReleaseAddIns()
{
    // Closes from the newest to the oldest. This must come before m_extensions is cleared, because
    // CloseDocument calls each extension.
    while (!m_documents.empty())
        CloseDocument(*m_documents.back());
    m_extensions.Clear();
    importers.clear();
    savers.clear();
}

std::vector<EDocument*> Viewer::GetDocuments() const
{
    std::vector<EDocument*> documents;
    documents.reserve(m_documents.size());
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

void Viewer::AddImporter(std::unique_ptr<FileImporter> importer) { importers.push_back(std::move(importer)); }
void Viewer::AddSaver(std::unique_ptr<FileSaver> saver) { savers.push_back(std::move(saver)); }

} // namespace standin
