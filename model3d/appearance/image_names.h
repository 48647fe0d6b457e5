// Names for images and textures, which the graphics kit takes only as part of its option texts.
#pragma once

#include "platform/foundation/estring.h"

/// The name with an underscore for each character that would end it there, or begin another option.
EString SafeImageName(const EString& name);
