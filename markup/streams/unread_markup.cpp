/*
 * Keeps a flag with the document, in an extension that is looked up by its id. Noting adds the
 * extension on first use, while asking adds nothing and takes a missing one as false.
 */
#include "markup/streams/unread_markup.h"

#include "platform/viewer/document.h"

namespace {

/// 'EMUR'.
constexpr std::uint32_t kUnreadMarkupExtensionId = 0x454D5552;

class UnreadMarkupExtension final : public EI_Doc_Extension {
public:
    std::uint32_t GetExtensionId() const override { return kUnreadMarkupExtensionId; }

    bool notLoaded = false;
};

UnreadMarkupExtension* Find(EDocument& document)
{
    // The cast holds only while no other extension type uses this id.
    return static_cast<UnreadMarkupExtension*>(
        document.GetExtensionList().FindExtension(kUnreadMarkupExtensionId));
}

UnreadMarkupExtension& Get(EDocument& document)
{
    if (UnreadMarkupExtension* found = Find(document))
        return *found;
    document.GetExtensionList().AddExtension(std::make_unique<UnreadMarkupExtension>());
    // Looked up again because the list has taken over the pointer.
    return *Find(document);
}

} // namespace

void NoteMarkupNotLoaded(EDocument& document) { Get(document).notLoaded = true; }

bool HasMarkupNotLoaded(EDocument& document)
{
    const UnreadMarkupExtension* unread = Find(document);
    return unread && unread->notLoaded;
}
