/*
 * Hands out POSIX file streams that the caller still has to open.
 */
#include "core/streams/QSPosixStreamFactory.h"

#include "core/streams/QSPosixFileStreamImp.h"

std::unique_ptr<QSFileStreamImp> QSPosixStreamFactory::CreateFileStreamImp(const QSFile& file) {
    return std::make_unique<QSPosixFileStreamImp>(file);
}
