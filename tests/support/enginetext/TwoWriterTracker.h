// A change tracker that tracks, with two writers: "ann" (1) and "bob" (2); the current one is
// ann unless a test says otherwise.
#pragma once

#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"

#include <memory>

namespace qs::test {

class CurrentWriter : public QSWriterManagerDelegate {
public:
    int16_t GetCurrentWriterIndex() override { return mIndex; }
    int16_t mIndex = 1;
};

class TwoWriterTracker : public QSChangeTracker {
public:
    TwoWriterTracker() {
        mWriters.AddWriter(QSWriter("Ann", QSColor::Black(), "ann"));
        mWriters.AddWriter(QSWriter("Bob", QSColor::Black(), "bob"));
        mWriters.SetDelegate(mCurrent);
        mState = 1;
    }
    QSWriterManager* GetWriterManager() override { return &mWriters; }

    QSWriterManager mWriters{this};
    std::shared_ptr<CurrentWriter> mCurrent = std::make_shared<CurrentWriter>();
};

} // namespace qs::test
