/*
 * Checks which value of a display attribute a piece of geometry is drawn with, and when replacing
 * a value is a late change, one to something already drawn with the old value. The tests set texts
 * on segments through the kit, then ask DrawnWith for the value in force or read the list of late
 * changes in the scene tree. That list grows as a test goes on, so it has to be cleared before a
 * later step can be judged alone. Two tables of cases run in loops that delete the segment and
 * clear the list after each case.
 */
#include "platform/graphics/kit_routines.h"
#include "tests/support/scene_test.h"

using standin::Attribute;
using standin::GeometryType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AttributeSettingsTest : public SceneTest {
protected:
    // This runs before the destructor of SceneTest, so late changes that a test caused on purpose
    // are gone by the time the base is torn down.
    ~AttributeSettingsTest() override { viewer.tree.lateChanges.clear(); }

    SceneKey Text(const char* path, const char* text)
    {
        kit.OpenSegment(path);
        kit.InsertTextString({}, text);
        kit.CloseSegment();
        return TextKey(path, text);
    }

    SceneKey Line(const char* path)
    {
        kit.OpenSegment(path);
        kit.InsertLine({}, {1, 0, 0});
        kit.CloseSegment();
        return GeometryKey(path, GeometryType::Line);
    }

    // The setter is a pointer to a member, so one helper serves the kit routines that take a
    // single text. They act on the open segment, which is why the call stands between open and
    // close.
    void Set(const char* path, void (standin::GraphicsKit::*set)(std::string_view), const char* text)
    {
        kit.OpenSegment(path);
        (kit.*set)(text);
        kit.CloseSegment();
    }

    std::vector<standin::LateChange>& LateChanges() { return viewer.tree.lateChanges; }

    standin::GraphicsKit& kit = viewer.thread.kit;
};

using Kit = standin::GraphicsKit;

// The cases show how far a later text reaches into an earlier one. After faces=(diffuse=red,
// transmission=...), the text faces=green replaces the diffuse colour and leaves the transmission,
// whereas edges=on after edges=(perimeters=off) turns the perimeters on too.
struct SettingCase {
    // Entries that a case leaves out are null, and the loop stops at the first null. A case with
    // three texts fills the array and ends the loop that way.
    const char* texts[3];
    GeometryType drawn;
    Attribute attribute;
    // A slash leads from a part to its detail, so edges=(perimeters=off) is asked for as
    // edges/perimeters. A plain colour counts as the diffuse one, so polygons=red is found under
    // edges/diffuse.
    const char* setting;
    // The value as it is reported, not as it was written: no transforms becomes off, and a name
    // loses its backquotes. A comma or bracket inside backquotes does not split the text.
    const char* value;
};

// Each case sets its texts in order on one segment, and looks at one piece of geometry in it.
const SettingCase kSettingCases[] = {
    {{"faces=on, edges=off", "edges=on"}, GeometryType::Shell, Attribute::Visibility, "edges", "on"},
    {{"faces=on", "off"}, GeometryType::Shell, Attribute::Visibility, "faces", "off"},
    {{"off", "faces=on"}, GeometryType::Shell, Attribute::Visibility, "edges", "off"},
    {{"off", "faces=on"}, GeometryType::Shell, Attribute::Visibility, "faces", "on"},
    {{"edges=(perimeters=off)"}, GeometryType::Shell, Attribute::Visibility, "edges/perimeters", "off"},
    {{"edges=(perimeters=off)", "edges=on"},
     GeometryType::Shell,
     Attribute::Visibility,
     "edges/perimeters",
     "on"},
    {{"polygons=red", "faces=blue"}, GeometryType::Polygon, Attribute::Color, "edges/diffuse", "red"},
    {{"r=1 g=0 b=0", "lines=blue"}, GeometryType::Text, Attribute::Color, "text/diffuse", "r=1 g=0 b=0"},
    {{"faces=(diffuse=red, transmission=(r=0.5 g=0.5 b=0.5))", "faces=green"},
     GeometryType::Shell,
     Attribute::Color,
     "faces/transmission",
     "r=0.5 g=0.5 b=0.5"},
    {{"faces=(specular=r=1 g=1 b=1,gloss=3,diffuse=r=0 g=0 b=1)"},
     GeometryType::Shell,
     Attribute::Color,
     "faces/gloss",
     "3"},
    {{"name=arial", "size=4 wsu", "size=5 wsu"}, GeometryType::Text, Attribute::TextFont, "size", "5 wsu"},
    {{"name = `Arial Unicode`", "transforms", "no transforms"},
     GeometryType::Text,
     Attribute::TextFont,
     "transforms",
     "off"},
    {{"name = `Arial Unicode`", "size=3 wsu"},
     GeometryType::Text,
     Attribute::TextFont,
     "name",
     "Arial Unicode"},
    {{"name = `Sans, Narrow`"}, GeometryType::Text, Attribute::TextFont, "name", "Sans, Narrow"},
    {{"name = `Sans (Old`, size=3 wsu"}, GeometryType::Text, Attribute::TextFont, "size", "3 wsu"},
    {{"no backplane culling", "concave polygons"},
     GeometryType::Shell,
     Attribute::Heuristics,
     "backplane culling",
     "off"},
};

} // namespace

TEST_F(AttributeSettingsTest, EachSettingTakesItsLastValueAlone)
{
    for (const SettingCase& test : kSettingCases) {
        kit.OpenSegment("case");
        // The geometry is in place before the texts are set, so a case may cause late changes on
        // the way. They are not looked at here.
        kit.InsertTextString({}, "t");
        kit.InsertPolygon(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});
        kit.InsertShell(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0}, std::vector<std::int32_t>{3, 0, 1, 2});
        for (const char* text : test.texts) {
            if (!text)
                break;
            // Attributes without a branch of their own go to SetHeuristics, so a case for a
            // further attribute needs a new branch.
            switch (test.attribute) {
            case Attribute::Visibility:
                kit.SetVisibility(text);
                break;
            case Attribute::Color:
                kit.SetColor(text);
                break;
            case Attribute::TextFont:
                kit.SetTextFont(text);
                break;
            default:
                kit.SetHeuristics(text);
                break;
            }
        }
        kit.CloseSegment();
        EXPECT_EQ(DrawnWith(GeometryKey("case", test.drawn), test.attribute, test.setting), test.value)
            << test.texts[0] << " then " << (test.texts[1] ? test.texts[1] : "nothing");
        // The next case opens the same path and would otherwise start with these settings and this
        // geometry.
        kit.DeleteSegment("case");
        LateChanges().clear();
    }
}

TEST_F(AttributeSettingsTest, TheTextSizeRoutineAndTheFontSetOneSize)
{
    const SceneKey text = Text("a", "t");
    Set("a", &Kit::SetTextFont, "size=2 wsu");
    kit.OpenSegment("a");
    // The routine acts on the open segment, and its size carries no unit, so the value reads 7 and
    // not 7 wsu.
    HC_Set_Text_Size(7);
    kit.CloseSegment();

    EXPECT_EQ(DrawnWith(text, Attribute::TextFont, "size"), "7");

    // This text equals the one set before the routine. It must still take effect, so a text may
    // not be skipped just because the segment has seen it before.
    Set("a", &Kit::SetTextFont, "size=2 wsu");
    EXPECT_EQ(DrawnWith(text, Attribute::TextFont, "size"), "2 wsu")
        << "the same text again, after the routine";
}

// The lookup goes upwards from the geometry's segment and takes the first value it finds, unless a
// lock further up covers the setting. Then the value of the locking segment wins over the nearer
// one.
TEST_F(AttributeSettingsTest, GeometryTakesTheNearestValueUnlessALockAboveWins)
{
    const SceneKey inner = Text("outer/inner", "t");
    Set("outer", &Kit::SetVisibility, "text=off");
    Set("outer/inner", &Kit::SetVisibility, "text=on");
    EXPECT_EQ(DrawnWith(inner, Attribute::Visibility, "text"), "on");

    Set("outer", &Kit::SetRenderingOptions, "attribute lock = (visibility = edges)");
    EXPECT_EQ(DrawnWith(inner, Attribute::Visibility, "text"), "on") << "the lock is on edges alone";

    Set("outer", &Kit::SetRenderingOptions, "attribute lock=visibility");
    EXPECT_EQ(DrawnWith(inner, Attribute::Visibility, "text"), "off");

    // Without the lock the inner value counts again, so a lock hides a nearer value and does not
    // remove it.
    kit.OpenSegment("outer");
    kit.UnsetOneRenderingOption("attribute lock");
    kit.CloseSegment();
    EXPECT_EQ(DrawnWith(inner, Attribute::Visibility, "text"), "on");

    Set("outer", &Kit::SetColor, "text=red");
    // A lock can name one channel of one part, here the diffuse colour of faces.
    Set("outer", &Kit::SetRenderingOptions, "attribute lock=(color=(face=diffuse))");
    Set("outer/inner", &Kit::SetColor, "text=blue, faces=green");
    EXPECT_EQ(DrawnWith(inner, Attribute::Color, "text/diffuse"), "blue") << "the lock is on faces alone";
    EXPECT_EQ(DrawnWith(inner, Attribute::Color, "lines/diffuse"), "");
}

// The body has no colour of its own, so the answer depends on the route by which it is reached.
// Through part it takes blue, and in its own place it takes red from shared.
TEST_F(AttributeSettingsTest, IncludedGeometryIsDrawnWithTheIncludersValues)
{
    const SceneKey text = Text("/include library/shared/body", "t");
    Set("/include library/shared", &Kit::SetColor, "text=red");
    kit.OpenSegment("part");
    kit.IncludeSegment("/include library/shared/body");
    kit.SetColor("text=blue");
    kit.CloseSegment();

    EXPECT_EQ(DrawnWith("part", text, Attribute::Color, "text/diffuse"), "blue");
    EXPECT_EQ(DrawnWith(text, Attribute::Color, "text/diffuse"), "red");
}

// The text in a/b takes its size from a, so going from 4 to 5 is late although the text lies one
// segment below. Setting 4 again changes nothing, and the name had no earlier value to replace.
TEST_F(AttributeSettingsTest, ChangingAValueUnderDrawnGeometryIsALateChange)
{
    Set("a", &Kit::SetTextFont, "size=4 wsu");
    Text("a/b", "t");
    Set("a", &Kit::SetTextFont, "size=4 wsu");
    Set("a", &Kit::SetTextFont, "name=arial");
    Set("a", &Kit::SetLinePattern, "dashed");
    EXPECT_THAT(LateChanges(), IsEmpty()) << "the same value, another setting, or nothing that it governs";

    Set("a", &Kit::SetTextFont, "size=5 wsu");
    ASSERT_THAT(LateChanges(), SizeIs(1));
    EXPECT_EQ(LateChanges()[0].setting, "size");
    EXPECT_EQ(LateChanges()[0].before, "4 wsu");
    EXPECT_EQ(LateChanges()[0].after, "5 wsu");
}

TEST_F(AttributeSettingsTest, OnlyGeometryThatTakesTheOldValueMakesALateChange)
{
    Line("a/line");
    Set("a", &Kit::SetColor, "lines=red");
    Set("a/line", &Kit::SetColor, "lines=blue");
    // The line was inserted before blue was set, so it was not drawn with blue, and replacing blue
    // by green is not late.
    Set("a/line", &Kit::SetColor, "lines=green");
    EXPECT_THAT(LateChanges(), IsEmpty()) << "a first value after the geometry is not late";

    Set("a", &Kit::SetColor, "lines=black");
    EXPECT_THAT(LateChanges(), IsEmpty()) << "the line takes its own segment's colour";

    Set("a", &Kit::SetVisibility, "lines=on");
    Line("a/other");
    // A bare off speaks for the lines too and so replaces lines=on. Of the two lines, a/other was
    // inserted after lines=on, and the change is reported under the name of the setting that was
    // replaced.
    Set("a", &Kit::SetVisibility, "off");
    EXPECT_THAT(LateChanges(), ElementsAre(Field(&standin::LateChange::setting, "lines")))
        << "a general setting changes the particular one that it replaces";

    LateChanges().clear();
    Line("a/third");
    Set("a", &Kit::SetVisibility, "text=off");
    EXPECT_THAT(LateChanges(), IsEmpty()) << "no text is drawn there";
    // Here the roles are turned round. The third line was drawn under the bare off, and a
    // particular value now takes its place for lines.
    Set("a", &Kit::SetVisibility, "lines=on");
    EXPECT_THAT(LateChanges(), ElementsAre(Field(&standin::LateChange::setting, "lines")))
        << "a particular setting changes what the general one gave";
}

TEST_F(AttributeSettingsTest, ASegmentMovedInCountsAsDrawnWhenItArrives)
{
    Line("elsewhere/line");
    kit.OpenSegment("a");
    kit.SetLineWeight(2);
    // The line was inserted before the weight became 2, so it is its arrival in the open segment
    // that makes it count as drawn with 2. The change to 3 is then late, once.
    kit.MoveByKey(SegmentAt("elsewhere/line").key, ".");
    kit.SetLineWeight(3);
    kit.CloseSegment();
    EXPECT_THAT(LateChanges(), SizeIs(1));
}

TEST_F(AttributeSettingsTest, GeometryDrawnThroughAnIncludeMakesALateChange)
{
    Text("/include library/shared/body", "t");
    Set("part", &Kit::SetColor, "text=red");
    Set("part", &Kit::SetColor, "text=blue");
    EXPECT_THAT(LateChanges(), IsEmpty()) << "nothing was drawn there yet";

    kit.OpenSegment("part");
    kit.IncludeSegment("/include library/shared/body");
    kit.CloseSegment();
    Set("part", &Kit::SetColor, "text=green");
    EXPECT_THAT(LateChanges(), SizeIs(1)) << "the body's text was drawn blue from the include on";

    LateChanges().clear();
    Set("other", &Kit::SetColor, "text=red");
    kit.OpenSegment("other");
    // Nothing has been put into the target yet. The text that follows has to be traced back
    // through the include to the segment other, whose red it takes.
    kit.IncludeSegment("/include library/shared/empty");
    kit.CloseSegment();
    Text("/include library/shared/empty", "later");
    Set("other", &Kit::SetColor, "text=blue");
    EXPECT_THAT(LateChanges(), SizeIs(1)) << "text put into an included segment after the include";
}

namespace {

enum class StepKind { Draw, Set, Include };

struct Step {
    StepKind kind;
    const char* path;
    Attribute attribute = Attribute::Color;
    const char* text = nullptr; ///< What is set, or the segment that is included.
    // Read for Draw steps alone. A type other than Text and Shell is drawn as a line.
    GeometryType drawn = GeometryType::Line;
};

Step Drawn(const char* path, GeometryType type) { return {StepKind::Draw, path, {}, nullptr, type}; }
Step Made(const char* path, Attribute attribute, const char* text)
{
    return {StepKind::Set, path, attribute, text};
}
Step Included(const char* path, const char* target) { return {StepKind::Include, path, {}, target}; }

// The steps run in order and the last one is judged. Late changes of the earlier steps are
// dropped, so a case can build up its scene without listing them.
struct LateChangeCase {
    const char* what;
    // The order matters, because a value must be in place before the drawing for its replacement
    // to be late. Take a with everything on, and a/b with lines=off, a line and a text. When a is
    // turned off, the line keeps its own value and the text loses the one from a, which is
    // reported as everything.
    std::vector<Step> steps;
    std::vector<std::string> late; ///< The settings that the last step changed late.
};

using enum Attribute;
using enum GeometryType;

// Paths are below a segment of the case's own.
const LateChangeCase kLateChangeCases[] = {
    {"a lock above wins over the segment's own value",
     {Made("a", Visibility, "lines=off"), Made("a", RenderingOptions, "attribute lock = visibility"),
      Made("a/b", Visibility, "lines=on"), Drawn("a/b", Line), Made("a/b", Visibility, "lines=off")},
     {}},
    {"without the lock the same change is late",
     {Made("a", Visibility, "lines=off"), Made("a/b", Visibility, "lines=on"), Drawn("a/b", Line),
      Made("a/b", Visibility, "lines=off")},
     {"lines"}},
    {"an own lock wins over a child's own value",
     {Made("a", Visibility, "lines=on"), Made("a", RenderingOptions, "attribute lock = visibility"),
      Made("a/b", Visibility, "lines=off"), Drawn("a/b", Line), Made("a", Visibility, "lines=off")},
     {"lines"}},
    {"geometry drawn into a segment that was included before the value",
     {Included("part", "library/body"), Made("part", Color, "text=red"), Drawn("library/body", Text),
      Made("part", Color, "text=blue")},
     {"text/diffuse"}},
    {"geometry drawn into a segment included below the segment before the value",
     {Included("part/instance", "library/body"), Made("part", Color, "text=red"), Drawn("library/body", Text),
      Made("part", Color, "text=blue")},
     {"text/diffuse"}},
    {"a general value changes while the segment has its own particular one",
     {Made("a", Visibility, "on"), Made("a", Visibility, "lines=off"), Drawn("a", Line),
      Made("a", Visibility, "markers=off, off")},
     {}},
    {"a general value changes above a segment that has its own particular one",
     {Made("a", Visibility, "on"), Made("a/b", Visibility, "lines=off"), Drawn("a/b", Line),
      Made("a", Visibility, "off")},
     {}},
    {"a general value changes what a particular one below leaves to it",
     {Made("a", Visibility, "on"), Made("a/b", Visibility, "lines=off"), Drawn("a/b", Line),
      Drawn("a/b", Text), Made("a", Visibility, "off")},
     {"everything"}},
    {"a general value replaces the particular one that geometry was drawn with",
     {Made("a", Visibility, "off"), Made("a", Visibility, "lines=on"), Drawn("a", Line),
      Made("a", Visibility, "off")},
     {"lines"}},
    {"a value set again keeps the moment that it was first made",
     {Made("a", Color, "lines=red"), Drawn("a", Line), Made("a", Color, "faces=green"),
      Made("a", Color, "lines=red"), Made("a", Color, "lines=blue")},
     {"lines/diffuse"}},
    {"the textures lock of the diffuse channel wins over a face's own colour",
     {Made("a", RenderingOptions, "attribute lock=(color=(face=diffuse))"),
      Made("a", Color, "face=(diffuse =decal_x)"), Made("a/b", Color, "faces=red"), Drawn("a/b", Shell),
      Made("a", Color, "face=(diffuse =decal_y)")},
     {"faces/diffuse"}},
    {"the textures lock leaves the other channels to the faces' own",
     {Made("a", RenderingOptions, "attribute lock=(color=(face=diffuse))"),
      Made("a", Color, "faces=(transmission=black)"), Made("a/b", Color, "faces=(transmission=white)"),
      Drawn("a/b", Shell), Made("a", Color, "faces=(transmission=red)")},
     {}},
    {"the size of a font is not its size tolerance",
     {Made("a", TextFont, "size=4 wsu, size tolerance=10%"), Drawn("a", Text),
      Made("a", TextFont, "size=5 wsu")},
     {"size"}},
    {"the size tolerance of a font is not its size",
     {Made("a", TextFont, "size=4 wsu, size tolerance=10%"), Drawn("a", Text),
      Made("a", TextFont, "size tolerance=20%")},
     {"size tolerance"}},
    {"a weld bead's edge lock holds over its faces' perimeters",
     {Made("w", Visibility, "edges=off, faces = on, lights = on"),
      Made("w", RenderingOptions, "attribute lock = (visibility = edges)"),
      Made("w/f", Visibility, "edges=(perimeters=on)"), Drawn("w/f", Shell),
      Made("w", Visibility, "edges=on")},
     {"edges"}},
    {"below a weld bead's edge lock, the perimeters' own value draws nothing",
     {Made("w", Visibility, "edges=off"),
      Made("w", RenderingOptions, "attribute lock = (visibility = edges)"),
      Made("w/f", Visibility, "edges=(perimeters=on)"), Drawn("w/f", Shell),
      Made("w/f", Visibility, "edges=(perimeters=off)")},
     {}},
    {"lights shade faces",
     {Made("a", Visibility, "lights=on"), Drawn("a", Shell), Made("a", Visibility, "lights=off")},
     {"lights"}},
    {"lights shade no lines",
     {Made("a", Visibility, "lights=on"), Drawn("a", Line), Made("a", Visibility, "lights=off")},
     {}},
};

} // namespace

// Locks turn the usual result round. If a locks visibility, a line in a/b is drawn with the value
// of a, so changing lines in a/b is not late but changing them in a is. A lock on one channel
// leaves the others alone, so a new transmission in a does not touch faces that have their own.
TEST_F(AttributeSettingsTest, LateChangeIsFoundWhereGeometryTakesTheChangedValue)
{
    for (const LateChangeCase& test : kLateChangeCases) {
        kit.OpenSegment("case");
        for (const Step& step : test.steps) {
            // The target has to exist before its path is asked for below. It is opened while the
            // case's segment is open, so it is made inside the case.
            if (step.kind == StepKind::Include) {
                kit.OpenSegment(step.text);
                kit.CloseSegment();
            }
            kit.OpenSegment(step.path);
            switch (step.kind) {
            case StepKind::Draw:
                if (step.drawn == GeometryType::Text)
                    kit.InsertTextString({}, "t");
                else if (step.drawn == GeometryType::Shell)
                    kit.InsertShell(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0},
                                    std::vector<std::int32_t>{3, 0, 1, 2});
                else
                    kit.InsertLine({}, {1, 0, 0});
                break;
            case StepKind::Include:
                // A path relative to the case would start from the including segment, which is
                // open by now, so the target is named by the path that the tree gives for it.
                kit.IncludeSegment(standin::SceneTree::PathOf(SegmentAt(std::string("case/") + step.text)));
                break;
            case StepKind::Set:
                switch (step.attribute) {
                case Attribute::Visibility:
                    kit.SetVisibility(step.text);
                    break;
                case Attribute::Color:
                    kit.SetColor(step.text);
                    break;
                case Attribute::TextFont:
                    kit.SetTextFont(step.text);
                    break;
                default:
                    kit.SetRenderingOptions(step.text);
                    break;
                }
                break;
            }
            kit.CloseSegment();
            // The comparison is between addresses, so step must stay a reference. A copy would
            // never equal the last element, and the changes to be judged would be cleared as well.
            if (&step != &test.steps.back())
                LateChanges().clear();
        }
        kit.CloseSegment();

        std::vector<std::string> late;
        for (const standin::LateChange& change : LateChanges())
            late.push_back(change.setting);
        // The lists must agree in number and order, so a setting that is reported twice fails the
        // case too.
        EXPECT_EQ(late, test.late) << test.what;
        kit.DeleteSegment("case");
        LateChanges().clear();
    }
}
