// The change-tracking state that every document embeds.
#pragma once

#include <cstdint>

class QSWriterManager;

// A document's own suspension logic drives these fields: while suspensions are open the state
// reads 2, and the saved state comes back when the last one closes.
class QSChangeTracker {
public:
    static constexpr uint8_t kSuspended = 2;

    QSChangeTracker() = default;
    virtual ~QSChangeTracker() = default;

    // 2 while tracking is suspended.
    virtual uint8_t GetTrackingState() const { return mState; }
    static constexpr uint8_t kTracking = 1;

    // 0 off, 1 tracking, 2 suspended. Tracking adds the current writer to the writers when
    // missing, so that the numbers of new tracked changes name them.
    virtual void SetTrackingState(uint8_t state);
    // Every tracked change of the document accepted or rejected; nothing in the base.
    virtual void AcceptOrRejectAll(bool) {}
    // Suspensions nest: the first remembers the state, unless it is suspended already, and the
    // last resumption brings it back.
    void SuspendTracking() {
        if (mSuspendCount++ == 0 && GetTrackingState() != kSuspended)
            mSavedState = GetTrackingState();
        SetTrackingState(kSuspended);
    }
    void ResumeTracking() {
        if (mSuspendCount > 0 && --mSuspendCount == 0)
            SetTrackingState(mSavedState);
    }
    // Whose indices mark tracked text; none for a tracker without writers.
    virtual QSWriterManager* GetWriterManager() { return nullptr; }

protected:
    uint8_t mState = 0;
    uint8_t mSavedState = 0;
    int mSuspendCount = 0;
};
