// The data an embedded object names by identifier instead of holding it, kept once in the
// linked-data store however many objects and texts name it.
#pragma once

class QSLinkedDataBase {
public:
    virtual ~QSLinkedDataBase() = default;

    // The kind of embedded object the data serves: QSEmbeddedRef::kEmbeddedData for an image.
    virtual int GetType() const = 0;
};
