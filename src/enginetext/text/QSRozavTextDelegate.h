// What the owner of an engine text decides for the bookkeeping of one edit: whether a paragraph
// run goes with the text deleted. The text holds it weakly, so it lives only as long as the
// bookkeeping call that made it.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <functional>

class QSAbstractParagraphRun;

struct QSRozavTextDelegate {
    // Takes the place of the paragraph data manager's own test, which it is asked only for runs
    // that the deletion covers.
    std::function<bool(const QSAbstractParagraphRun& run, const QSGenericRange<int>& deleted)>
        mRemovesRun;
};
