// Prints a scene in full, for programs. docs/host.md gives the form.
#pragma once

#include "host/json.h"
#include "standin/viewer/viewer.h"

#include <ostream>

void PrintSceneJson(std::ostream& out, standin::Viewer& viewer, const standin::Document& document,
                    const Json& records);
