/*
 * Walks an assembly and its sub-assemblies through one reader and gathers pairs of old and new
 * file names. The walk's state holds both the pairs and the set of visited paths, so a file
 * reached twice is read once.
 */
#include "addin/docmgr/replaced_files.h"

#include "addin/core/paths.h"
#include "addin/docmgr/server.h"

#include <algorithm>

namespace {

bool IsAssembly(const EString& path) { return GetDocumentType(path) == DocumentType::Assembly; }

void AppendPairs(std::vector<ReplacedFile>& replacedFiles, const AssemblyReferences& references)
{
    // Names are paired by position; with three old files and two new ones, the third old file is
    // left out.
    const std::size_t count = std::min(references.oldFiles.size(), references.newFiles.size());
    for (std::size_t i = 0; i < count; ++i) {
        replacedFiles.push_back(
            {FileNameOf(references.oldFiles[i]).MakeLower(), FileNameOf(references.newFiles[i]).MakeLower()});
    }
}

} // namespace

std::vector<ReplacedFile> FindReplacedFiles(const EString& path)
{
    const auto reader = IsAssembly(path) ? DocMgrAssemblyReader::Create() : nullptr;
    if (!reader)
        return {};
    AssemblyReferenceWalk walk = {*reader};
    CollectAssemblyReferences(walk, path);
    return std::move(walk.replacedFiles);
}

void CollectAssemblyReferences(AssemblyReferenceWalk& walk, const EString& path)
{
    // The files decide how deep the walk goes, so it keeps a stack of its own.
    std::vector<EString> pending = {path};
    while (!pending.empty()) {
        const EString file = std::move(pending.back());
        pending.pop_back();
        if (!IsAssembly(file) || !walk.visited.insert(EString(file).MakeLower()).second)
            continue;
        const AssemblyReferences references = walk.reader.Read(file);
        AppendPairs(walk.replacedFiles, references);
        // Added in reverse because the stack is taken from its end: for components A and B, A is
        // read next, and all below it before B.
        pending.insert(pending.end(), references.components.rbegin(), references.components.rend());
    }
}
