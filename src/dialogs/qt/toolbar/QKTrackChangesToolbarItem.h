// The toolbar's change-tracking drop-down: turning tracking on and off, and accepting or
// rejecting the tracked changes. Its face and its tracking item show by their image whether the
// active document tracks changes, so the menu shows no check marks.
#pragma once

#include "windows/qt/toolbar/QKDropDownToolbarItem.h"

#include <QIcon>

class QKTrackChangesToolbarItem : public QKDropDownToolbarItem {
    Q_OBJECT

public:
    // The drop-down's face, the item the button shows; pressing it drops the menu down.
    static constexpr int32_t kFaceTag = 1150;
    // The items that show the tracking state, in the order they are updated; a missing one is
    // skipped.
    static constexpr int32_t kStateItemTags[] = {kFaceTag, 1109};

    explicit QKTrackChangesToolbarItem(QWidget* parent = nullptr);

    // Whether the application's active document is tracking; false while tracking is suspended.
    static bool isTracking();
    void validate() override;
    // The face or the menu item with the tag, or null.
    QAction* stateItem(int32_t tag) const;

    // The images of a state item.
    static QIcon onStateImage();
    static QIcon offStateImage();

private:
    QAction* mFace;
};
