/*
 * Loads an XML document as a list of texts, one for each element directly below the root. The load
 * first notes two parser settings, then walks the root's children as siblings. Each load starts a
 * new list.
 */
#include "standin/viewer/tables_win32.h"

namespace standin {
namespace {

EString XmlOf(IXMLDOMNode& node)
{
    BSTR text = nullptr;
    node.get_xml(&text);
    // The caller of get_xml owns the string, and this frees it once the result has been built. If
    // no text came, SysStringLen gives 0 for null and the result is empty.
    const std::unique_ptr<OLECHAR, decltype(&SysFreeString)> owner(text, SysFreeString);
    return std::wstring_view(text, SysStringLen(text));
}

bool IsSet(IXMLDOMDocument& dom, HRESULT (STDMETHODCALLTYPE IXMLDOMDocument::*get)(VARIANT_BOOL*))
{
    VARIANT_BOOL value = VARIANT_FALSE;
    return (dom.*get)(&value) == S_OK && value != VARIANT_FALSE;
}

} // namespace

bool TableExtension::LoadFromXMLDoc(EXML_Document xml)
{
    // Comes first, so even a load that fails for want of a root leaves an empty list instead of
    // nothing.
    tables.emplace();
    resolvesExternals = IsSet(*xml.dom, &IXMLDOMDocument::get_resolveExternals);
    validatesOnParse = IsSet(*xml.dom, &IXMLDOMDocument::get_validateOnParse);
    CComPtr<IXMLDOMElement> root;
    CComPtr<IXMLDOMNode> node;
    if (xml.dom->get_documentElement(root.Receive()) != S_OK)
        return false;
    for (root->get_firstChild(node.Receive()); node;) {
        DOMNodeType type = NODE_INVALID;
        if (node->get_nodeType(&type) == S_OK && type == NODE_ELEMENT)
            tables->push_back(XmlOf(*node));
        // Keeps the current node alive while node is filled with its sibling. After the last child
        // node is null, which ends the loop.
        const CComPtr<IXMLDOMNode> previous = node;
        previous->get_nextSibling(node.Receive());
    }
    return true;
}

} // namespace standin
