// The form in which the document manager hands over lists of paths.
#pragma once

#include "platform/foundation/estring.h"

#include <vector>

#include <oaidl.h>

/// Empty unless the value is a one-dimensional array of BSTR.
std::vector<EString> ReadPathArray(const VARIANT& value);
