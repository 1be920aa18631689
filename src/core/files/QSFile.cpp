#include "core/files/QSFile.h"

#include "core/files/QSDirectory.h"

QSDirectory QSFile::GetDirectory() const {
    return GetSpec().GetDirectory();
}
