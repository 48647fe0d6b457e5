// The side of a viewer document that deals with the file it comes from.
#pragma once

class EDocument;

enum class StampState { Current = 0, Stale = 4 };

/// How the watermark about refreshed tables and properties is to be put up.
enum class WatermarkState { Toggle = 0, ShowNow = 2, Shown = 3, AfterRead = 4 };

struct CVantixDocBase {
    WatermarkState watermarkState = WatermarkState::AfterRead;
    StampState stampState = StampState::Current;
};

class EFileIO_Doc {
public:
    virtual CVantixDocBase& DocBase() = 0;

protected:
    ~EFileIO_Doc() = default;
};

class EI_FileIO_Doc : public EFileIO_Doc {
public:
    /// Null for a document that has no file side.
    static EI_FileIO_Doc* Get(EDocument& document);

protected:
    ~EI_FileIO_Doc() = default;
};
