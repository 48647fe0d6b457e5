// The viewer's printf-style formatter, for texts in the code and for resource strings.
//
// The values carry their types, so a format that does not match them cannot read the wrong memory.
// Numbers never follow the locale. "%s" and "%S" both take any kind of string.
#pragma once

#include "platform/foundation/estring.h"
#include "platform/handles.h"

#include <cstdint>
#include <initializer_list>
#include <variant>

using EFormatValue = std::variant<std::int64_t, std::uint32_t, std::uint64_t, int, double, EString>;

EString FormatEString(const EString& format, std::initializer_list<EFormatValue> values);

/// A string of a resource module as it is stored; empty when the module has none of that id.
EString LoadResourceString(int id, ModuleHandle module);

template <class... Values>
EString LoadEString(const EString& format, const Values&... values)
{
    return FormatEString(format, {EFormatValue(values)...});
}

template <class... Values>
EString LoadEString(int id, ModuleHandle module, const Values&... values)
{
    return LoadEString(LoadResourceString(id, module), values...);
}
