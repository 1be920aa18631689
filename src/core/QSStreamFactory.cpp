/*
 * Makes the POSIX factory the default stream factory, created on first use when none has been
 * installed.
 */
#include "core/QSStreamFactory.h"

#include "core/QSPosixStreamFactory.h"

std::unique_ptr<QSStreamFactory> QSSingletonCreator<QSStreamFactory>::Create() {
    return std::make_unique<QSPosixStreamFactory>();
}
