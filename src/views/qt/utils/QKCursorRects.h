// The cursor rectangles of one view: areas that show their own cursor while the pointer is over
// them. The owner rebuilds them when they were marked stale, just before the next mouse or
// tool-tip event reaches the view, so that edits never rebuild them per keystroke.
#pragma once

#include <QCursor>
#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

class QWidget;

class QKCursorRects : public QObject {
    Q_OBJECT

public:
    struct Entry {
        QRect mRect;
        QCursor mCursor;
    };
    using Rebuild = std::function<void(QKCursorRects&)>;

    // A child of the view that watches its events; the view tracks the mouse from then on. The
    // rectangles start stale, so the first event builds them.
    QKCursorRects(QWidget* view, Rebuild rebuild);

    // The rectangles of the view, or null when it has none.
    static QKCursorRects* Of(const QWidget* view);

    // The next mouse or tool-tip event rebuilds the rectangles first.
    void Invalidate() { mStale = true; }
    bool IsStale() const { return mStale; }
    // For the rebuild: forget every rectangle, add one.
    void Clear() { mEntries.clear(); }
    void Add(const QRect& rect, const QCursor& cursor);
    const std::vector<Entry>& GetEntries() const { return mEntries; }

    // Rebuilds when stale, then shows the cursor of the last rectangle added that holds the
    // point, or the view's default cursor outside them all.
    void UpdateCursorAt(const QPoint& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mView;
    Rebuild mRebuild;
    std::vector<Entry> mEntries;
    bool mStale = true;
};
