/*
 * Calls POSIX write in a loop, stepping past what each call took until no bytes remain.
 */
#include "core/files/QSWriteAll.h"

#include <cerrno>
#include <unistd.h>

int QSWriteAll(int fd, const void* source, size_t count) {
    const char* bytes = static_cast<const char*>(source);
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            // A signal arrived before any byte was written, so the same bytes are tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return 0;
}
