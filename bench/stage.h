// The place where one step of a job runs.
#pragma once

#include "bench/workload.h"
#include "standin/viewer/viewer.h"

/// A new viewer with one document. The scene that is built here lasts as long as the stage.
class Stage {
public:
    Stage();

    /// Runs the step as part of an import, with the model segment open, after the job's set-up. Raises
    /// std::logic_error when a setting changed under geometry that was drawn with it.
    void Run(const Job& job, const Job::Step& step);
    /// Of all the geometry below the model segment.
    std::size_t CoordinateCount();

private:
    standin::Viewer m_viewer;
    standin::Document& m_document;
};
