// The tracked changes of one engine text, as the text's Tracking(): whether changes are
// tracked and the text holds any, what the delete key will do, the whole change around a place,
// and accepting or rejecting the changes of a range.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/ranges/QSRangeSpec.h"

class QSKeyEvent;
class QSRozavText;
struct style_info;

class QSRozavTextTracking {
public:
    explicit QSRozavTextTracking(QSRozavText& text) : mText(text) {}
    QSRozavTextTracking(const QSRozavTextTracking&) = delete;
    QSRozavTextTracking& operator=(const QSRozavTextTracking&) = delete;

    bool IsTrackingChanges() const;
    bool HasTrackedChanges();
    // Whether the key deletes a unit outright rather than marking it deleted.
    bool DeleteKeyWillDeleteCharacter(const QSKeyEvent& event);
    // The run of like-marked text around the range's start, and its latest time stamp written
    // into the marks; (2147483647, 0) for untracked text.
    QSGenericRange<int> ExpandTrackedRange(const QSGenericRange<int>& range, style_info* marks);

private:
    // The text accepts and rejects through this, so that derived texts refine both.
    friend class QSRozavText;

    // Accepting or rejecting the tracked changes of the range; answers the range as it is
    // afterwards.
    QSGenericRange<int> ResolveTrackedChanges(const QSRangeSpec& range, bool accept);

    QSRozavText& mText;
};
