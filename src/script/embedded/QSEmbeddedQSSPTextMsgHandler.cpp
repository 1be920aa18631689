#include "script/text/QSEmbeddedQSSPTextMsgHandler.h"

#include "core/base/QSException.h"
#include "core/events/QSMouseEvent.h"
#include "engine/blocks/PgEnginePointStart.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEnginePort.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"
#include "engine/styles/PgEngineRuns.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/embedded/QSDualDialogueLayout.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/mouse/QSEditOmittedSceneAction.h"
#include "script/mouse/QSExpandDualDialogueAction.h"
#include "script/text/QSDualDialogueCache.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The width of the holder paragraph's first line. The holder is a General paragraph; its
// element's indents are read rather than the paragraph's own, which may still be those of the
// cue it replaced when the engine first measures the object, and which drawing could not read.
int HolderLineWidth(QSSPText& text, rozav_rec* rec) {
    if (const QSElementList* elements = text.GetElementList())
        if (const QSElement* general = elements->GetGeneral()) {
            const QSParagraphSpec& format = general->GetParagraphSpec();
            return std::max(0, format.GetRightIndent() - format.GetLeftIndent() -
                                   format.GetFirstIndent());
        }
    rectangle area{};
    PgEngineGetShapeBounds(rec->page_area, &area);
    return static_cast<int>(std::max<int64_t>(0, area.right - area.left));
}

// The offset of the object the click is on: the start of the style run that holds it.
int ObjectOffset(rozav_rec* rec, const pg_embed_click& click) {
    int64_t index = 0;
    const int64_t start = PgEngineStyleRunAt(rec, click.current->offset, &index)->offset;
    PgEngineUnlockMemory(rec->style_runs);
    return QSClampToInt(start);
}

// Where the object stands now: what the press set off, such as the open dual dialogue closing
// as the caret left it, may have moved it; -1 once it is gone.
int OffsetOfObject(QSSPText& text, mem_reference embed) {
    int found = -1;
    text.Embedded().VisitEmbeddedRefsWhile(QSDirection::kForward,
                                           QSGenericRange<int>(0, text.GetTextLength()),
                                           [&](const QSRozavEmbeddedRef& object, int at) {
                                               if (object.GetEmbedRecord() != embed)
                                                   return false;
                                               found = at;
                                               return true;
                                           });
    return found;
}

// What the engine hears when an object takes the mouse from its selection.
constexpr int64_t kTakesMouse = 1;

} // namespace

QSEmbeddedQSSPTextMsgHandler::~QSEmbeddedQSSPTextMsgHandler() = default;

std::string QSEmbeddedQSSPTextMsgHandler::ContinuedMark() {
    const QSMoreContinued& settings = mText.BreakSettings().GetMoreContinued();
    if (!settings.mAutomaticCharacterContinueds)
        return {};
    return settings.GetBreakTextWithQuotes(QSMoreContinued::kDialogueContinued,
                                           mText.AreSmartQuotesOn());
}

std::shared_ptr<QSDualDialogueLayout> QSEmbeddedQSSPTextMsgHandler::GetLayout(mem_reference embed,
                                                                              int lineWidth) {
    std::shared_ptr<QSEmbeddedDualDialogue> object;
    try {
        object = mText.DualDialogues().GetCache().Get(mText, embed);
    } catch (const QSException&) {
        // Data that holds no dual dialogue takes no room and draws nothing.
        return nullptr;
    }
    const std::string mark = ContinuedMark();
    if (const Entry* kept = mLayouts.Find(embed);
        kept && kept->mObject == object && kept->mLineWidth == lineWidth && kept->mMark == mark)
        return kept->mLayout;
    auto layout = std::make_shared<QSDualDialogueLayout>(mText, *object, lineWidth, mark);
    mLayouts.Put(embed, Entry{object, lineWidth, mark, layout},
                 [&] { return QSDualDialogueCache::MostEntries(mText); });
    return layout;
}

QSEmbeddedQSSPTextMsgHandler::QSPlacedLayout QSEmbeddedQSSPTextMsgHandler::PlaceLayout(int offset) {
    const mem_reference embed = mText.Embedded().GetEmbedRecordAt(offset);
    if (!embed)
        return {};
    const mem_reference record = mText.GetRozavRef();
    int width = 0;
    {
        PgEngineRecordLock rec(record);
        width = HolderLineWidth(mText, rec.Get());
    }
    QSPlacedLayout placed{GetLayout(embed, width), {}};
    if (!placed.mLayout)
        return {};
    // As Draw sets it on the line record that holds it, which begins at the object.
    rectangle run{};
    const int64_t baseline = PgEngineCharRect(record, offset, false, false, &run);
    placed.mTopLeft = {run.bottom - baseline -
                           (placed.mLayout->GetHeight() - placed.mLayout->GetDescent()),
                       run.left};
    return placed;
}

void QSEmbeddedQSSPTextMsgHandler::Measure(QSRozavText&, const QSRozavEmbeddedRef& object,
                                           const QSEmbedMessage& message) {
    if (object.GetKind() != QSEmbeddedRef::kDualDialogue || !message.mRecord)
        return;
    const int width = HolderLineWidth(mText, message.mRecord);
    const std::shared_ptr<QSDualDialogueLayout> layout = GetLayout(object.GetEmbedRecord(), width);
    if (!layout)
        return;
    // The engine is building this object's line: the size goes straight into the record and
    // its style, whose heights the line takes next, rather than asking for another layout.
    pg_embed_rec* record = message.mObject;
    // A line takes what ends short of its width: an object as wide as the line would push the
    // paragraph's return onto a line of its own.
    record->width = std::max(0, width - 1);
    record->height = layout->GetHeight();
    record->descent = layout->GetDescent();
    if (style_info* style = record->cur_style) {
        style->ascent = static_cast<int16_t>(
            std::clamp<int64_t>(record->height - record->descent, 0, INT16_MAX));
        style->descent = static_cast<int16_t>(std::clamp<int64_t>(record->descent, 0, INT16_MAX));
    }
}

void QSEmbeddedQSSPTextMsgHandler::Draw(QSRozavText&, const QSRozavEmbeddedRef& object,
                                        const QSGenericRect<int>&, const QSEmbedMessage& message) {
    const auto* line = static_cast<const point_start*>(message.mSecond);
    if (object.GetKind() != QSEmbeddedRef::kDualDialogue || !message.mRecord || !line)
        return;
    const std::shared_ptr<QSDualDialogueLayout> layout =
        GetLayout(object.GetEmbedRecord(), HolderLineWidth(mText, message.mRecord));
    if (!layout)
        return;
    // The object stands on the line's baseline with its last line's descent below it; the room
    // above it is the holder's space before.
    const int64_t baseline = line->bounds.bottom - line->baseline;
    // The message's value is the object's offset in the script.
    layout->Draw(message.mRecord,
                 {baseline - (layout->GetHeight() - layout->GetDescent()), line->bounds.left},
                 QSClampToInt(message.mValue), *line);
}

int QSEmbeddedQSSPTextMsgHandler::OffsetInOpenedColumns(int offset, rozav_rec* rec,
                                                        const pg_embed_click& click) {
    const QSPlacedLayout placed = PlaceLayout(offset);
    if (!placed.mLayout)
        return 0;
    // The columns are laid out as they are drawn, below the holder's room above its line.
    co_ordinate point{};
    PgEngineWindowToDocument(rec, &click.point, nullptr, &point);
    const std::optional<QSDualDialogueLayout::Position> position =
        placed.mLayout->GetPositionAt({point.v - placed.mTopLeft.v, point.h - placed.mTopLeft.h});
    if (!position)
        return 0;
    if (position->column == QSEmbeddedDualDialogue::kLeft)
        return position->offset;
    const std::shared_ptr<QSEmbeddedDualDialogue> object =
        mText.DualDialogues().GetCache().Get(mText, mText.Embedded().GetEmbedRecordAt(offset));
    return object->GetLeftText()->GetTextLength() + position->offset;
}

int64_t QSEmbeddedQSSPTextMsgHandler::HandleMouseEvent(QSRozavText& text,
                                                       const QSRozavEmbeddedRef& object,
                                                       const QSEmbedMessage& message) {
    const auto* click = static_cast<const pg_embed_click*>(message.mFirst);
    const int kind = object.GetKind();
    if (message.mMessage != kPgEmbedMouseDown || !click || !click->current || !message.mRecord ||
        (kind != QSEmbeddedRef::kDualDialogue && kind != QSEmbeddedRef::kOmittedScene))
        return QSEmbeddedRefMsgHandler::HandleMouseEvent(text, object, message);
    const int offset = ObjectOffset(message.mRecord, *click);
    QSSPText* script = &mText;
    const mem_reference embed = object.GetEmbedRecord();
    if (kind == QSEmbeddedRef::kOmittedScene) {
        mText.GetInput().SetOmittedSceneAction([script, embed] {
            if (const int at = OffsetOfObject(*script, embed); at >= 0)
                QSEditOmittedSceneAction(script, at).Perform();
        });
        return kTakesMouse;
    }
    if (!mText.DualDialogues().CanToggleDualDialogueAt(QSPositionSpec(offset), false))
        return QSEmbeddedRefMsgHandler::HandleMouseEvent(text, object, message);
    int inner = 0;
    try {
        inner = OffsetInOpenedColumns(offset, message.mRecord, *click);
    } catch (const QSException&) {
        // Data that holds no dual dialogue opens with the caret at its start, or not at all.
    }
    // The engine is tracking the press: the object opens when the mouse is released.
    mText.GetInput().SetMouseClickHandler([script, embed, inner](const QSMouseEvent&) {
        const int at = OffsetOfObject(*script, embed);
        if (at < 0)
            return;
        QSExpandDualDialogueAction(script, at, QSGenericRange<int>(inner, inner)).Perform();
        // The view drew the release before the object opened.
        script->InvalidatePaintSurface();
    });
    return kTakesMouse;
}
