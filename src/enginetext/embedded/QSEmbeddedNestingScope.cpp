#include "enginetext/embedded/QSEmbeddedNestingScope.h"

#include "core/base/QSException.h"

namespace {

// A plain static: the nesting guard of embedded texts, per thread since each thread reads and
// writes its own documents.
thread_local int sDepth = 0;

} // namespace

QSEmbeddedNestingScope::QSEmbeddedNestingScope() {
    if (sDepth >= kMaxDepth)
        throw QSException("Corrupted file", 0);
    ++sDepth;
}

QSEmbeddedNestingScope::~QSEmbeddedNestingScope() {
    --sDepth;
}

int QSEmbeddedNestingScope::GetDepth() {
    return sDepth;
}
