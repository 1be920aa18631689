// The tracked changes of one engine text, as the text's Tracking(): whether changes are
// tracked and the text holds any, what the delete key will do, the whole change around a place,
// and the engine's own steps of deleting under tracking and of accepting or rejecting changes.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "enginetext/text/QSRozavTrackingHooks.h"
#include "text/ranges/QSRangeSpec.h"

class QSKeyEvent;
class QSRozavText;
struct style_info;

class QSRozavTextTracking : public QSRozavTrackingHooks {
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

    // The engine's own steps. The text's calls of the same names go through the hooks, these
    // steps until a kind of text installs its own; the steps call the text's, so that the hooks
    // refine them throughout.
    int TrackDeleteText(const QSGenericRange<int>& range, int writerIndex,
                        bool caretAtStart) override;
    void DidTrackDelete(const QSGenericRange<int>&, int, const std::string&) override {}
    QSGenericRange<int> AcceptTrackedChangesInRange(const QSRangeSpec& range) override {
        return ResolveTrackedChanges(range, true);
    }
    QSGenericRange<int> RejectTrackedChangesInRange(const QSRangeSpec& range) override {
        return ResolveTrackedChanges(range, false);
    }
    void SetTrackChanges(uint8_t state, bool accept) override;
    QSRozavTrackingHooks& GetHooks() { return *mHooks; }
    // The hooks stay installed until they give the tracking back its own steps.
    void SetHooks(QSRozavTrackingHooks& hooks) { mHooks = &hooks; }

private:
    // Accepting or rejecting the tracked changes of the range; answers the range as it is
    // afterwards.
    QSGenericRange<int> ResolveTrackedChanges(const QSRangeSpec& range, bool accept);

    QSRozavText& mText;
    QSRozavTrackingHooks* mHooks = this;
};
