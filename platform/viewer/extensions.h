// How an add-in attaches state of its own to the viewer's application, documents and views.
#pragma once

#include <cstdint>
#include <memory>

class EDocument;
class HoopsView;

class EI_Extension {
public:
    virtual ~EI_Extension() = default;

    virtual std::uint32_t GetExtensionId() const = 0;
    /// Called once the extension is in its list.
    virtual bool Initialize() { return true; }
    /// Called before the extension is destroyed, while all that it extends still exists.
    virtual bool Finalize() { return true; }
};

class EI_App_Extension : public EI_Extension {
public:
    virtual void DocumentCreated(EDocument& /*document*/) {}
    virtual void DocumentDestroyed(EDocument& /*document*/) {}
};

class EI_Doc_Extension : public EI_Extension {
public:
    virtual void ViewCreated(HoopsView& /*view*/) {}
    virtual void ViewDestroyed(HoopsView& /*view*/) {}
};

class EI_View_Extension : public EI_Extension {};

template <class Extension>
class EExtensionList {
public:
    virtual void AddExtension(std::unique_ptr<Extension> extension) = 0;
    /// Null when there is none.
    virtual Extension* FindExtension(std::uint32_t id) const = 0;

protected:
    ~EExtensionList() = default;
};
