#include "tests/support/generated/shrinking.h"

using Json = nlohmann::json;

namespace {

/// Each shrink tries at most so many documents, which bounds its time on a large one.
constexpr int kMostTrials = 4000;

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

class Shrinker {
public:
    Shrinker(GeneratedDocument document, std::string check)
        : m_best(std::move(document)), m_check(std::move(check))
    {}

    GeneratedDocument Run()
    {
        for (bool changed = true; changed && m_trials < kMostTrials;) {
            changed = false;
            std::vector<Json::json_pointer> containers;
            CollectContainers(m_best.description, Json::json_pointer(), containers);
            // From the top down, so that a whole list goes before its elements are tried one by one.
            for (const Json::json_pointer& at : containers) {
                if (m_trials >= kMostTrials)
                    break;
                if (!m_best.description.contains(at))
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
        const std::optional<DocumentFault> fault = CheckDocument({candidate, m_best.form});
        if (!fault || fault->check != m_check)
            return false;
        m_best.description = candidate;
        return true;
    }

    bool ShrinkContainer(const Json::json_pointer& at)
    {
        bool changed = false;
        if (m_best.description.at(at).is_object()) {
            std::vector<std::string> keys;
            for (const auto& [key, member] : m_best.description.at(at).items())
                keys.push_back(key);
            for (const std::string& key : keys) {
                Json candidate = m_best.description;
                candidate.at(at).erase(key);
                changed = StillFails(candidate) || changed;
            }
            return changed;
        }
        // Stretches of halving length, then single elements.
        for (std::size_t length = std::max<std::size_t>(m_best.description.at(at).size() / 2, 1); length > 0;
             length /= 2) {
            for (std::size_t start = 0; start < m_best.description.at(at).size();) {
                Json candidate = m_best.description;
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

    GeneratedDocument m_best;
    std::string m_check;
    int m_trials = 0;
};

const char* FormName(standin::StorageForm form)
{
    return form == standin::StorageForm::Zip ? "zip" : "compound";
}

} // namespace

GeneratedDocument Shrink(const GeneratedDocument& document, const std::string& check)
{
    return Shrinker(document, check).Run();
}

std::string FaultReportOfSeed(std::uint64_t seed)
{
    const GeneratedDocument document = GenerateDocument(seed);
    const std::optional<DocumentFault> fault = CheckDocument(document);
    if (!fault)
        return {};
    const GeneratedDocument small = Shrink(document, fault->check);
    const std::optional<DocumentFault> smallFault = CheckDocument(small);
    const nlohmann::json kept = {{"form", FormName(small.form)}, {"description", small.description}};
    return "The document of seed " + std::to_string(seed) + ", a " + FormName(document.form) +
           " file, broke \"" + fault->check + "\": " + fault->detail +
           "\nShrunk to this document, which fails with: " +
           (smallFault ? smallFault->detail : std::string("(nothing: it passes alone)")) + "\n" +
           kept.dump() + "\n";
}
