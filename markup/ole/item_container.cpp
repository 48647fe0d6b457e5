/*
 * Finds a document's extension by id and casts it across to the item interface; a null stays null.
 */
#include "markup/ole/item_container.h"

#include "platform/viewer/document.h"

OleItemContainer* GetOleItemContainer(EDocument& document)
{
    return dynamic_cast<OleItemContainer*>(document.GetExtensionList().FindExtension(kOleExtensionId));
}
