// The viewer's own picture of a document's scene.
#pragma once

#include "platform/foundation/scene_database.h"

class EScnSegment {
public:
    virtual EDbEnSegment GetDBSegment() const = 0;

protected:
    ~EScnSegment() = default;
};

class EScnSheet : public EScnSegment {
public:
    /// Its position among the drawing's sheets.
    virtual int GetSheetNumber() const = 0;

protected:
    ~EScnSheet() = default;
};

class EScnDrawing {
public:
    virtual std::vector<const EScnSheet*> GetSheets() const = 0;
    /// Null when no sheet is on show.
    virtual const EScnSheet* GetActiveSheet() const = 0;

protected:
    ~EScnDrawing() = default;
};

class EScnScene : public EScnSegment {
public:
    virtual bool IsDrawing() const = 0;
    virtual const EScnDrawing& GetDrawing() const = 0;

protected:
    ~EScnScene() = default;
};
