// Lets the viewer behave as on a Windows of another language, which a running process cannot switch to.
#pragma once

#include <cstdint>
#include <optional>

namespace standin {

/// A Windows language id; unset for the machine's own.
std::optional<std::uint16_t>& PretendedUiLanguage();

} // namespace standin
