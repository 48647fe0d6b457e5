// Where this module lies on disk.
#pragma once

#include "platform/foundation/estring.h"

EString ModuleFilePath();
