// The base of every input record, and the idle measure that input resets.
#pragma once

#include <cstdint>
#include <string>

class QSEvent {
public:
    // The kinds of the last event constructed.
    static constexpr int32_t kOtherEvent = 0;
    static constexpr int32_t kMouseEvent = 1;
    static constexpr int32_t kKeyEvent = 2;

    // Stamped with the current clock; no modifiers, local input.
    QSEvent();
    QSEvent(bool commandDown, bool altDown, bool shiftDown, uint64_t clock, std::string writerUuid,
            bool macControlDown);
    virtual ~QSEvent() = default;

    bool IsCommandDown() const { return mCommandDown; }
    bool IsAltDown() const { return mAltDown; }
    bool IsShiftDown() const { return mShiftDown; }
    bool IsMacControlDown() const { return mMacControlDown; }
    uint64_t GetClock() const { return mClock; }
    // The collaborator the event comes from; empty for local input.
    const std::string& GetWriterUuid() const { return mWriterUuid; }
    bool WasEaten() const { return mEaten; }
    void SetEaten(bool eaten) { mEaten = eaten; }

    // Adds the whole clock time since the last input to the idle sum and answers whether the
    // sum has reached the idle threshold. Repeated tests add the elapsed time again each time,
    // so the sum grows faster the longer the user stays away.
    static bool IsIdle();
    static int32_t GetLastEventKind();
    static uint64_t GetLastInputClock();
    static void SetLastInputClock(uint64_t clock);
    // Zero when the last input carries a clock later than now.
    static uint64_t ClockSinceLastInput();
    static double SecondsSinceLastInput();

protected:
    QSEvent(const QSEvent& other) = default;
    QSEvent& operator=(const QSEvent& other) = default;

    // Kinds set their own value after the base has recorded the input.
    static void SetLastEventKind(int32_t kind);

private:
    void RecordInput() const;

    bool mCommandDown = false;
    bool mAltDown = false;
    bool mShiftDown = false;
    bool mMacControlDown = false;
    uint64_t mClock = 0;
    std::string mWriterUuid;
    bool mEaten = false;
};
