#include "script/pages/QSPageRun.h"

#include "core/streams/QSStreamFields.h"

namespace {

// The stored fields in stream order, for reading and for writing (Run is const to write).
template <typename Coder, typename Run> void CodeFields(const Coder& coder, Run& run) {
    coder.Int32(run.mStart);
    coder.Int32(run.mOrdinal);
    coder.Int32(run.mLevel);
    coder.String(run.mLabel);
}

} // namespace

void QSPageRun::Read(QSIStream& stream) {
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSPageRun::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}
