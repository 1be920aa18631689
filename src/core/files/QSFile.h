// A file object: the file that a file stream opens.
#pragma once

#include "core/files/QSFileSysObj.h"

class QSDirectory;

class QSFile : public QSFileSysObj {
public:
    QSFile() = default;
    explicit QSFile(QSFileSpec spec) : QSFileSysObj(std::move(spec)) {}

    QSDirectory GetDirectory() const;
};
