// The things a ruler shows and a writer presses: tab markers, the three indent markers and the
// well that hands out new tabs. Each places itself from its position in inches.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <cstdint>

class QSGraphics;
class QSMouseEvent;
class QSMouseListener;
class QSRuler;

// What every object of a ruler shares with it. The ruler clears mAlive when it starts to be
// destroyed, so objects that die after it skip their repainting.
struct QSRulerContext {
    QSRuler* mRuler = nullptr;
    bool mAlive = false;
};

struct QSRulerObjectState {
    bool highlighted = false;
    bool visible = true;
};

class QSRulerObject {
public:
    // Adds the object to the ruler's drawing order; the destructor takes it out again.
    explicit QSRulerObject(QSRulerContext& context, QSRulerObjectState state = {});
    QSRulerObject(const QSRulerObject&) = delete;
    QSRulerObject& operator=(const QSRulerObject&) = delete;
    virtual ~QSRulerObject();

    // The listener that follows the press, or null.
    virtual QSMouseListener* MouseDown(const QSMouseEvent& event) = 0;
    // In ruler coordinates.
    virtual void Draw(QSGraphics& graphics) = 0;

    const QSGenericRect<int>& GetRect() const { return mRect; }
    void SetRect(const QSGenericRect<int>& rect) { mRect = rect; }
    bool IsHighlighted() const { return mHighlighted; }
    void SetHighlighted(bool highlighted) { mHighlighted = highlighted; }
    bool IsVisible() const { return mVisible; }
    QSRulerObjectState GetState() const { return {mHighlighted, mVisible}; }

protected:
    QSRuler& Ruler() const { return *mContext.mRuler; }
    bool IsRulerAlive() const { return mContext.mAlive; }
    void InvalidateSelf() const;

    QSRulerContext& mContext;

private:
    QSGenericRect<int> mRect;
    bool mHighlighted;
    bool mVisible;
};

// An object with a place on the ruler, in inches from the page's left edge; −1 is off the ruler.
class QSRulerPlacedObject : public QSRulerObject {
public:
    static constexpr double kOffRuler = -1.0;

    using QSRulerObject::QSRulerObject;

    double GetPosition() const { return mPosition; }
    // Moves the rectangle along and repaints where the object was and where it is.
    virtual void SetPosition(double position);

protected:
    // The rectangle at a position on the ruler.
    virtual QSGenericRect<int> RectAt(double position) const = 0;

private:
    double mPosition = kOffRuler;
};

class QSRulerTab : public QSRulerPlacedObject {
public:
    QSRulerTab(QSRulerContext& context, int32_t kind, double position);
    // A drag copy: same kind, position and state.
    QSRulerTab(QSRulerContext& context, const QSRulerTab& source);

    QSMouseListener* MouseDown(const QSMouseEvent& event) override;
    // Its symbol, while it is visible and on the ruler.
    void Draw(QSGraphics& graphics) override;
    int32_t GetKind() const { return mKind; }

protected:
    QSGenericRect<int> RectAt(double position) const override;

private:
    int32_t mKind;
};

class QSRulerMarginMarker : public QSRulerPlacedObject {
public:
    enum Kind : int32_t { kLeftIndent = 0, kRightIndent = 1, kFirstLineIndent = 2 };

    // firstMarker is the first-line marker, which a left marker drags along by its handle.
    QSRulerMarginMarker(QSRulerContext& context, int32_t kind, QSRulerMarginMarker* firstMarker);
    // A drag copy.
    QSRulerMarginMarker(QSRulerContext& context, const QSRulerMarginMarker& source);

    QSMouseListener* MouseDown(const QSMouseEvent& event) override;
    void Draw(QSGraphics& graphics) override;
    void SetPosition(double position) override;
    int32_t GetKind() const { return mKind; }

protected:
    QSGenericRect<int> RectAt(double position) const override;

private:
    int32_t mKind;
    QSRulerMarginMarker* mFirstMarker;
};

class QSRulerTabWell : public QSRulerObject {
public:
    explicit QSRulerTabWell(QSRulerContext& context);

    // Steps the kind a new tab gets (Left, Center, Right, Decimal, Left ...); follows no drag.
    QSMouseListener* MouseDown(const QSMouseEvent& event) override;
    // A bevelled box showing the kind's symbol.
    void Draw(QSGraphics& graphics) override;
    int32_t GetTabKind() const { return mKind; }
    // Follows the scale area, which moves with the ruler's size.
    void Place();

private:
    int32_t mKind = 1;
};
