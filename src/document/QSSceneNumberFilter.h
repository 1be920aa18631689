// What the scene number dialog takes: a number such as 12, 12A, A12 or 12.3 that no other scene
// carries, or nothing at all, which takes the scene's number away.
#pragma once

#include "document/QSCheckedEntryFilter.h"

#include <string>

class QSSPText;

class QSSceneNumberFilter : public QSCheckedEntryFilter {
public:
    // The scene is the one whose heading begins at the offset.
    QSSceneNumberFilter(QSSPText& text, int heading) : mText(text), mHeading(heading) {}

    // Why the entry, trimmed, cannot be the scene's number; empty when it can.
    std::string CheckEntry(const std::string& entry) const override;

private:
    QSSPText& mText;
    int mHeading;
};
