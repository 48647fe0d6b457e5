/*
 * Builds a body's segment path from its record number and display state, and includes the segment
 * by that path.
 */
#include "model3d/geometry/shared_bodies.h"

#include "addin/core/graphics.h"
#include "addin/core/record_numbers.h"
#include "platform/foundation/format.h"

EString SharedBodyPath(const uoTempBodyTessData_c& body, int displayState)
{
    const int number = RecordNumber(&body);
    // Record number 12 in display state 3 gives shared/body12ds3, and without a display state
    // shared/body12.
    return displayState == kNoDisplayState ? LoadEString("shared/body%d", number)
                                           : LoadEString("shared/body%dds%d", number, displayState);
}

void IncludeSharedBody(const EString& modelPath, const uoTempBodyTessData_c& body, int displayState)
{
    Graphics().IncludeSegment((modelPath + "/" + SharedBodyPath(body, displayState)).GetAsUTF8());
}
