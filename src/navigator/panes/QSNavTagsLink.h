// The navigator as the script windows' tags reach it: whether its Tags pane shows, that pane,
// the refresh after a tag action, and bringing its Tags tab forward.
#pragma once

#include "tags/QSTagsNavigatorLink.h"

class QSNavTagsLink : public QSTagsNavigatorLink {
public:
    bool IsTagsPaneVisible() const override;
    // The bottom pane of the Tags tab while it shows and is a Tags pane.
    QSTagsPaneLink* GetTagsPane() const override;
    void RefreshAfterTagging() override;
    void ShowTagsTab() override;
};
