// The two conversations that the module has with the document manager's COM server. Failures are quiet: the
// answer is then empty.
#pragma once

#include "platform/foundation/estring.h"

#include <memory>
#include <vector>

/// A drawing, which stays open in the document manager for as long as this lives.
class DocMgrDocument {
public:
    /// Null when there is no document manager, or it cannot open the drawing.
    static std::unique_ptr<DocMgrDocument> Open(const EString& path);
    virtual ~DocMgrDocument() = default;

    /// The full paths at which the referenced files are found now.
    virtual std::vector<EString> ListExternalReferences() = 0;
};

/// Full paths.
struct AssemblyReferences {
    std::vector<EString> oldFiles;
    std::vector<EString> newFiles; ///< What took the place of each old file.
    std::vector<EString> components;
};

class DocMgrAssemblyReader {
public:
    /// Null when there is no document manager.
    static std::unique_ptr<DocMgrAssemblyReader> Create();
    virtual ~DocMgrAssemblyReader() = default;

    virtual AssemblyReferences Read(const EString& assemblyPath) = 0;
};
