// The viewer as a whole. While one exists, it is what the viewer's static functions answer from.
#pragma once

#include "platform/utilities/message_box.h"
#include "platform/viewer/application.h"
#include "platform/viewer/handlers.h"
#include "platform/viewer/options.h"
#include "standin/viewer/document.h"
#include "standin/viewer/thread.h"

#include <functional>

namespace standin {

struct Message {
    EString caption;
    EString text;
    MessageFlags flags = MessageFlags::Ok;
};

class Viewer : public EApplication, public HandlerRegistry {
public:
    /// The calling thread, whose id is given, becomes the viewer's only one.
    explicit Viewer(std::uint32_t threadId);
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;
    ~Viewer();

    static Viewer& Current();

    /// The new document has a view, which becomes the thread's current one.
    Document& NewDocument(const EString& fileName);
    void CloseDocument(Document& document);
    Scene& SceneOf(const EDbEnSegment& sceneSegment) const;
    /// The first that takes the file; null when none does.
    FileImporter* FindImporter(const ImportRequest& request) const;
    /// Destroys all that runs an add-in's code, so that the add-in can be unloaded.
    void ReleaseAddIns();

    std::vector<EDocument*> GetDocuments() const override;
    ExtensionList<EI_App_Extension>& GetExtensionList() override { return m_extensions; }
    void AddImporter(std::unique_ptr<FileImporter> importer) override;
    void AddSaver(std::unique_ptr<FileSaver> saver) override;

    SceneTree tree;
    Thread thread;
    HostContext context;
    VantixOptions options;
    std::vector<std::unique_ptr<FileImporter>> importers;
    std::vector<std::unique_ptr<FileSaver>> savers;

    std::vector<EString> helpTopicsShown;
    std::vector<Message> messages;
    std::function<void(const Message&)> messageSink; ///< Also gets each message, when it is set.
    MessageAnswer answerToQuestions = MessageAnswer::No;

private:
    ThreadContext* m_threadEntry = &thread;
    CCriticalSection m_threadLock;
    ExtensionList<EI_App_Extension> m_extensions;
    std::vector<std::unique_ptr<Document>> m_documents;
    int m_documentsMade = 0;
};

} // namespace standin
