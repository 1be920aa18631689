// Writes a whole buffer to a POSIX file descriptor, as the writers of files need it.
#pragma once

#include <cstddef>

// Writes all count bytes, going on after partial writes and interruptions; returns 0, or the
// error that stopped the write.
int QSWriteAll(int fd, const void* source, size_t count);
