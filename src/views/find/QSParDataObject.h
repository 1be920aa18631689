// One paragraph-data item of a script text as a finder lists it: its text (a scene number,
// label, bookmark or summary) and the start of the paragraph that carries it.
#pragma once

#include "core/streams/QSNameObject.h"

#include <string>

// Only the name belongs to the stream form; the offset is not stored.
class QSParDataObject : public QSNameObject {
public:
    QSParDataObject(std::string name, int offset)
        : QSNameObject(std::move(name)), mOffset(offset) {}

    int GetOffset() const { return mOffset; }

private:
    int mOffset;
};
