// The components of an assembly as a tree. The reader lists them flat, each with its path from the top.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/reader/tessellation.h"

#include <map>

class ComponentNode {
public:
    /// The root, which stands for the assembly itself.
    ComponentNode() = default;
    ComponentNode(const ComponentNode&) = delete;
    ComponentNode& operator=(const ComponentNode&) = delete;

    /// The child of that name, else the first that has that name before its configuration; null for neither.
    ComponentNode* FindChild(std::wstring_view childName) const;
    ComponentNode& AddChild(CString childName, const ComponentRecord& childRecord);

    /// "subassem" or "assempart", and the node's position among its siblings.
    EString SegmentName() const;

    const ComponentNode* parent = nullptr;
    int index = 0;
    CString name = L"ROOT";
    const ComponentRecord* record = nullptr; ///< The one whose path first led here.
    std::vector<std::unique_ptr<ComponentNode>> children;

private:
    // The keys are views of the children's names.
    std::map<std::wstring_view, ComponentNode*> m_childrenByName;
};

/// Stands between a node's name and its configuration.
constexpr wchar_t kConfigurationMark = L'~';

/// The names of the components from the top down, the last with its configuration: "A-1@Top/B-2@A" in the
/// configuration "Long" gives "A-1" and "B-2~Long". Raises CInvalidArgException for absurd nesting.
std::vector<CString> SplitComponentPath(const ComponentRecord& record);

/// Adds the nodes that are missing along the names, and gives the last.
ComponentNode& InsertComponentPath(ComponentNode& root, std::vector<CString> names,
                                   const ComponentRecord& record);

/// Relative to the root, whose own path is empty. It holds once the whole tree has been built.
EString GetComponentSegmentPath(const ComponentNode& node);
