// A paragraph's user data is stored with its positions counting no room for the paragraph's
// embedded objects; these take that room out of the offsets as they are written and give it
// back to the offsets just read.
#pragma once

#include "core/geometry/QSGenericRange.h"

class QSAbstractParagraphRun;
class QSRozavText;
class QSXML;

namespace QSXMLEmbeddedObjectRoom {

// Appends the user data of the paragraph's run to the cursor's element with the room of the
// objects in the paragraph taken out of its offsets. The elements are shifted as copies: the run
// keeps its own offsets, also those that touch an object, which a removal would have dropped.
void WriteUserData(QSXML& xml, const QSAbstractParagraphRun& run, QSRozavText& text,
                   const QSGenericRange<int>& paragraph);

// Gives the objects in the paragraph their room again in the offsets its run has read.
void SpreadUserData(QSAbstractParagraphRun& run, QSRozavText& text,
                    const QSGenericRange<int>& paragraph);

} // namespace QSXMLEmbeddedObjectRoom
