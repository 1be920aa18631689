// One place where tracked text was deleted: its offset in the script text and the revision set
// that was active when the text went.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>

class QSDeletionRun : public QSStreamObject {
public:
    QSDeletionRun() = default;
    QSDeletionRun(int32_t location, int32_t revisionID)
        : mLocation(location), mRevisionID(revisionID) {}
    QSDeletionRun(const QSDeletionRun&) = default;
    QSDeletionRun& operator=(const QSDeletionRun&) = default;

    int32_t GetLocation() const { return mLocation; }
    void SetLocation(int32_t location) { mLocation = location; }
    int32_t GetRevisionID() const { return mRevisionID; }

    // The same place of the same set.
    bool IsSamePlace(const QSDeletionRun& other) const {
        return mLocation == other.mLocation && mRevisionID == other.mRevisionID;
    }
    // Runs are ordered by their place alone.
    bool operator<(const QSDeletionRun& other) const { return mLocation < other.mLocation; }

    // The location, then the revision ID, each a 32-bit integer.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    int32_t mLocation = 0;
    int32_t mRevisionID = 0;
};
