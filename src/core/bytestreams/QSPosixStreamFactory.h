// The stream factory over POSIX files: the default of QSAbstractSingleton<QSStreamFactory>.
#pragma once

#include "core/bytestreams/QSStreamFactory.h"

class QSPosixStreamFactory : public QSStreamFactory {
public:
    [[nodiscard]] std::unique_ptr<QSFileStreamImp> CreateFileStreamImp(const QSFile& file) override;
};
