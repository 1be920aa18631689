#include "script/trackchanges/QSTrackChangesPopoverSearch.h"

#include "core/base/QSException.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSDualDialogueCache.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <array>
#include <memory>

namespace QSTrackChangesPopoverSearch {

namespace {

using Range = QSGenericRange<int>;

constexpr int kObjectUnits = QSSPTextDualDialogues::kObjectUnits;

// A run that may hold a change: marked text, or a dual dialogue of a script text.
struct Candidate {
    int start = 0;
    int end = 0;
    bool dualDialogue = false;
    style_info style{};
};

bool IsMarked(const QSRozavStyleRun& run) {
    return run.GetTextAddedMark() != 0 || run.GetTextDeletedMark() != 0;
}

// The first candidate run of [from, to) in the direction. The walker is gone when this
// answers, so the caller may walk the text again.
std::optional<Candidate> FirstCandidate(QSRozavText& text, bool inScript, int from, int to,
                                        bool forward) {
    QSRozavStyleWalker walker(text, QSRangeSpec(from, to), false);
    for (QSRozavStyleRun run = forward ? walker.NextRun() : walker.PreviousRun(); run.IsValid();
         run = forward ? walker.NextRun() : walker.PreviousRun()) {
        const int start = run.GetRunStart();
        const int end = run.GetRunEnd();
        if (forward ? start >= to : end <= from)
            break;
        // Going backward the walk begins with the run after a range that ends on a boundary.
        if (end <= from || start >= to)
            continue;
        const QSEmbeddedRef* object = run.GetEmbedRef();
        if (object) {
            if (inScript && object->GetKind() == QSEmbeddedRef::kDualDialogue)
                return Candidate{start, end, true, {}};
            continue;
        }
        if (IsMarked(run))
            return Candidate{start, end, false, *run.GetStyleInfo()};
    }
    return std::nullopt;
}

// The change in the columns of the dual dialogue at the offset, as an inner range.
std::optional<Range> FindInColumns(QSSPText& script, int at, bool forward, const Range& inner) {
    std::shared_ptr<QSEmbeddedDualDialogue> dualDialogue;
    try {
        dualDialogue =
            script.DualDialogues().GetCache().Get(script, script.Embedded().GetEmbedRecordAt(at));
    } catch (const QSException&) {
        // An object whose data does not read holds no change to visit.
        return std::nullopt;
    }
    QSRozavText& left = *dualDialogue->GetLeftText();
    QSRozavText& right = *dualDialogue->GetRightText();
    struct Column {
        QSRozavText* text;
        int offset;
    };
    const int leftLength = left.GetTextLength();
    const std::array<Column, 2> columns =
        forward ? std::array<Column, 2>{{{&left, 0}, {&right, leftLength}}}
                : std::array<Column, 2>{{{&right, leftLength}, {&left, 0}}};
    for (const Column& column : columns) {
        const int length = column.text->GetTextLength();
        Range searched(0, length);
        if (inner.IsValid()) {
            const int start = inner.start - column.offset;
            // A column already passed in the direction is not searched again.
            if (forward ? start >= length : start < 0)
                continue;
            if (forward && start >= 0)
                searched.start = std::min(length, inner.end - column.offset);
            else if (!forward && start < length)
                searched.end = start;
        }
        if (const auto found =
                FindTrackedChange(*column.text, searched, forward, -1, Range::Invalid()))
            return Range(found->outer.start + column.offset, found->outer.end + column.offset);
    }
    return std::nullopt;
}

} // namespace

std::optional<QSFoundChange> FindTrackedChange(QSRozavText& text, const Range& range, bool forward,
                                               int innerAt, const Range& inner) {
    auto* script = dynamic_cast<QSSPText*>(&text);
    int from = std::max(0, range.start);
    int to = std::min(range.end, text.GetTextLength());
    while (from < to) {
        const std::optional<Candidate> candidate = FirstCandidate(text, script, from, to, forward);
        if (!candidate)
            return std::nullopt;
        if (candidate->dualDialogue) {
            const Range object(candidate->start,
                               std::max(candidate->end, candidate->start + kObjectUnits));
            if (!forward && script->DualDialogues().IsEntirelyTrackedDD(object, nullptr)) {
                const Range whole =
                    script->ExpandTrackedRange(Range(object.start, object.start + 1), nullptr);
                if (whole.IsValid())
                    return QSFoundChange{whole, Range::Invalid()};
            }
            const Range current = candidate->start == innerAt ? inner : Range::Invalid();
            if (const auto found = FindInColumns(*script, candidate->start, forward, current))
                return QSFoundChange{object, *found};
        } else {
            style_info style = candidate->style;
            const Range change =
                text.Tracking().ExpandTrackedRange(Range(candidate->start, candidate->end), &style);
            if (change.IsValid())
                return QSFoundChange{change, Range::Invalid()};
        }
        if (forward)
            from = candidate->end;
        else
            to = candidate->start;
    }
    return std::nullopt;
}

} // namespace QSTrackChangesPopoverSearch
