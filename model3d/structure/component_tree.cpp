#include "model3d/structure/component_tree.h"

#include "platform/classlib/exceptions.h"
#include "platform/foundation/format.h"

namespace {

// Far beyond any real assembly. Whoever walks the tree or its segments does so by recursion.
constexpr std::size_t kDeepestNesting = 256;

} // namespace

ComponentNode* ComponentNode::FindChild(std::wstring_view childName) const
{
    const auto found = m_childrenByName.find(childName);
    return found == m_childrenByName.end() ? nullptr : found->second;
}

ComponentNode& ComponentNode::AddChild(CString childName, const ComponentRecord& childRecord)
{
    ComponentNode& child = *children.emplace_back(std::make_unique<ComponentNode>());
    child.parent = this;
    child.index = static_cast<int>(children.size() - 1);
    child.name = std::move(childName);
    child.record = &childRecord;

    // A sub-assembly's own path ends in its name and configuration; its components' paths have the name
    // alone.
    const std::wstring_view fullName = child.name;
    m_childrenByName.try_emplace(fullName, &child);
    m_childrenByName.try_emplace(fullName.substr(0, fullName.rfind(kConfigurationMark)), &child);
    return child;
}

EString ComponentNode::SegmentName() const
{
    return LoadEString(children.empty() ? L"assempart%d" : L"subassem%d", index);
}

std::vector<CString> SplitComponentPath(const ComponentRecord& record)
{
    constexpr std::wstring_view kSeparators = L"@/";
    const CString& path = record.path;

    // Every component's name is followed by that of its owner.
    std::vector<CString> names;
    bool isComponent = true;
    for (std::size_t start = path.find_first_not_of(kSeparators); start != CString::npos;) {
        const std::size_t end = path.find_first_of(kSeparators, start);
        if (isComponent)
            names.push_back(path.substr(start, end - start));
        isComponent = !isComponent;
        start = path.find_first_not_of(kSeparators, end);
    }

    if (names.size() > kDeepestNesting)
        throw CInvalidArgException("components are nested too deeply");
    if (!names.empty())
        names.back().append(1, kConfigurationMark).append(record.configName);
    return names;
}

ComponentNode& InsertComponentPath(ComponentNode& root, std::vector<CString> names,
                                   const ComponentRecord& record)
{
    ComponentNode* node = &root;
    for (CString& name : names) {
        ComponentNode* child = node->FindChild(name);
        node = child ? child : &node->AddChild(std::move(name), record);
    }
    return *node;
}

EString GetComponentSegmentPath(const ComponentNode& node)
{
    if (!node.parent)
        return {};
    return node.parent->parent ? GetComponentSegmentPath(*node.parent) + "/" + node.SegmentName()
                               : node.SegmentName();
}
