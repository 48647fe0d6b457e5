// How bytes are written in JSON.
#pragma once

#include "platform/classlib/collections.h"

#include <optional>
#include <string_view>

namespace standin {

std::optional<CByteArray> DecodeBase64(std::string_view text);

} // namespace standin
