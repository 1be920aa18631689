// Entries of a string table that the code does not name yet. They still take their indices, in
// the order of the table file, so that every named identifier after them keeps its index.
#pragma once

#include "core/strings/QSStringResourceID.h"

class QSUnnamedStrings {
public:
    QSUnnamedStrings(const char* table, int count) {
        for (int i = 0; i < count; ++i)
            static_cast<void>(QSStringResourceID(table));
    }
};
