// The base of every board display item: its rectangle, its state flags and the callbacks through
// which views and collaborators decide whether it may be edited.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "core/lists/QSDisplayDataBase.h"

#include <cstdint>
#include <functional>
#include <memory>

class QSDisplayBoard;
class QSDisplayData;

// Each callback may be empty; the board's item factory hands every new item the board's record.
struct QSDisplayDataDelegate {
    std::function<bool(const QSDisplayData&)> IsItemEnabled;
    std::function<QSColor(const QSDisplayData&)> GetItemBorderColor;
    std::function<bool(const QSDisplayData&)> IsItemHighlighted;
};

class QSDisplayData : public QSDisplayDataBase {
public:
    // State flag bits.
    enum : uint32_t {
        kShown = 1u << 0,
        kSelected = 1u << 1,
        kWasSelected = 1u << 2,
        kFocused = 1u << 4,
    };

    QSDisplayData();

    // The owning board, or null when it is gone or is no display board.
    std::shared_ptr<QSDisplayBoard> GetDisplayBoard() const;

    const QSGenericRect<int>& GetRect() const { return mRect; }
    virtual void SetRect(const QSGenericRect<int>& rect);
    // The origin moves by (dx + offset.x, dy + offset.y); the size stays.
    virtual void OffsetRect(int dx, int dy, const QSGenericPoint<int>& offset);
    virtual bool HitTest(const QSGenericPoint<int>& point) const;

    bool IsShown() const { return (mStateFlags & kShown) != 0; }
    void SetShown(bool shown);
    bool IsSelected() const override { return (mStateFlags & kSelected) != 0; }
    bool WasSelected() const { return (mStateFlags & kWasSelected) != 0; }
    bool HasFocus() const { return (mStateFlags & kFocused) != 0; }
    bool IsLayoutValid() const { return mLayoutValid; }
    void InvalidateLayout() { mLayoutValid = false; }
    void MarkLayoutValid() { mLayoutValid = true; }

    // The delegate's answer; true without one. Selection and editing do nothing while false.
    virtual bool IsEnabled() const;
    // Whether rectangle changes are offered to the board's command delegate.
    virtual bool PublishesChanges() const { return true; }
    virtual bool IsLassoSelectable() const { return false; }

    void SetDelegate(std::weak_ptr<QSDisplayDataDelegate> delegate) {
        mDelegate = std::move(delegate);
    }

protected:
    std::shared_ptr<QSDisplayDataDelegate> GetDelegate() const { return mDelegate.lock(); }

    uint32_t mStateFlags = kShown;

private:
    QSGenericRect<int> mRect{0, 0, 240, 100};
    bool mLayoutValid = false;
    std::weak_ptr<QSDisplayDataDelegate> mDelegate;
};
