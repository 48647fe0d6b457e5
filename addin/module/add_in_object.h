// The object through which the viewer learns the module's importers and its saver.
#pragma once

#include "platform/viewer/handlers.h"

class AddInObject final : public AddIn, public AddInCompanion<1>, public AddInCompanion<2> {
public:
    void Destroy() override;
    void RegisterHandlers(HandlerRegistry* registry) override;

private:
    static constexpr AddInValueTable::Description kNoValues[] = {AddInValueTable::kEnd};

    AddInValueTable m_values{kNoValues};
};
