/*
 * Supplies the POSIX implementation behind file streams, a separate one for each call, owned by
 * the caller.
 */
#include "core/QSPosixStreamFactory.h"

#include "core/QSPosixFileStreamImp.h"

std::unique_ptr<QSFileStreamImp> QSPosixStreamFactory::CreateFileStreamImp(const QSFile& file) {
    return std::make_unique<QSPosixFileStreamImp>(file);
}
