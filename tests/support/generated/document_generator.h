// Well-formed documents made at random from a seed: every kind of document and of item that
// docs/document-format.md describes, in orders and mixes that no single fixture holds.
#pragma once

#include "standin/reader/packing.h"

#include <nlohmann/json.hpp>

#include <cstdint>

struct GeneratedDocument {
    nlohmann::json description; ///< As `scripts/host pack` takes it.
    standin::StorageForm form = standin::StorageForm::Zip;
};

/// One seed always gives the same document. Compound files come only from a build that can write them.
GeneratedDocument GenerateDocument(std::uint64_t seed);

/// The container forms that this build can write.
std::vector<standin::StorageForm> WritableForms();
