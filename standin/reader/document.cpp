/*
 * Answers queries on a decoded document about its configurations. The per-configuration getters
 * all go through OfConfiguration, which uses the index by name.
 */
#include "platform/reader/document.h"

namespace {

// The member pointer picks which part of the configuration to return, so one lookup serves the
// four getters.
template <class Member>
auto* OfConfiguration(const CDispListsDoc& document, const CString& name, Member ConfigurationData::*member)
{
    const auto found = document.configResults.find(name);
    // The name check must come first, as the end iterator cannot be dereferenced. An unknown name
    // and a configuration without this data both give null.
    const bool hasOwn = found != document.configResults.end() && found->second->*member;
    // Yields a plain pointer into the configuration, which the caller must not delete or use after
    // the document is gone.
    return hasOwn ? &*(found->second->*member) : nullptr;
}

} // namespace

int moVersionHistory_c::getCurrentVersion() const { return currentVersion; }

bool CDispListsDoc::GetXBRConfigurationsCount(const CString& /*fileName*/, int& count) const
{
    // Written even when the result is false, in which case it is 0.
    count = static_cast<int>(configurations.size());
    return count > 0;
}

std::vector<CString> CDispListsDoc::GetXBRConfigurationNames(const CString& /*fileName*/) const
{
    std::vector<CString> names;
    names.reserve(configurations.size());
    for (const auto& configuration : configurations)
        names.push_back(configuration->name);
    return names;
}

const uoTempPartTessData_c* CDispListsDoc::getTempPartDispListDataForConfig(const CString& name) const
{
    return OfConfiguration(*this, name, &ConfigurationData::bodies);
}

const uoTempAssemblySHDDataArray_c*
CDispListsDoc::getTempDispListDataSHDArrayForConfig(const CString& name) const
{
    return OfConfiguration(*this, name, &ConfigurationData::components);
}

const ViewBucketArray* CDispListsDoc::getViewBucketArrayForConfig(const CString& name) const
{
    return OfConfiguration(*this, name, &ConfigurationData::viewBuckets);
}

const LayoutBucketArray* CDispListsDoc::getLayoutBucketArrayForConfig(const CString& name) const
{
    return OfConfiguration(*this, name, &ConfigurationData::layoutBuckets);
}
