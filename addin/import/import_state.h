// The builders share process-wide state that points into the document and the scene of one import.
// This is the one place that lets go of it.
#pragma once

/// Spans an import. However that ends, nothing refers to its document or its scene afterwards, and the next
/// import starts with the depth offsets and the last text height of a fresh module. Counters carry over.
class [[nodiscard]] ImportStateScope {
public:
    ImportStateScope();
    ImportStateScope(const ImportStateScope&) = delete;
    ImportStateScope& operator=(const ImportStateScope&) = delete;
    ~ImportStateScope();
};
