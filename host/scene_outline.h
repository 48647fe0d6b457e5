// Prints a scene for people: an indented tree, and a summary.
#pragma once

#include "host/json.h"
#include "standin/viewer/viewer.h"

#include <ostream>

void PrintSceneOutline(std::ostream& out, standin::Viewer& viewer, const standin::Document& document,
                       const Json& records);
