/*
 * Keeps the first reason that a save gives and turns it into text for the user. A thread-local
 * pointer leads to the current scope, so steps deep in a save can give a reason without being
 * handed an object.
 */
#include "markup/streams/save_refusal.h"

#include "addin/core/resources.h"
#include "platform/utilities/message_box.h"

#include <algorithm>
#include <utility>

namespace {

// Null outside a save; RefuseSave then just returns false.
thread_local SaveRefusalScope* t_currentScope = nullptr;

constexpr std::pair<SaveRefusal, StringId> kRefusalTexts[] = {
    {SaveRefusal::Failed, StringId::SaveFailed},
    {SaveRefusal::NoRoom, StringId::SaveNoRoom},
    {SaveRefusal::NoRoomInPlace, StringId::SaveNoRoomInPlace},
    {SaveRefusal::NoRoomForChanges, StringId::SaveNoRoomForChanges},
    {SaveRefusal::LaterVersion, StringId::SaveLaterVersion},
    {SaveRefusal::MarkupNotLoaded, StringId::SaveMarkupNotLoaded},
    {SaveRefusal::NoModelSegment, StringId::SaveNoModelSegment},
    {SaveRefusal::InUse, StringId::SaveInUse},
    {SaveRefusal::FolderNotWritable, StringId::SaveFolderNotWritable},
    {SaveRefusal::FileNotWritable, StringId::SaveFileNotWritable},
};

} // namespace

// Remembers the previous scope for the destructor to restore, so scopes must end in reverse order.
SaveRefusalScope::SaveRefusalScope() : m_outer(std::exchange(t_currentScope, this)) {}

SaveRefusalScope::~SaveRefusalScope() { t_currentScope = m_outer; }

bool RefuseSave(SaveRefusal reason)
{
    // If LaterVersion is followed by Failed, LaterVersion stays.
    if (t_currentScope && !t_currentScope->m_reason)
        t_currentScope->m_reason = reason;
    return false;
}

EString SaveRefusalText(SaveRefusal reason, const EString& path)
{
    const auto* found = std::ranges::find(kRefusalTexts, reason, &std::pair<SaveRefusal, StringId>::first);
    // A reason without a row gets the general text.
    return LoadText(found == std::end(kRefusalTexts) ? StringId::SaveFailed : found->second, path);
}

void ShowSaveRefusal(SaveRefusal reason, const EString& path)
{
    VantixMessageBox(SaveRefusalText(reason, path), MessageFlags::Error, MessageCaption::Error, nullptr);
}
