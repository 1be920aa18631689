#include "script/embedded/QSDualDialogueLayout.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/text/QSRozavText.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSDualDialogueColumnText.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "script/text/QSScriptParagraphLookups.h"
#include "text/formats/QSParagraphDesc.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Tall enough for any column: the copy is measured, never paged.
constexpr int kMeasuringHeight = 1 << 20;
// Printing draws straight onto the page, never erasing what the page already holds.
constexpr int64_t kDrawDirect = 3;

// Maps page positions inside the Action element's span linearly onto a column's width.
class IndentMap {
public:
    IndentMap(int spanLeft, int spanRight, int columnWidth)
        : mLeft(spanLeft), mSpan(std::max(spanRight - spanLeft, 1)), mWidth(columnWidth) {}

    int Position(int x) const { return std::clamp(Scaled(x - mLeft), 0, mWidth); }
    int Distance(int d) const { return Scaled(d); }

private:
    int Scaled(int d) const {
        return static_cast<int>(std::lround(static_cast<double>(d) * mWidth / mSpan));
    }

    int mLeft;
    int mSpan;
    int mWidth;
};

// The indents each paragraph of the copy has in the script: those of its element, or the
// full span when it belongs to none.
QSParagraphDesc ColumnIndents(const QSElementList* elements, QSRozavText& copy, int at,
                              const IndentMap& map, int columnWidth) {
    const QSElement* element =
        elements ? elements->FindElementByStyleSheetID(copy.GetStyleSheetId(QSRangeSpec(at, at)))
                 : nullptr;
    if (!element)
        return QSParagraphDesc::MakeIndents(0, 0, columnWidth);
    const QSParagraphSpec& spec = element->GetParagraphSpec();
    return QSParagraphDesc::MakeIndents(map.Distance(spec.GetFirstIndent()),
                                        map.Position(spec.GetLeftIndent()),
                                        map.Position(spec.GetRightIndent()));
}

// The place where a copy's CONT'D mark was added, in its column's own text, and its length.
struct AddedMark {
    int at = -1;
    int length = 0;
};

// The cue is the column's first paragraph; the mark goes after its name unless the writer
// typed it there already.
AddedMark MarkContinued(QSRozavText& copy, const std::string& mark) {
    const QSGenericRange<int> cue = copy.GetParagraphRange(0);
    std::string text = copy.GetText(QSRangeSpec(cue.start, cue.end), 0);
    int end = cue.end;
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
        --end;
    }
    if (QSCueEndsInMark(text, mark))
        return {};
    const int before = copy.GetTextLength();
    copy.InsertText(" " + mark, QSRangeSpec(end, end), true, false);
    return {end, copy.GetTextLength() - before};
}

std::unique_ptr<QSDualDialogueColumnText> LayOutColumn(QSSPText& script, QSRozavText& source,
                                                       int width, const IndentMap& map,
                                                       const std::string& mark,
                                                       AddedMark& added) {
    const QSNotificationFilterScope quiet;
    auto copy = std::make_unique<QSDualDialogueColumnText>(script, source);
    copy->SuspendDrawing();
    // The left column keeps the return that ended its last paragraph, which would lay out as
    // an empty line below it.
    if (const int length = copy->GetTextLength();
        length > 0 && copy->GetText(QSRangeSpec(length - 1, length), 0) == "\r")
        copy->Editing().RemoveText(QSRangeSpec(length - 1, length));
    // Right indents are measured from the area's width, so the area comes first.
    copy->Drawing().SetPageAreaBounds({0, 0, std::max(width, 1), kMeasuringHeight});
    if (!mark.empty() && copy->GetTextLength() > 0)
        added = MarkContinued(*copy, mark);
    const QSElementList* elements = script.GetElementList();
    for (int at = 0; at < copy->GetTextLength();) {
        const QSGenericRange<int> paragraph = copy->GetParagraphRange(at);
        copy->SetParagraphSpec(ColumnIndents(elements, *copy, at, map, width), QSRangeSpec(at, at));
        if (paragraph.end <= at)
            break;
        at = paragraph.end;
    }
    // The holder paragraph leaves the room above the columns.
    if (copy->GetTextLength() > 0)
        copy->Formats().SetSpaceBeforeInLines(0, QSPositionSpec(0));
    copy->ResumeDrawing(false);
    // Once its text is complete, so that the mark added is no tracked change: its tracked text
    // draws in its writers' colours.
    copy->Changes().SetChangeTracker(script.Changes().GetChangeTracker());
    return copy;
}

// The last line's part below its baseline.
int MeasureDescent(QSRozavText& column) {
    if (column.GetTextLength() == 0)
        return 0;
    PgEngineRecordLock rec(column.GetRozavRef());
    const t_select point = PgEngineLocateOffset(rec.Get(), rec->text_size);
    return std::max(0, static_cast<int>(PgEngineRunOf(rec.Get(), &point).run.baseline));
}

int MeasureHeight(QSRozavText& column) {
    if (column.GetTextLength() == 0)
        return 0;
    rectangle bounds{};
    PgEngineDocumentBounds(column.GetRozavRef(), &bounds, true);
    return static_cast<int>(std::max<int64_t>(0, bounds.bottom));
}

} // namespace

QSDualDialogueLayout::QSDualDialogueLayout(QSSPText& script, const QSEmbeddedDualDialogue& object,
                                           int lineWidth, const std::string& continuedMark)
    : mScript(script), mLineWidth(std::max(lineWidth, kColumns)) {
    int spanLeft = 0;
    int spanRight = mLineWidth;
    if (const QSElementList* elements = script.GetElementList())
        if (const QSElement* action = elements->GetAction()) {
            spanLeft = action->GetParagraphSpec().GetLeftIndent();
            spanRight = action->GetParagraphSpec().GetRightIndent();
        }
    const IndentMap map(spanLeft, spanRight, GetColumnWidth());
    for (int column = 0; column < kColumns; ++column) {
        QSRozavText& source = column == QSEmbeddedDualDialogue::kLeft ? *object.GetLeftText()
                                                                      : *object.GetRightText();
        const std::string mark = object.IsAutoContinued(column) ? continuedMark : std::string();
        AddedMark added;
        mColumns[column] = LayOutColumn(script, source, GetColumnWidth(), map, mark, added);
        mContinuedAt[column] = added.at;
        mContinuedLength[column] = added.length;
        mHeights[column] = MeasureHeight(*mColumns[column]);
        mDescents[column] = std::min(MeasureDescent(*mColumns[column]), mHeights[column]);
    }
}

QSDualDialogueLayout::~QSDualDialogueLayout() = default;

int QSDualDialogueLayout::GetHeight() const {
    return std::max(mHeights[0], mHeights[1]);
}

std::optional<QSDualDialogueLayout::Position>
QSDualDialogueLayout::GetPositionAt(const co_ordinate& point) const {
    if (point.v < 0 || point.h < 0 || point.h >= mLineWidth)
        return std::nullopt;
    const int column = point.h < GetColumnLeft(1) ? 0 : 1;
    if (point.v >= GetColumnHeight(column))
        return std::nullopt;
    QSRozavText& text = *mColumns[column];
    const mem_reference record = text.GetRozavRef();
    // Between drawings a copy stands at its own origin, neither scaled nor scrolled, so the
    // point is one of its own.
    const co_ordinate local{point.v, point.h - GetColumnLeft(column)};
    int64_t offset = PgEnginePointToOffset(record, &local, nullptr);
    // The unit drawn under the point: the one before the boundary found, left of it.
    if (offset > 0) {
        rectangle boundary{};
        PgEngineCharRect(record, offset, false, false, &boundary);
        if (local.h < boundary.left)
            --offset;
    }
    if (offset >= text.GetTextLength())
        return std::nullopt;
    const int at = mContinuedAt[column];
    if (at >= 0 && offset >= at) {
        if (offset < at + mContinuedLength[column])
            return std::nullopt;
        offset -= mContinuedLength[column];
    }
    return Position{column, static_cast<int>(offset)};
}

rectangle QSDualDialogueLayout::GetRangeRect(int column, const QSGenericRange<int>& range) const {
    QSRozavText& text = *mColumns.at(column);
    const int at = mContinuedAt[column];
    // A column's own offsets after the cue stand past the mark in its copy.
    const auto inCopy = [this, at, column](int offset, bool isEnd) {
        return at >= 0 && (isEnd ? offset > at : offset >= at) ? offset + mContinuedLength[column]
                                                               : offset;
    };
    // Asked, as a text's range rectangle is, for one unit past the range's characters.
    rectangle rect = ToRozavRect(text.Geometry().GetTextRect(
        QSRangeSpec(inCopy(range.start, false), inCopy(range.end, true) + 1), false, false));
    PgEngineOffsetRect(&rect, GetColumnLeft(column), 0);
    return rect;
}

void QSDualDialogueLayout::Draw(rozav_rec* rec, const co_ordinate& topLeft, int objectOffset,
                                const point_start& holderLine) const {
    PgEngineDevice* device = PgEngineDeviceOf(&rec->port);
    if (!device)
        return;
    // The lines to mark by their baselines in the record: where both columns have a line, the
    // newer set's mark stands once.
    std::map<int64_t, int> marks;
    const QSRevisionMgr& revisions = mScript.GetTextData().GetRevisionMgr();
    for (int column = 0; column < kColumns; ++column) {
        QSDualDialogueColumnText& text = *mColumns[column];
        const mem_reference record = text.GetRozavRef();
        const std::unique_ptr<QSRozavDrawingGuard> pass = QSRozavDrawingGuard::Make(record);
        PgEngineRecordLock copy(record);
        // The copy draws as if it stood in the record: same scale, same scroll, and its own
        // origin moved to the column's corner; afterwards it stands at its own again.
        const auto ownScale = copy->scale;
        const auto ownScaleOrigin = copy->scale_origin;
        const co_ordinate ownScroll = copy->draw_scroll;
        copy->scale = rec->scale;
        copy->scale_origin = rec->scale_origin;
        copy->draw_scroll = rec->draw_scroll;
        const co_ordinate corner{topLeft.v, topLeft.h + GetColumnLeft(column)};
        const rectangle area =
            PgEngineDocumentToPort(rec, {corner.v, corner.h, corner.v + GetColumnHeight(column),
                                         corner.h + GetColumnWidth()});
        const mem_reference clip = PgEngineNewShape(rec->globals->mem_globals, &area);
        pg_port port = rec->port;
        // The column's clip replaces the record's on the device only while the column draws.
        device->SaveState();
        text.BeginDrawing(objectOffset);
        PgEngineDisplay(copy.Get(), &port, 0, -1, clip, &corner, kDrawDirect, false);
        for (const QSDualDialogueColumnText::LineMark& mark : text.EndDrawing()) {
            int& id = marks.try_emplace(corner.v + mark.mBaseline, mark.mRevisionID).first->second;
            if (revisions.FindRevisionIndex(mark.mRevisionID) > revisions.FindRevisionIndex(id))
                id = mark.mRevisionID;
        }
        device->RestoreState();
        PgEngineDisposeShape(clip);
        copy->scale = ownScale;
        copy->scale_origin = ownScaleOrigin;
        copy->draw_scroll = ownScroll;
    }
    for (const auto& [baseline, id] : marks)
        mScript.RevisionMarks().DrawMarkBeside(rec, holderLine.page_rect_index, baseline, id);
}
