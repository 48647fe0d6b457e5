// The tree's attribute settings: making them, reading the value that geometry is drawn with, and noticing a
// value that changed under geometry already drawn.
#include "standin/graphics/scene_tree.h"
#include "standin/graphics/settings.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace standin {
namespace {

/// The font's size is one setting, whether the font or the text size routine sets it.
Attribute SettingAttribute(Attribute attribute)
{
    return attribute == Attribute::TextSize ? Attribute::TextFont : attribute;
}

std::vector<const Segment*> ChainTo(const Segment& segment)
{
    std::vector<const Segment*> chain;
    for (const Segment* level = &segment; level; level = level->owner)
        chain.push_back(level);
    std::ranges::reverse(chain);
    return chain;
}

bool LockedAbove(const Segment& segment, Attribute attribute, std::string_view name)
{
    for (const Segment* level = segment.owner; level; level = level->owner) {
        if (Locks(*level, attribute, name))
            return true;
    }
    return false;
}

bool Shields(const Segment& segment, Attribute attribute, std::string_view name)
{
    return std::ranges::any_of(Deciders(attribute, name), [&](std::string_view decider) {
        return segment.FindSetting(attribute, decider);
    });
}

/// One bit for each type of geometry.
using GeometryTypes = std::uint32_t;

constexpr GeometryTypes Bit(GeometryType type) { return GeometryTypes{1} << static_cast<int>(type); }

/// The types of geometry that a setting of the segment more particular than the name decides there: "lines"
/// beside "everything". Such geometry does not take the value of the name.
GeometryTypes DecidedMoreParticularly(const Segment& segment, Attribute attribute, std::string_view name)
{
    GeometryTypes decided = 0;
    for (const Setting& setting : segment.settings) {
        if (setting.attribute != attribute || setting.name == name || !Covers(name, setting.name))
            continue;
        for (std::size_t type = 0; type < std::size(kGeometryTypeNames); ++type) {
            if (Governs(attribute, setting.name, GeometryType(type)))
                decided |= Bit(GeometryType(type));
        }
    }
    return decided;
}

/// Whether geometry that the setting governs came into the segment, or below it or into a segment that is
/// included there, after the moment, and takes the segment's value. Iterative, since a document decides how
/// deep the tree is; an included segment is looked at once, since includes may go round in a circle.
bool DrawnSince(SceneTree& tree, const Segment& top, Attribute attribute, std::string_view name,
                SceneKey moment)
{
    const bool locked = Locks(top, attribute, name);
    const auto isShielded = [&](const Segment& segment) {
        return !locked && Shields(segment, attribute, name);
    };
    // A segment below that sets the name or a more general one takes all of that geometry out of the top's
    // hands; one that sets a more particular name takes the geometry that it governs.
    const auto decidedBelow = [&](const Segment& segment) {
        return locked ? GeometryTypes{0} : DecidedMoreParticularly(segment, attribute, name);
    };
    struct Visit {
        const Segment* segment;
        SceneKey arrived;
        GeometryTypes decidedAbove;
    };
    std::vector<Visit> visits = {{&top, top.arrived, DecidedMoreParticularly(top, attribute, name)}};
    std::unordered_set<const Segment*> included;
    while (!visits.empty()) {
        const auto [segment, inheritedArrival, decided] = visits.back();
        visits.pop_back();
        const SceneKey arrived = std::max(inheritedArrival, segment->arrived);
        const auto first =
            arrived > moment ? segment->geometry.begin() : segment->geometry.upper_bound(moment);
        for (auto geometry = first; geometry != segment->geometry.end(); ++geometry) {
            const GeometryType type = geometry->second.type;
            if ((decided & Bit(type)) == 0 && Governs(attribute, name, type))
                return true;
        }
        for (const auto& [key, child] : segment->children) {
            const bool mayBeNewer =
                arrived > moment || child->newestGeometry > moment || child->includesBelow;
            if (mayBeNewer && !isShielded(*child))
                visits.push_back({child, arrived, decided | decidedBelow(*child)});
        }
        for (std::size_t i = 0; i < segment->includes.size(); ++i) {
            const Segment* target = tree.FindSegment(segment->includes[i]);
            if (target && !isShielded(*target) && included.insert(target).second)
                visits.push_back(
                    {target, std::max(arrived, segment->includedAt[i]), decided | decidedBelow(*target)});
        }
    }
    return false;
}

} // namespace

void SceneTree::SetAttribute(Segment& segment, Attribute attribute, std::string_view text)
{
    // The text that the attribute was given last, given again, changes nothing; unless the text size routine,
    // whose texts are kept apart, has set the font's size meanwhile.
    const bool sharesSettings =
        attribute == Attribute::TextSize ||
        (attribute == Attribute::TextFont && segment.attributes.contains(Attribute::TextSize));
    if (const auto texts = segment.attributes.find(attribute);
        !sharesSettings && texts != segment.attributes.end() && !texts->second.empty() &&
        texts->second.back() == text)
        return;
    segment.RecordText(attribute, text);
    std::vector<SettingText> settings = ParseSettings(attribute, text);
    attribute = SettingAttribute(attribute);
    const auto checkChange = [&](std::string_view name, const Setting& before, const std::string& after) {
        // Geometry may come into a segment included below after the value, though the include came before.
        const bool mayHaveNewGeometry = segment.newestGeometry > before.since || segment.includesBelow;
        if (checksLateChanges && !SameValue(before.value, after) && mayHaveNewGeometry &&
            !LockedAbove(segment, attribute, name) &&
            DrawnSince(*this, segment, attribute, name, before.since))
            lateChanges.push_back({PathOf(segment), attribute, std::string(name), before.value, after});
    };
    for (SettingText& made : settings) {
        const Setting* own = segment.FindSetting(attribute, made.name);
        const bool isSame = own && SameValue(own->value, made.value);
        for (const Setting& covered : segment.settings) {
            if (covered.attribute == attribute && Covers(made.name, covered.name))
                checkChange(covered.name, covered, made.value);
        }
        // A particular setting changes what a general one of the segment gave the geometry until now.
        const std::vector<std::string_view> deciders = Deciders(attribute, made.name);
        for (auto general = deciders.begin() + 1; !own && general != deciders.end(); ++general) {
            if (const Setting* before = segment.FindSetting(attribute, *general)) {
                checkChange(made.name, *before, made.value);
                break;
            }
        }
        // A value set again keeps the moment that it was first made, from which geometry has been drawn with
        // it.
        std::erase_if(segment.settings, [&](const Setting& setting) {
            return setting.attribute == attribute && Covers(made.name, setting.name) &&
                   !(isSame && setting.name == made.name);
        });
        if (!isSame)
            segment.settings.push_back({attribute, std::move(made.name), std::move(made.value), m_lastKey});
    }
}

void SceneTree::UnsetAttribute(Segment& segment, Attribute attribute)
{
    segment.attributes.erase(attribute);
    std::erase_if(segment.settings, [&](const Setting& setting) { return setting.attribute == attribute; });
}

void SceneTree::UnsetSetting(Segment& segment, Attribute attribute, std::string_view name)
{
    auto& attributes = segment.attributes;
    std::vector<std::string>& texts = attributes[attribute];
    std::erase_if(texts, [&](std::string_view text) {
        return EqualsNoCase(Trimmed(text.substr(0, text.find('='))), name);
    });
    if (texts.empty())
        attributes.erase(attribute);
    for (const SettingText& unset : ParseSettings(attribute, name)) {
        std::erase_if(segment.settings, [&](const Setting& setting) {
            return setting.attribute == attribute && Covers(unset.name, setting.name);
        });
    }
}

std::string SceneTree::DrawnWith(std::span<const Segment* const> chain, Attribute attribute,
                                 std::string_view setting)
{
    attribute = SettingAttribute(attribute);
    const std::vector<std::string_view> deciders = Deciders(attribute, setting);
    const auto lock = std::ranges::find_if(
        chain, [&](const Segment* segment) { return Locks(*segment, attribute, setting); });
    const std::size_t end =
        lock == chain.end() ? chain.size() : static_cast<std::size_t>(lock - chain.begin()) + 1;
    for (std::size_t level = end; level-- > 0;) {
        for (const std::string_view decider : deciders) {
            if (const Setting* found = chain[level]->FindSetting(attribute, decider))
                return found->value;
        }
    }
    return {};
}

std::string SceneTree::DrawnWith(SceneKey geometry, Attribute attribute, std::string_view setting)
{
    GetGeometry(geometry);
    return DrawnWith(ChainTo(OwnerOf(geometry)), attribute, setting);
}

} // namespace standin
