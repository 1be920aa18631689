// The hover targets a text view lays over its text: rectangles that notice the pointer entering
// and leaving them and show a tool tip while it rests on them. They are rebuilt with the view's
// cursor rectangles, so they are current whenever a mouse or tool-tip event arrives.
#pragma once

#include "script/runs/QSParagraphControls.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What one target stands for: an adornment of the paragraph at the offset.
struct QKEventParagraphData {
    // The start of the paragraph run the adornment belongs to.
    int offset = 0;
    QSParagraphControl control;
};

class QKTrackingAreas {
public:
    struct Area {
        QRect mRect;
        QKEventParagraphData mData;
        QString mToolTip;
    };
    // Told of each target the pointer enters (true) or leaves (false).
    using HoverAction = std::function<void(const QKEventParagraphData&, bool entered)>;

    // Empty rectangles are no targets.
    void Add(const QRect& rect, const QKEventParagraphData& data, const QString& toolTip);
    // Forgets every target; the pointer counts as over none of the new ones.
    void RemoveAll();
    const std::vector<Area>& GetAreas() const { return mAreas; }

    // The pointer moved to the point: the targets it left, then those it entered, are told.
    void MouseMovedTo(const QPoint& point, const HoverAction& action) { Track(point, action); }
    // The pointer left the view: every target it was over is left.
    void MouseLeft(const HoverAction& action) { Track(std::nullopt, action); }

    // The tip of the last target added that holds the point; empty outside them all.
    QString ToolTipAt(const QPoint& point, QRect* area = nullptr) const;

private:
    // Nowhere stands for outside the view.
    void Track(const std::optional<QPoint>& point, const HoverAction& action);

    std::vector<Area> mAreas;
    // Per target, whether the pointer is over it.
    std::vector<bool> mInside;
};
