/*
 * Makes the POSIX factory the one behind the stream factory singleton.
 */
#include "core/streams/QSStreamFactory.h"

#include "core/streams/QSPosixStreamFactory.h"

std::unique_ptr<QSStreamFactory> QSSingletonCreator<QSStreamFactory>::Create() {
    return std::make_unique<QSPosixStreamFactory>();
}
