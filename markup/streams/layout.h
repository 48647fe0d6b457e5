// Where the viewer keeps markup and stamps in the scene, below the model segment:
//
//     Reviews/review1
//     config0/sheet0/SheetReviews/comment1-1      the first comment of review 1
//     config0/sheet0/stamps/stamp_1
//
// A drawing's sheets lie directly below the model segment.
#pragma once

#include "markup/subsegments.h"

constexpr const char* kReviewsSegment = "Reviews";
constexpr const char* kCommentsSegment = "SheetReviews";
constexpr const char* kConfigurationNameOption = "config name";
constexpr const char* kCommentConfigurationOption = "commentConfigName";

struct MarkupSheet {
    SceneKey key;
    EString path;              ///< From the model segment.
    EString configurationName; ///< Empty in a drawing.
};

/// The sheets of all configurations, or where there are none, those of the model segment itself.
std::vector<MarkupSheet> FindMarkupSheets(SceneKey model);
