// The track-changes popover of one text view as the pointer moves over a tracking text: it
// appears over a change after the popover's delay, and closes once the pointer leaves the change
// and the way toward it. A click holds hovering off for a second.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "views/qt/view/QKTrackChangesPopoverFactory.h"

#include <QTimer>

#include <memory>

class QKRozavTextView;

class QKTrackChangesHover {
public:
    static constexpr int kClickBlockMilliseconds = 1000;

    // The view's popover from the installed factory; none without one.
    explicit QKTrackChangesHover(QKRozavTextView& view);
    ~QKTrackChangesHover();
    QKTrackChangesHover(const QKTrackChangesHover&) = delete;
    QKTrackChangesHover& operator=(const QKTrackChangesHover&) = delete;

    // Null when no factory was installed.
    QKTrackChangesPopoverBase* controller() const { return mController.get(); }

    // View coordinates.
    void mouseMoved(const QSGenericPoint<int>& point);
    void mouseClicked();
    bool isClickBlocking() const { return mClickBlock.isActive(); }

private:
    QKRozavTextView& mView;
    std::unique_ptr<QKTrackChangesPopoverBase> mController;
    QTimer mClickBlock;
};
