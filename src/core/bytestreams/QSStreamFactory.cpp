/*
 * Supplies the QSStreamFactory singleton with a POSIX factory and passes on its ownership.
 */
#include "core/bytestreams/QSStreamFactory.h"

#include "core/bytestreams/QSPosixStreamFactory.h"

std::unique_ptr<QSStreamFactory> QSSingletonCreator<QSStreamFactory>::Create() {
    return std::make_unique<QSPosixStreamFactory>();
}
