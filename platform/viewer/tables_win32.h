// The extension in which a viewer document keeps its tables.
#pragma once

#include "platform/classlib/com_ptr_win32.h"
#include "platform/viewer/extensions.h"

#include <msxml.h>

constexpr std::uint32_t kTableExtensionId = 0x4554;

struct EXML_Document {
    CComPtr<IXMLDOMDocument> dom;
};

class E_Data_TableSet {
public:
    virtual bool LoadFromXMLDoc(EXML_Document xml) = 0;

protected:
    ~E_Data_TableSet() = default;
};

class EI_Table_Extension : public EI_Doc_Extension {
public:
    std::uint32_t GetExtensionId() const final { return kTableExtensionId; }
    virtual E_Data_TableSet& GetTableSet() = 0;
};
