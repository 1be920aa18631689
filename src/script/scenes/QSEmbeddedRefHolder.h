// Copies of the embedded objects of a stretch of an engine text, whole with the data of their own
// kinds, so that they can be inserted again once the stretch's characters are replaced.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <memory>
#include <vector>

class QSEmbeddedRefCopy;
class QSRozavText;

class QSEmbeddedRefHolder {
public:
    // Copies the objects of the program that lie in the range, in text order.
    QSEmbeddedRefHolder(QSRozavText& text, const QSGenericRange<int>& range);
    ~QSEmbeddedRefHolder();
    QSEmbeddedRefHolder(const QSEmbeddedRefHolder&) = delete;
    QSEmbeddedRefHolder& operator=(const QSEmbeddedRefHolder&) = delete;

    bool IsEmpty() const { return mObjects.empty(); }
    // Inserts the copies one after another from the offset, in their order.
    void InsertAt(QSRozavText& text, int offset) const;

private:
    std::vector<std::shared_ptr<QSEmbeddedRefCopy>> mObjects;
};
