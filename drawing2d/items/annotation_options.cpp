/*
 * Packs what an annotation is attached to into strings and sets them as options on whichever
 * segment is open. SetAnnotationOptions sets the view id first and adds the entity options only if
 * the record carries an entity list. Each entity appends one share to all six lists, so the shares
 * at the same position in the different options describe the same entity. The normal and up
 * vectors take a separate path, which formats one direction as one option.
 */
#include "drawing2d/items/annotation_options.h"

#include "addin/core/graphics.h"
#include "addin/core/option_text.h"
#include "addin/core/segments.h"
#include "platform/foundation/format.h"

#include <algorithm>
#include <cmath>

namespace {

/// The face of an annotation that is attached to nothing on the model.
constexpr int kNoFace = -555;

/// One option value for each kind of data, in which each entity's share ends in a colon.
struct EntityLists {
    EString types;
    EString faceIds;
    EString edgeEndPoints;
    EString componentNames;
    EString actualComponentNames;
    EString categories;
};

void AppendNames(EString& list, const std::vector<CString>& names)
{
    // The separator follows each name, the last one too. An entity without names still adds its
    // lone colon, which keeps the later shares in step.
    for (const CString& name : names)
        list += EString(name) + "<qhmbd>";
    list += ":";
}

void AppendEntity(EntityLists& lists, const AnnotationEntityRecord& entity)
{
    lists.types += LoadEString("%d:", entity.entityType);
    // Faces 12 and 15 give "12 15 :".
    for (const int faceId : entity.faceIds)
        lists.faceIds += LoadEString("%d ", faceId);
    lists.faceIds += ":";
    for (const mgPoint_c& point : entity.edgeEndPoints)
        lists.edgeEndPoints += LoadEString(" %.20f %.20f %.20f;", point.x, point.y, point.z);
    lists.edgeEndPoints += ":";
    AppendNames(lists.componentNames, entity.componentNames);
    AppendNames(lists.actualComponentNames, entity.actualComponentNames);
    lists.categories += LoadEString("%d:", entity.dimensionCategory);
}

bool IsUnattached(const AnnotationEntityRecord& entity)
{
    return std::ranges::find(entity.faceIds, kNoFace) != entity.faceIds.end();
}

void SetEntityOptions(const std::vector<AnnotationEntityRecord>& entities)
{
    // One unattached entity is enough to set the lock for the whole segment.
    if (std::ranges::any_of(entities, IsUnattached))
        Graphics().SetRenderingOptions("attribute lock = modelling matrix");

    EntityLists lists;
    for (const AnnotationEntityRecord& entity : entities)
        AppendEntity(lists, entity);
    SetOptionText("EntityType=" + lists.types);
    SetOptionText("faceIDs=" + lists.faceIds);
    SetOptionText("edgeEndPts=" + lists.edgeEndPoints);
    // Names may hold commas, which in an option text would begin another option.
    SegSetOption("compNames", lists.componentNames);
    SegSetOption("actualcompNames", lists.actualComponentNames);
    SetOptionText("AnnotDimCategory=" + lists.categories);
    // The last entity decides the view name, and an empty list sets an empty one.
    SegSetOption("mbvname", entities.empty() ? CString() : entities.back().modelViewName);
}

void SetDirectionOption(const char* name, const mgVector_c& direction)
{
    // A component below this size is written as 0, so 3e-17 does not appear as an exponent, nor a
    // negative zero as "-0".
    constexpr double kNoise = 1e-6;
    const auto clean = [](double value) { return std::abs(value) < kNoise ? 0.0 : value; };
    SetOptionText(
        LoadEString("%s=%g %g %g", name, clean(direction.x), clean(direction.y), clean(direction.z)));
}

} // namespace

void SetAnnotationViewOption(int annotationViewId)
{
    SetOptionText(LoadEString("annot_view_id=%d", annotationViewId));
}

void SetAnnotationOptions(const AnnotationBeginRecord& annotation)
{
    SetAnnotationViewOption(annotation.annotationViewId);
    if (annotation.entities)
        SetEntityOptions(*annotation.entities);
}

void SetNormalOption(const mgVector_c& normal) { SetDirectionOption("n", normal); }
void SetUpOption(const mgVector_c& up) { SetDirectionOption("u", up); }
