/*
 * Takes a file's directory from the file's spec.
 */
#include "core/QSFile.h"

#include "core/QSDirectory.h"

QSDirectory QSFile::GetDirectory() const {
    return GetSpec().GetDirectory();
}
