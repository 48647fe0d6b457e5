#include "addin/module/add_in_object.h"

#include "addin/import/display_list_importer.h"
#include "addin/import/embedded_data_importer.h"
#include "markup/streams/markup_saver.h"

void AddInObject::Destroy() { delete this; }

void AddInObject::RegisterHandlers(HandlerRegistry* registry)
{
    if (!registry)
        return;
    // The viewer asks in this order, so a document that has a model of the viewer's own opens from that.
    registry->AddImporter(std::make_unique<EmbeddedDataImporter>());
    registry->AddImporter(std::make_unique<DisplayListImporter>());
    registry->AddSaver(std::make_unique<MarkupSaver>());
}
