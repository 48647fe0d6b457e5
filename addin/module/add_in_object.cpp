#include "addin/module/add_in_object.h"

#include "addin/import/display_list_importer.h"

void AddInObject::Destroy() { delete this; }

void AddInObject::RegisterHandlers(HandlerRegistry* registry)
{
    if (!registry)
        return;
    registry->AddImporter(std::make_unique<DisplayListImporter>());
}
