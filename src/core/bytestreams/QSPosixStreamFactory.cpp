/*
 * Gives each file stream its own POSIX implementation, not yet opened.
 */
#include "core/bytestreams/QSPosixStreamFactory.h"

#include "core/bytestreams/QSPosixFileStreamImp.h"

std::unique_ptr<QSFileStreamImp> QSPosixStreamFactory::CreateFileStreamImp(const QSFile& file) {
    return std::make_unique<QSPosixFileStreamImp>(file);
}
