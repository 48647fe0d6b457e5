// Makes a document that breaks a promise as small as it can be while it still breaks that one.
#pragma once

#include "tests/support/generated/document_checks.h"

/// Takes away members, list elements and stretches of lists as long as the same check still fails, and
/// returns the smallest document found.
GeneratedDocument Shrink(const GeneratedDocument& document, const std::string& check);

/// Checks the document of the seed. On a fault it says so with the seed, shrinks the document and gives its
/// small description, all as a text to show. Empty when the document keeps every promise.
std::string FaultReportOfSeed(std::uint64_t seed);
