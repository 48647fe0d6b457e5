// Changes the values and the structure of a JSON text. Most changes keep the types as they are, so that the
// reader takes the result and the builders get to see it. A text that is no JSON stays as it is.
#pragma once

#include <string>

std::string MutateJson(std::string_view text, unsigned seed);

/// Gives the text a piece of the donor, at a place that has the same name.
std::string GraftJson(std::string_view text, std::string_view donor, unsigned seed);
