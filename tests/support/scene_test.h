// The fixture of every test that builds a scene: a viewer, a document, and short ways to look at the result.
#pragma once

#include "addin/import/import_state.h"
#include "standin/viewer/viewer.h"

#include <gmock/gmock.h>

void PrintTo(const EString& text, std::ostream* out);
namespace standin {
void PrintTo(const LateChange& change, std::ostream* out);
}

/// The model segment is open throughout, and paths are relative to it. Asking about a segment that does not
/// exist ends the test. The tear-down checks that the model segment, and nothing else, is still open, and
/// that no setting changed under geometry already drawn with it.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    bool Exists(std::string_view path);
    standin::Segment& SegmentAt(std::string_view path);
    std::vector<std::string> ChildNames(std::string_view path);
    /// Empty when the option is not set.
    std::string Option(std::string_view path, std::string_view name);
    std::vector<std::string> Texts(std::string_view path, standin::Attribute attribute);
    /// The value of one setting that the geometry is drawn with; empty when no segment makes it. With an
    /// include, the geometry is drawn where the segment at that path includes it.
    std::string DrawnWith(SceneKey geometry, standin::Attribute attribute, std::string_view setting = {});
    std::string DrawnWith(std::string_view includer, SceneKey geometry, standin::Attribute attribute,
                          std::string_view setting = {});
    /// The one piece of geometry in the segment at the path or below it that is wanted; the one text of that
    /// string; the nth geometry of the type. Ends the test when there is none, or more than one is wanted.
    SceneKey GeometryKeyWhere(std::string_view path,
                              const std::function<bool(const standin::Geometry&)>& wanted);
    SceneKey TextKey(std::string_view path, std::string_view text);
    SceneKey GeometryKey(std::string_view path, standin::GeometryType type, std::size_t index = 0);
    std::vector<std::string> Includes(std::string_view path);
    /// Of the segment and all below it, depth first.
    std::vector<standin::Geometry> GeometryIn(std::string_view path);
    std::vector<std::string> MessageTexts() const;

    /// For code that opens the model segment itself and closes all that it finds open, as an import does.
    void CloseModel();

    standin::Viewer viewer;
    standin::Document& document;

private:
    ImportStateScope m_importState;
    bool m_modelIsOpen = true;
};

/// Matches a list of floats, each within the tolerance.
testing::Matcher<const std::vector<float>&> Near(const std::vector<float>& expected, float tolerance = 1e-5F);
testing::Matcher<const SceneMatrix&> MatrixNear(const SceneMatrix& expected, float tolerance = 1e-5F);
