// The document manager's COM server, which opens CAD documents and tells what they refer to.
//
// Only the operations that the module calls are declared, each at its position in the interface's table.
// Every VARIANT receives an array of full paths.
#pragma once

#include <type_traits>

#include <oaidl.h>

inline constexpr GUID CLSID_DocMgrFactory = {
    0x0B5F3606, 0x0344, 0x4AB0, {0xAD, 0x4F, 0x81, 0xD2, 0xC8, 0x72, 0x2B, 0x4D}};
inline constexpr GUID IID_IDocMgrFactory = {
    0xA2DEA5E7, 0x02B7, 0x4E6B, {0x84, 0x0E, 0x06, 0xE6, 0x9C, 0xD1, 0x0A, 0xC7}};
inline constexpr GUID IID_IDocMgrApplication = {
    0xD4A27530, 0x390A, 0x4F3B, {0xAC, 0xFE, 0x0B, 0x1D, 0xBC, 0x84, 0xEF, 0xB1}};
inline constexpr GUID IID_IDocMgrSearchOptions = {
    0x57EAF0A8, 0xE27A, 0x45D6, {0x93, 0x82, 0x06, 0xD2, 0x21, 0x29, 0x62, 0x03}};
inline constexpr GUID IID_IDocMgrDocument = {
    0x998FB1E1, 0x355B, 0x43B8, {0x9F, 0x11, 0xEB, 0x76, 0x06, 0x1B, 0x80, 0xD6}};
inline constexpr GUID IID_IDocMgrDocumentExt = {
    0x1FE97A2F, 0x7D1F, 0x4A42, {0xA4, 0xC0, 0x52, 0xFD, 0x15, 0x2E, 0x87, 0x74}};

/// Extends an interface by the operations at the positions from First to Last, which the module never calls.
template <class Base, int First, int Last>
struct SkippedOperations : std::conditional_t<First == Last, Base, SkippedOperations<Base, First, Last - 1>> {
    virtual HRESULT STDMETHODCALLTYPE Skipped(std::integral_constant<int, Last>) { return E_NOTIMPL; }
};

struct IDocMgrSearchOptions : SkippedOperations<IUnknown, 3, 7> {
    virtual HRESULT STDMETHODCALLTYPE SetSearchMask(LONG mask) = 0;
};

struct IDocMgrDocumentHead : SkippedOperations<IUnknown, 3, 4> {
    virtual HRESULT STDMETHODCALLTYPE ListExternalReferences(IDocMgrSearchOptions* options,
                                                             VARIANT* paths) = 0;
};

struct IDocMgrDocument : SkippedOperations<IDocMgrDocumentHead, 6, 17> {
    virtual HRESULT STDMETHODCALLTYPE CloseDocument() = 0;
};

struct IDocMgrDocumentExtHead : SkippedOperations<IDocMgrDocument, 19, 54> {
    /// The files that were replaced, and those that took their places.
    virtual HRESULT STDMETHODCALLTYPE ListReferencePairs(VARIANT* oldPaths, VARIANT* newPaths) = 0;
};

struct IDocMgrDocumentExt : SkippedOperations<IDocMgrDocumentExtHead, 56, 68> {
    virtual HRESULT STDMETHODCALLTYPE ListReferences(IDocMgrSearchOptions* options, VARIANT* unused1,
                                                     VARIANT* unused2, VARIANT* unused3, VARIANT* paths) = 0;
};

struct IDocMgrApplicationHead : IUnknown {
    /// The kind is 1 for a part, 2 for an assembly and 3 for a drawing.
    virtual HRESULT STDMETHODCALLTYPE OpenDocument(BSTR path, LONG kind, VARIANT_BOOL readOnly, LONG* error,
                                                   IDocMgrDocument** document) = 0;
};

struct IDocMgrApplication : SkippedOperations<IDocMgrApplicationHead, 4, 5> {
    virtual HRESULT STDMETHODCALLTYPE CreateSearchOptions(IDocMgrSearchOptions** options) = 0;
};

struct IDocMgrFactory : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ObtainApplication(IDocMgrApplication** application) = 0;
};
