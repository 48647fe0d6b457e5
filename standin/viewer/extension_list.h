// The extensions of the application, a document or a view.
#pragma once

#include "platform/viewer/extensions.h"

#include <vector>

namespace standin {

template <class Extension>
class ExtensionList final : public EExtensionList<Extension> {
public:
    void AddExtension(std::unique_ptr<Extension> extension) override
    {
        m_extensions.emplace_back(std::move(extension))->Initialize();
    }

    Extension* FindExtension(std::uint32_t id) const override
    {
        for (const auto& extension : m_extensions) {
            if (extension->GetExtensionId() == id)
                return extension.get();
        }
        return nullptr;
    }

    /// Finalizes and destroys the extensions, the newest first.
    void Clear()
    {
        for (; !m_extensions.empty(); m_extensions.pop_back())
            m_extensions.back()->Finalize();
    }

    auto begin() const { return m_extensions.begin(); }
    auto end() const { return m_extensions.end(); }

private:
    std::vector<std::unique_ptr<Extension>> m_extensions;
};

} // namespace standin
