/*
 * Serves a borrowed string as read-only input: Seek keeps the position within 0 and the size, Read
 * advances it, and calls that would change the bytes throw.
 */
#include "QSFuzzByteIMP.h"

#include <algorithm>
#include <stdexcept>

void QSFuzzByteIMP::Seek(int position) {
    mPosition = std::clamp(position, 0, Size());
}

int QSFuzzByteIMP::Read(void* destination, int count) {
    // With 10 bytes and the position at 8, a count of 5 reads 2; the next call reads 0.
    const int available = std::min(count, Size() - mPosition);
    if (available <= 0)
        return 0;
    std::copy_n(mBytes.data() + mPosition, available, static_cast<char*>(destination));
    mPosition += available;
    return available;
}

void QSFuzzByteIMP::SetSize(int) {
    throw std::logic_error("a reader resized its input");
}

void QSFuzzByteIMP::Write(const void*, int) {
    throw std::logic_error("a reader wrote to its input");
}
