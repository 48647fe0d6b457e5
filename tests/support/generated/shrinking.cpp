/*
 * Finds the first fault of a seeded document and cuts the input down while that fault lasts. A
 * greedy search removes object members and stretches of array elements from a JSON description,
 * asks a predicate whether the result still fails, and goes on from each smaller one that does.
 * The report for a seed runs this search twice, first on the document and then on its neighbour,
 * and prints both results as JSON.
 */
#include "tests/support/generated/shrinking.h"

using Json = nlohmann::json;

namespace {

/// Each shrink tries at most so many documents, which bounds its time on a large one.
constexpr int kMostTrials = 4000;

// Lists a container before those inside it, so the root, with the empty pointer, comes first.
// Scalars are left out because nothing can be removed from them.
void CollectContainers(const Json& value, const Json::json_pointer& at,
                       std::vector<Json::json_pointer>& found)
{
    if (!value.is_structured())
        return;
    found.push_back(at);
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CollectContainers(value[i], at / i, found);
    } else {
        for (const auto& [key, member] : value.items())
            CollectContainers(member, at / key, found);
    }
}

// Given a description that fails, m_best fails throughout, since only a failing candidate replaces
// it. The predicate is held by reference and must outlive the object.
class Shrinker {
public:
    Shrinker(Json description, const std::function<bool(const Json&)>& fails)
        : m_best(std::move(description)), m_fails(fails)
    {}

    Json Run()
    {
        // Passes repeat until one removes nothing, because a removal late in a pass can make an
        // earlier one possible.
        for (bool changed = true; changed && m_trials < kMostTrials;) {
            changed = false;
            std::vector<Json::json_pointer> containers;
            CollectContainers(m_best, Json::json_pointer(), containers);
            // From the top down, so that a whole list goes before its elements are tried one by one.
            for (const Json::json_pointer& at : containers) {
                if (m_trials >= kMostTrials)
                    break;
                // The pointers were gathered before this pass removed anything, so a container may
                // have gone with its parent or with an earlier stretch of its list.
                if (!m_best.contains(at))
                    continue;
                changed = ShrinkContainer(at) || changed;
            }
        }
        return m_best;
    }

private:
    bool StillFails(const Json& candidate)
    {
        ++m_trials;
        if (!m_fails(candidate))
            return false;
        m_best = candidate;
        return true;
    }

    bool ShrinkContainer(const Json::json_pointer& at)
    {
        bool changed = false;
        if (m_best.at(at).is_object()) {
            // The keys are copied first because a successful trial replaces m_best, which would
            // invalidate an iteration over it.
            std::vector<std::string> keys;
            for (const auto& [key, member] : m_best.at(at).items())
                keys.push_back(key);
            for (const std::string& key : keys) {
                Json candidate = m_best;
                candidate.at(at).erase(key);
                // The trial stands to the left of || so that it runs even when changed is already
                // true.
                changed = StillFails(candidate) || changed;
            }
            return changed;
        }
        // Stretches of halving length, then single elements.
        for (std::size_t length = std::max<std::size_t>(m_best.at(at).size() / 2, 1); length > 0;
             length /= 2) {
            // Five elements are tried in stretches of 2, then 1. After a removal start stays put,
            // as the following elements have moved down to it; otherwise it steps past the stretch
            // kept.
            for (std::size_t start = 0; start < m_best.at(at).size();) {
                Json candidate = m_best;
                Json& list = candidate.at(at);
                const std::size_t end = std::min(start + length, list.size());
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(start),
                           list.begin() + static_cast<std::ptrdiff_t>(end));
                if (StillFails(candidate))
                    changed = true;
                else
                    start += length;
                if (m_trials >= kMostTrials)
                    return changed;
            }
        }
        return changed;
    }

    Json m_best;
    const std::function<bool(const Json&)>& m_fails;
    int m_trials = 0;
};

const char* FormName(standin::StorageForm form)
{
    return form == standin::StorageForm::Zip ? "zip" : "compound";
}

} // namespace

Json Shrink(const Json& description, const std::function<bool(const Json&)>& fails)
{
    return Shrinker(description, fails).Run();
}

std::string FaultReportOfSeed(std::uint64_t seed)
{
    GeneratedDocument document = GenerateDocument(seed);
    // The complement always differs from the seed and is just as repeatable, so the seed alone
    // recreates both documents.
    GeneratedDocument neighbour = GenerateDocument(~seed);
    const std::optional<DocumentFault> fault = CheckDocument(document, &neighbour);
    if (!fault)
        return {};
    const auto failsAlike = [&](const GeneratedDocument& candidate, const GeneratedDocument& other) {
        const std::optional<DocumentFault> again = CheckDocument(candidate, &other);
        // Requiring the same check keeps the search from drifting to a different fault; the detail
        // may change.
        return again && again->check == fault->check;
    };
    GeneratedDocument small = document;
    small.description = Shrink(document.description, [&](const Json& candidate) {
        return failsAlike({candidate, document.form}, neighbour);
    });
    // The neighbour is shrunk against the already reduced document, so the two results fail as a
    // pair.
    neighbour.description = Shrink(neighbour.description, [&](const Json& candidate) {
        return failsAlike(small, {candidate, neighbour.form});
    });
    // Checked again because the detail printed for the shrunk pair can differ from the first one.
    const std::optional<DocumentFault> smallFault = CheckDocument(small, &neighbour);
    const auto kept = [](const GeneratedDocument& shown) {
        return Json{{"form", FormName(shown.form)}, {"description", shown.description}}.dump();
    };
    return "The document of seed " + std::to_string(seed) + ", a " + FormName(document.form) +
           " file, broke \"" + fault->check + "\": " + fault->detail +
           "\nShrunk to this document, which fails with: " +
           (smallFault ? smallFault->detail : std::string("(nothing: it passes alone)")) + "\n" +
           kept(small) + "\nwhen this one is opened between its two opens:\n" + kept(neighbour) + "\n";
}
