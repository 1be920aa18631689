/*
 * Edits a script for printing on construction and undoes the edit on destruction. The constructor
 * lays the text out, collects the offsets of the objects that are too tall, expands them from last
 * to first and keeps those that worked in mOffsets, which the destructor walks forwards to rebuild
 * them. Both edits go through EditForThePrint. The text must outlive this object and must not be
 * edited otherwise meanwhile, because only plain offsets are kept.
 */
#include "printing/QSTallDualDialogueExpansion.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSScopedAction.h"
#include "core/documents/QSChangeTracker.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "engine/embed/PgEngineEmbed.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "printing/QSPrintingStrings.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <memory>

namespace {

constexpr int kWarningKind = 0;

void WarnOnce() {
    const QSDialogType warning(std::make_unique<QSDialogTypeImp>(kWarningKind));
    QSAbstractSingleton<QSDialogFactory>::The().Alert(
        QSStringResourceMgr::GetString(QSPrintingStrings::kTallDualDialogue),
        QSStringResourceMgr::GetString(QSPrintingStrings::kTallDualDialogueExplanation), 0, warning,
        nullptr, std::string(), std::string());
}

// The print's own edits are no writer's: they are not tracked, nothing is drawn meanwhile, and
// the selection stays where it was.
template <typename Edit> void EditForThePrint(QSSPText& text, const Edit& edit) {
    // The tracker may be null, and then there is nothing to suspend. The resume is set up before
    // the edit, so tracking comes back even if the edit raises.
    QSChangeTracker* tracker = text.Changes().GetChangeTracker();
    if (tracker)
        tracker->SuspendTracking();
    const QSScopedAction resume([tracker] {
        if (tracker)
            tracker->ResumeTracking();
    });
    const QSGenericRange<int> selection = text.GetSelection();
    {
        const StSuspendTextDrawing suspend(text, false);
        edit();
    }
    text.SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
}

// The height is copied out while the record is locked, so no pointer into it outlives the lock.
int64_t HeightOf(const QSRozavEmbeddedRef& object) {
    PgEngineLocked<pg_embed_rec> record(object.GetEmbedRecord());
    return record->height;
}

} // namespace

QSTallDualDialogueExpansion::QSTallDualDialogueExpansion(QSMultiPageText& text)
    : mText(dynamic_cast<QSSPText*>(&text)) {
    // Leaves mOffsets empty, which keeps the destructor from using the null mText.
    if (!mText)
        return;
    // Laid out to the end, every object has its measured height.
    mText->Pages().GetPageCount(true);
    const int area = mText->GetLayoutPageAreaBounds().height;
    // Offsets are gathered first and edited later, since expanding during the visit would change
    // the text being walked.
    std::vector<int> tall;
    mText->Embedded().VisitEmbeddedRefs(QSDirection::kForward, {0, mText->GetTextLength()},
                                        [&](const QSRozavEmbeddedRef& object, int at) {
                                            // Strictly taller: with an area of 700, a height of
                                            // 700 stays an object and 701 is expanded.
                                            if (object.GetKind() == QSEmbeddedRef::kDualDialogue &&
                                                HeightOf(object) > area)
                                                tall.push_back(at);
                                        });
    if (tall.empty())
        return;
    // From the last, so that the offsets before stay where they were.
    EditForThePrint(*mText, [&] {
        for (auto at = tall.rbegin(); at != tall.rend(); ++at) {
            const mem_reference embed = mText->Embedded().GetEmbedRecordAt(*at);
            QSEmbeddedDualDialogue object(mText, embed);
            // A negative answer keeps the offset out of the list, so the destructor does not
            // rebuild an object there. Inserting at the front turns the backward walk into
            // ascending order: 300, then 100, gives {100, 300}.
            if (mText->DualDialogues().ExpandDualDialogue(object, QSPositionSpec(*at), 0, embed,
                                                          false, false) >= 0)
                mOffsets.insert(mOffsets.begin(), *at);
        }
    });
    if (!mOffsets.empty())
        WarnOnce();
}

QSTallDualDialogueExpansion::~QSTallDualDialogueExpansion() {
    if (mOffsets.empty())
        return;
    // From the first: each collapse gives the text after it back its former offsets.
    EditForThePrint(*mText, [this] {
        // Say objects stood at 100 and 300, and expanding the first made the text 40 longer, so
        // the second now starts at 340. Rebuilding at 100 takes those 40 out again, and 300 is
        // right for the next step.
        for (const int at : mOffsets)
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false);
    });
}
