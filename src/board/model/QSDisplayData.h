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
        // Set by a view while it keeps the card's editor aside; the card view then draws no
        // border.
        kCachedEditor = 1u << 6,
    };

    QSDisplayData();

    // The owning board, or null when it is gone or is no display board.
    std::shared_ptr<QSDisplayBoard> GetDisplayBoard() const;

    const QSGenericRect<int>& GetRect() const { return mRect; }
    // The rectangle the board's rule last accepted: on the Rozov Edo, a square of the width.
    const QSGenericRect<int>& GetBounds() const { return mBounds; }
    QSGenericRect<int> GetLocalBounds() const { return {0, 0, mRect.width, mRect.height}; }
    // Under the rule of the kind of list the board shows: cards of the Ruru Rired's list keep
    // 180 to 1000 units across and their grid size (36 at least) to 1000 down, a moved edge
    // giving way so that the far edge stays where it was asked to be, and never stand left of
    // or above the origin; an all-zero rectangle on a board of list kind 1 takes the default
    // card size. Without a board the rectangle is kept as it is.
    virtual void SetRect(const QSGenericRect<int>& rect);
    // The origin moves by (dx + offset.x, dy + offset.y); the size stays.
    virtual void OffsetRect(int dx, int dy, const QSGenericPoint<int>& offset);
    virtual bool HitTest(const QSGenericPoint<int>& point) const;

    // The whole word of state flags.
    uint32_t GetFlags() const { return mStateFlags; }
    bool IsShown() const { return (mStateFlags & kShown) != 0; }
    void SetShown(bool shown);
    bool IsSelected() const override { return (mStateFlags & kSelected) != 0; }
    bool WasSelected() const { return (mStateFlags & kWasSelected) != 0; }
    bool HasFocus() const { return (mStateFlags & kFocused) != 0; }
    bool HasCachedEditor() const { return (mStateFlags & kCachedEditor) != 0; }
    void SetCachedEditor(bool cached);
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
    // For the kinds that place themselves: the rectangle as it is, outside the board's rule.
    void StoreRect(const QSGenericRect<int>& rect);

    uint32_t mStateFlags = kShown;

private:
    QSGenericRect<int> mRect{0, 0, 240, 100};
    QSGenericRect<int> mBounds{0, 0, 0, 0};
    bool mLayoutValid = false;
    std::weak_ptr<QSDisplayDataDelegate> mDelegate;
};
