// The module's answers to the reader, for one read.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/callbacks.h"

class EDocument;
class ImportProgress;

/// Installed in the reader for as long as it lives.
class ReaderCallbacks final : public QXDL_Callbacks {
public:
    /// The progress object may be null.
    ReaderCallbacks(EDocument& document, ImportProgress* progress);
    ReaderCallbacks(const ReaderCallbacks&) = delete;
    ReaderCallbacks& operator=(const ReaderCallbacks&) = delete;
    ~ReaderCallbacks();

    bool OnFutureVersionFile(int fileVersion, int supportedVersion) override;
    const wchar_t* GetResourceText() override;
    void OnStorageOpened(suFileStorage& storage) override;
    void ReportProgress(float fraction) override;
    int EndProgress() override;
    void SetProgressScale(float scale) override;

private:
    EDocument& m_document;
    ImportProgress* m_progress;
    float m_progressScale = 1;
    const EString m_resourceText;
};
