// A reader's document that a test fills by hand.
#pragma once

#include "platform/reader/document.h"

struct TestDocument final : CDispListsDoc {
    ReferenceMap GetReferenceMap() const override { return referenceMap; }
};
