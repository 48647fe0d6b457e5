// Builds markup as the viewer does, and carries it from one viewer document to the next.
#pragma once

#include "markup/streams/blocks.h"
#include "tests/support/scene_test.h"
#include "tests/support/scene_text.h"

class MarkupTest : public SceneTest {
protected:
    using Names = std::vector<std::string>;

    MarkupTest();

    /// The segment gets a marker, so that one that is loaded twice shows.
    void Add(const EString& path, const EString& option = {}, const EString& value = {});
    /// As an import builds them: "config0" and so on, each with its name and its view.
    void AddConfigurations(std::initializer_list<const char*> names);
    /// A review, a comment and a stamp in the first configuration, which is "Default".
    void AddSomeOfEach();
    /// Empties the model, as if the document had been closed.
    void ClearModel();

    std::string ModelText() { return SceneText(SegmentAt(".")); }
    bool ScratchIsGone();
    CByteArray MarkupStream();
    CByteArray StampsStream();
};
