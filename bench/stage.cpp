#include "bench/stage.h"

#include "addin/core/host_context.h"
#include "addin/core/scope_exit.h"
#include "addin/core/segments.h"
#include "addin/import/import_state.h"
#include "standin/graphics/tree_walk.h"

// The class declares m_viewer before m_document, and must, since the viewer creates the document
// that the reference names.
Stage::Stage() : m_viewer(CurrentThreadId()), m_document(m_viewer.NewDocument("bench")) {}

void Stage::Run(const Job& job, const Job::Step& step)
{
    const ScopedValue context(g_hostContext, &m_viewer.context);
    const ImportStateScope importState;
    const SegmentScope model(m_document.model.key);
    if (job.setUp)
        job.setUp(m_document);
    step(m_document);
    // A scene that depends on the order it was built in would be measured on something the viewer never
    // shows.
    if (const std::vector<standin::LateChange>& changes = m_viewer.tree.lateChanges; !changes.empty())
        throw std::logic_error("a setting of " + changes.front().segment +
                               " changed under geometry drawn with it");
}

std::size_t Stage::CoordinateCount()
{
    std::size_t count = 0;
    const auto add = [&count](const standin::Segment& segment) {
        for (const auto& [key, geometry] : segment.geometry)
            count += geometry.points.size();
    };
    standin::WalkTree(m_viewer.tree.GetSegment(m_document.model.key), add, [](const standin::Segment&) {});
    return count;
}
