// What the reader asks of its user during a read. It holds one such object for the whole process.
#pragma once

class suFileStorage;

class QXDL_Callbacks {
public:
    /// Whether a document that is newer than the reader may be opened all the same.
    virtual bool OnFutureVersionFile(int fileVersion, int supportedVersion) = 0;
    virtual const wchar_t* GetResourceText() = 0;
    virtual void OnStorageOpened(suFileStorage& storage) = 0;
    virtual void ReportProgress(float fraction) = 0;
    virtual int EndProgress() = 0;
    virtual void SetProgressScale(float scale) = 0;

protected:
    ~QXDL_Callbacks() = default;
};

void SetQXDL_Callbacks(QXDL_Callbacks* callbacks);
/// Null when none are installed.
QXDL_Callbacks* GetQXDL_Callbacks();
