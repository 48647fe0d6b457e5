#include "markup/streams/later_version.h"

#include "platform/viewer/document.h"

namespace {

/// 'EMLV'.
constexpr std::uint32_t kLaterVersionExtensionId = 0x454D4C56;

class LaterVersionExtension final : public EI_Doc_Extension {
public:
    std::uint32_t GetExtensionId() const override { return kLaterVersionExtensionId; }
};

} // namespace

void NoteLaterVersion(EDocument& document)
{
    if (!HasLaterVersion(document))
        document.GetExtensionList().AddExtension(std::make_unique<LaterVersionExtension>());
}

bool HasLaterVersion(EDocument& document)
{
    return document.GetExtensionList().FindExtension(kLaterVersionExtensionId) != nullptr;
}
