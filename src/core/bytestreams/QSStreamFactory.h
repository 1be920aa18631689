// Makes the platform file implementation of each file stream. Held in
// QSAbstractSingleton<QSStreamFactory>; the default is the POSIX factory.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <memory>

class QSFile;
class QSFileStreamImp;

class QSStreamFactory {
public:
    virtual ~QSStreamFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSFileStreamImp>
    CreateFileStreamImp(const QSFile& file) = 0;
};

template <> struct QSSingletonCreator<QSStreamFactory> {
    static std::unique_ptr<QSStreamFactory> Create();
};
