/*
 * Gathers small writes in a buffer of at most 64 KiB and sends larger ones straight on, with the
 * bytes kept in order.
 */
#include "xmltree/QSStreamFormatTarget.h"

#include "core/streams/QSOStream.h"

#include <algorithm>
#include <climits>

namespace {

// How many bytes are gathered before they go to the stream.
constexpr size_t kPieceSize = 64 * 1024;

} // namespace

void QSStreamFormatTarget::writeChars(const XMLByte* bytes, XMLSize_t count,
                                      xercesc::XMLFormatter*) {
    if (mPending.size() + count > kPieceSize)
        flush();
    // Nothing is pending here: 65536 new bytes plus even one gathered byte exceed the limit above,
    // so the older bytes have already gone out.
    if (count >= kPieceSize) {
        WriteThrough(bytes, count);
        return;
    }
    mPending.append(reinterpret_cast<const char*>(bytes), count);
}

void QSStreamFormatTarget::flush() {
    if (mPending.empty())
        return;
    try {
        WriteThrough(reinterpret_cast<const XMLByte*>(mPending.data()), mPending.size());
    } catch (...) {
        // Not written again by a later flush.
        mPending.clear();
        throw;
    }
    mPending.clear();
}

void QSStreamFormatTarget::WriteThrough(const XMLByte* bytes, XMLSize_t count) {
    while (count > 0) {
        // The stream takes an int length, so a larger count goes out in several calls.
        const XMLSize_t chunk = std::min<XMLSize_t>(count, INT_MAX);
        mStream.WriteBytes(bytes, static_cast<int>(chunk));
        bytes += chunk;
        count -= chunk;
    }
}
