/*
 * Answers the reader's calls during an import: whether to open a newer file, what to load from an
 * opened storage, and progress. The object registers itself when constructed, and code such as the
 * assembly builder finds it through GetQXDL_Callbacks. Its destructor leaves nothing registered,
 * whatever was there before, so lifetimes must not overlap.
 */
#include "addin/import/reader_callbacks.h"

#include "addin/core/resources.h"
#include "addin/import/watermarks.h"
#include "addin/import/xml_tables.h"
#include "platform/utilities/message_box.h"
#include "platform/utilities/system.h"
#include "platform/viewer/handlers.h"

#include <algorithm>

namespace {

enum class FutureVersionPolicy : std::uint32_t { Refuse = 0, Ask = 1, Open = 2 };

FutureVersionPolicy ReadFutureVersionPolicy()
{
    std::uint32_t value = 0;
    const bool isSet = RegistryUtils::GetRegistryValue("Software\\Lumeno\\LumenoDebugVariables",
                                                       "ExecuteFutureVersionFile", value);
    // A number outside the three is kept as it is and ends as a refusal, being neither Ask nor
    // Open.
    return isSet ? FutureVersionPolicy{value} : FutureVersionPolicy::Refuse;
}

} // namespace

ReaderCallbacks::ReaderCallbacks(EDocument& document, ImportProgress* progress)
    : m_document(document), m_progress(progress), m_resourceText(LoadText(StringId::Reading))
{
    SetQXDL_Callbacks(this);
}

ReaderCallbacks::~ReaderCallbacks() { SetQXDL_Callbacks(nullptr); }

bool ReaderCallbacks::OnFutureVersionFile(int fileVersion, int supportedVersion)
{
    // Read once, at the first such file; later changes in the registry are not noticed while the
    // module stays loaded.
    static const FutureVersionPolicy policy = ReadFutureVersionPolicy();
    if (policy != FutureVersionPolicy::Ask)
        return policy == FutureVersionPolicy::Open;

    const EString question =
        LoadEString("Do you want to open future version (%d) file ?\nSupported file version : %d",
                    fileVersion, supportedVersion);
    return VantixMessageBox(question, MessageFlags::YesNo, MessageCaption::FutureVersion, nullptr) ==
           MessageAnswer::Yes;
}

const wchar_t* ReaderCallbacks::GetResourceText() { return m_resourceText.GetAsWide().c_str(); }

void ReaderCallbacks::OnStorageOpened(suFileStorage& storage)
{
    AddOpeningWatermarks(m_document, storage);
    LoadXmlTables(storage);
}

void ReaderCallbacks::ReportProgress(float fraction)
{
    // The capped scale stays in force for later reports. A scale of 0.5 turns a fraction of 0.5
    // into 0.25, and a scale of 3 counts as 1.
    m_progressScale = std::min(m_progressScale, 1.0F);
    if (m_progress)
        m_progress->SetProgress(m_progressScale * fraction);
}

int ReaderCallbacks::EndProgress() { return m_progress ? m_progress->Finish() : 0; }
void ReaderCallbacks::SetProgressScale(float scale) { m_progressScale = scale; }
