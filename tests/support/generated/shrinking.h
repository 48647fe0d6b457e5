// Makes a document that breaks a promise as small as it can be while it still breaks that one.
#pragma once

#include "tests/support/generated/document_checks.h"

#include <functional>

/// Takes away members, list elements and stretches of lists as long as the description still fails, and
/// returns the smallest found.
nlohmann::json Shrink(const nlohmann::json& description,
                      const std::function<bool(const nlohmann::json&)>& fails);

/// Checks the document of the seed, with the document of another seed opened between its two opens. On a
/// fault it says so with the seed, shrinks both documents and gives their small descriptions, all as a text
/// to show. Empty when the document keeps every promise.
std::string FaultReportOfSeed(std::uint64_t seed);
