// The viewer's own picture of a document's scene.
#pragma once

#include "platform/foundation/scene_database.h"

class EScnSegment {
public:
    virtual EDbEnSegment GetDBSegment() const = 0;

protected:
    ~EScnSegment() = default;
};

class EScnScene : public EScnSegment {
protected:
    ~EScnScene() = default;
};
