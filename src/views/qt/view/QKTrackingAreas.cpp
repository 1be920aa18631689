/*
 * Keeps hover targets and compares each pointer position with the last one, reporting only the
 * differences. Two lists of equal length, matched by index, hold the targets and whether the
 * pointer is inside.
 */
#include "views/qt/view/QKTrackingAreas.h"

void QKTrackingAreas::Add(const QRect& rect, const QKEventParagraphData& data,
                          const QString& toolTip) {
    if (rect.isEmpty())
        return;
    mAreas.push_back({rect, data, toolTip});
    mInside.push_back(false);
}

void QKTrackingAreas::RemoveAll() {
    mAreas.clear();
    mInside.clear();
}

void QKTrackingAreas::Track(const std::optional<QPoint>& point, const HoverAction& action) {
    // The flags are set before the actions run, so an action that rebuilds the targets leaves
    // nothing half updated.
    std::vector<QKEventParagraphData> left;
    // Holds copies, so an action may clear or refill the targets while these loops run.
    std::vector<QKEventParagraphData> entered;
    for (std::size_t i = 0; i < mAreas.size(); ++i) {
        // Without a point no target is inside, so those the pointer was over are all reported as
        // left.
        const bool inside = point && mAreas[i].mRect.contains(*point);
        if (inside == mInside[i])
            continue;
        mInside[i] = inside;
        (inside ? entered : left).push_back(mAreas[i].mData);
    }
    if (!action)
        return;
    for (const QKEventParagraphData& data : left)
        action(data, false);
    for (const QKEventParagraphData& data : entered)
        action(data, true);
}

QString QKTrackingAreas::ToolTipAt(const QPoint& point, QRect* area) const {
    // Searched backwards so that where targets overlap, the one added last wins.
    for (auto candidate = mAreas.rbegin(); candidate != mAreas.rend(); ++candidate) {
        if (candidate->mRect.contains(point)) {
            if (area != nullptr)
                *area = candidate->mRect;
            return candidate->mToolTip;
        }
    }
    return QString();
}
