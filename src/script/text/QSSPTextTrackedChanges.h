// Tracked changes of a script text: what the engine's tracking cannot reach by itself, the
// columns of dual dialogues and the alternates' texts, and the command tokens collaborators
// replay. The script text owns one, which serves as the hooks of its engine tracking while it
// lives; it keeps the undo managers it gave to alternates that had none.
// Defined with the tracked changes (script/trackchanges/QSSPTextTrackedChanges.cpp).
#pragma once

#include "core/commands/QSUndoMgr.h"
#include "core/geometry/QSGenericRange.h"
#include "enginetext/text/QSRozavTrackingHooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSRangeSpec;
class QSSPText;
struct style_info;

class QSSPTextTrackedChanges : public QSRozavTrackingHooks {
public:
    static constexpr const char* kAcceptTrackedChangesCommand = "AcceptTrackedChanges";
    static constexpr const char* kRejectTrackedChangesCommand = "RejectTrackedChanges";
    static constexpr const char* kAcceptTrackedChangeCommand = "AcceptTrackedChange";
    static constexpr const char* kRejectTrackedChangeCommand = "RejectTrackedChange";
    static constexpr const char* kTrackChangesStateCommand = "TrackChangesStateChanged";
    // The undo steps of one change, and of every change of an alternate's text.
    static constexpr std::int32_t kAcceptChangeAction = 1100;
    static constexpr std::int32_t kRejectChangeAction = 1101;
    static constexpr std::int32_t kAcceptAllAction = 1102;
    static constexpr std::int32_t kRejectAllAction = 1103;

    explicit QSSPTextTrackedChanges(QSSPText& text);
    ~QSSPTextTrackedChanges() override;
    QSSPTextTrackedChanges(const QSSPTextTrackedChanges&) = delete;
    QSSPTextTrackedChanges& operator=(const QSSPTextTrackedChanges&) = delete;

    // The dual dialogues first (one emptied on both sides goes with the return before it), then
    // the engine's changes, then every alternate's, each alternate in a step of its own. A
    // refused token changes nothing and answers the range resolved.
    QSGenericRange<int> AcceptTrackedChangesInRange(const QSRangeSpec& range) override;
    QSGenericRange<int> RejectTrackedChangesInRange(const QSRangeSpec& range) override;
    void SetTrackChanges(uint8_t state, bool accept) override;
    // One change, the range as the change's search found it. The inner range is the change in
    // a dual dialogue's columns, counted over the left column's text and then the right's;
    // (2147483647, 0) for none.
    void AcceptTrackedChange(const QSGenericRange<int>& range);
    void AcceptTrackedChange(const QSGenericRange<int>& range, const QSGenericRange<int>& inner);
    void RejectTrackedChange(const QSGenericRange<int>& range);
    void RejectTrackedChange(const QSGenericRange<int>& range, const QSGenericRange<int>& inner);
    // Dual dialogues in the range are deleted inside their columns; one whose columns were all
    // the writer's additions goes at once. Answers the units removed.
    int TrackDeleteText(const QSGenericRange<int>& range, int writerIndex,
                        bool caretAtStart) override;
    // The command delegate hears of it.
    void DidTrackDelete(const QSGenericRange<int>& range, int caret,
                        const std::string& writer) override;
    // Resolves the changes in the columns of the range's dual dialogues; answers the range with
    // its end moved back by the units of the dual dialogues removed.
    QSGenericRange<int> ResolveChangesInDualDialog(bool accept, const QSRangeSpec& range);
    // Every alternate's text, each as an undo step of its own text.
    void ResolveAlternates(bool accept);
    // Whether a change is left anywhere that accepting or rejecting everything reaches: the
    // text's own runs, its dual dialogues' columns and its alternates' texts.
    bool HasTrackedChangesAnywhere();
    // A dual dialogue at the range's start that is one change in each column is one change,
    // with its left column's marks; otherwise the engine text's search.
    QSGenericRange<int> ExpandTrackedRange(const QSGenericRange<int>& range, style_info* marks);

private:
    // The two-range forms of accepting and rejecting one change.
    void ResolveTrackedChange(bool accept, const QSGenericRange<int>& range,
                              const QSGenericRange<int>& inner);
    // The return before a dual dialogue being rejected, when it carries the object's mark;
    // answers whether it went.
    bool RejectReturnBefore(int at, const style_info& marks);
    bool IsParagraphBreakAt(int offset);
    // The inner range's changes in the column of the dual dialogue at the range that holds it.
    void ResolveInColumn(bool accept, const QSGenericRange<int>& range,
                         const QSGenericRange<int>& inner);

    QSSPText& mText; // owns this
    std::vector<std::unique_ptr<QSUndoMgr>> mAltUndoMgrs;
};
