// What the add-in put into the viewer outside the segment tree.
#pragma once

#include "host/json.h"
#include "standin/viewer/viewer.h"

Json ViewerJson(standin::Viewer& viewer, const standin::Document& document,
                const std::vector<EString>& tables);
