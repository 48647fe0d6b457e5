// What the viewer keeps about a document's scene beside the segment tree.
#pragma once

#include "platform/viewer/scene.h"

namespace standin {

struct Watermark {
    EString text;
    EString tag;
};

class Scene final : public EScnScene {
public:
    EDbEnSegment GetDBSegment() const override { return EDbEnSegment(key); }

    SceneKey key = kNoKey;
    std::vector<Watermark> watermarks;
    bool watermarksShown = false;
};

} // namespace standin
