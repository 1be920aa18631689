// The frame, maximised or minimised state and visibility of a window, kept and restored as a stream
// object.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "core/streams/QSStreamObject.h"

#include <cstdint>

// Window-state values that cross the window interface.
enum : int32_t {
    kQSWindowNormal = 0,
    kQSWindowMaximised = 1,
    kQSWindowMinimised = 2,
    kQSWindowNoState = 3
};

class QSWindowState : public QSStreamObject {
public:
    // The empty state: zero frame, no state, not visible.
    QSWindowState() = default;
    QSWindowState(int32_t windowState, const QSGenericRect<int>& frame, bool visible)
        : mFrame(frame), mWindowState(windowState), mVisible(visible) {}

    // A state whose window state is "no state" restores nothing.
    bool IsValid() const { return mWindowState != kQSWindowNoState; }

    const QSGenericRect<int>& GetFrame() const { return mFrame; }
    int32_t GetWindowState() const { return mWindowState; }
    bool IsVisible() const { return mVisible; }

    // Fields missing at the end of the data keep their values.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    QSGenericRect<int> mFrame;
    int32_t mWindowState = kQSWindowNoState;
    bool mVisible = false;
};
