// The marks are read run by run through the text's style walker; pages show the sets that mark
// them, and locked pages keep the set they were locked under.
#include "script/text/QSSPTextRevisionMarks.h"

#include "core/notify/QSNotificationNames.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <vector>

// Reads and writes the revision set ID that text runs carry as their custom style, where 0 means
// unmarked. Questions about a range go through one walk, which clips each run to the range and
// returns true as soon as the visitor does; an empty range calls no visitor and gives false.
// Marking a range writes the columns of its dual dialogues first, then the text itself. Page
// questions can also draw on deletion places and page locks. Runs hold IDs, while an index is a
// place in the set list, so the two must not be mixed.
bool QSSPTextRevisionMarks::VisitRuns(QSRozavText& text, const QSRangeSpec& range,
                                      const RunVisitor& visit) {
    const QSGenericRange<int> asked = text.ResolveRange(range);
    if (asked.end <= asked.start)
        return false;
    QSRozavStyleWalker walker(text, QSRangeSpec(asked.start, asked.end), false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        const QSGenericRange<int> own = run.GetRunRange();
        if (visit(
                QSGenericRange<int>(std::max(own.start, asked.start), std::min(own.end, asked.end)),
                run.GetCustomStyle()))
            return true;
        if (own.end >= asked.end)
            break;
    }
    return false;
}

int QSSPTextRevisionMarks::GetRevisionIDAt(int index) const {
    return mRevisionMgr ? mRevisionMgr->GetRevisionIDAt(index) : -1;
}

int QSSPTextRevisionMarks::GetRevisionIndex(int revisionID) const {
    // Zero and negative IDs are never looked up, so unmarked text gets -1, the same answer as an
    // ID that no set has.
    return mRevisionMgr && revisionID > 0 ? mRevisionMgr->FindRevisionIndex(revisionID) : -1;
}

bool QSSPTextRevisionMarks::GetColorPages() const {
    return mRevisionMgr && mRevisionMgr->GetShowPageColor();
}

std::pair<int, bool> QSSPTextRevisionMarks::GetRevisionIdAt(QSRozavText& text,
                                                            const QSRangeSpec& range) {
    const QSFontDesc font = text.GetFontSpec(range);
    return {font.GetCustomStyle(), font.IsCustomStyleValid()};
}

bool QSSPTextRevisionMarks::HasRevisionInRange(QSRozavText& text, int id,
                                               const QSRangeSpec& range) {
    return VisitRuns(text, range,
                     [id](const QSGenericRange<int>&, int style) { return style == id; });
}

void QSSPTextRevisionMarks::ApplyRevisionId(QSRozavText& text, int id, const QSRangeSpec& range) {
    // Runs are read first, so that text marked throughout is not written again.
    const QSGenericRange<int> resolved = text.ResolveRange(range);
    // The visitor stops at the first run with another ID. With runs marked 3 and 0 and an id of 3,
    // the second run stops it, and the whole range is written.
    const bool marked = !VisitRuns(
        text, range, [id](const QSGenericRange<int>&, int style) { return style != id; });
    // An empty range visits no run and so counts as marked throughout; the length test lets it
    // pass on to the write, which a caret needs.
    if (marked && resolved.end > resolved.start)
        return;
    // Told to the undo step being recorded, so that undo gives the marks back, cleared ones too.
    text.QSRozavText::SetFontSpec(QSFontDesc::MakeCustomStyle(id), range, true);
}

void QSSPTextRevisionMarks::RemoveUnknownRevisionMarks() {
    std::vector<QSGenericRange<int>> unknown;
    VisitRuns(mText, qs::textinterface::range::DOCUMENT,
              [this, &unknown](const QSGenericRange<int>& run, int style) {
                  // Without a set manager no ID has an index, so every marked run is gathered
                  // here.
                  if (style != 0 && GetRevisionIndex(style) < 0)
                      unknown.push_back(run);
                  return false;
              });
    // Clearing changes the styles the walker reads, so it waits until the walk is over. The
    // gathered offsets stay right because marks add or remove no characters.
    for (const QSGenericRange<int>& run : unknown)
        SetRevisionId(0, QSRangeSpec(run.start, run.end));
    mText.PostNotification(QSNotificationNames::kDocModified);
}

bool QSSPTextRevisionMarks::IsRevisionIndexUsed(int index) const {
    return VisitRuns(mText, qs::textinterface::range::DOCUMENT,
                     [this, index](const QSGenericRange<int>&, int style) {
                         // Unmarked text also has index -1, so the test for 0 keeps it from
                         // matching when -1 is asked for.
                         return style != 0 && GetRevisionIndex(style) == index;
                     });
}

int QSSPTextRevisionMarks::GetHighestRevisionInRange(const QSGenericRange<int>& range) const {
    return mRevisionMgr ? mRevisionMgr->GetHighestRevisionIndexInRange(mText, range) : -1;
}

int QSSPTextRevisionMarks::FindRevisionOnPage(int page) const {
    if (!mRevisionMgr)
        return -1;
    // Sets are tried from the lowest index up, so the oldest place in the list wins; the answer is
    // an ID.
    for (int index = 0; index < static_cast<int>(mRevisionMgr->GetRevisions()->size()); ++index) {
        const int id = mRevisionMgr->GetRevisionIDAt(index);
        if (PageHasRevision(mText, page, id))
            return id;
    }
    return -1;
}

bool QSSPTextRevisionMarks::PageHasRevision(QSSPText& text, int page, int id) {
    const QSGenericRange<int> range = text.GetPageRange(page);
    if (HasRevisionInRange(text, id, QSRangeSpec(range.start, range.end)))
        return true;
    QSLockedPageMgr& pages = text.PageNumbers().GetLockedPageMgr();
    return pages.ArePagesLocked() && pages.GetPageRevision(page) + 1 == id;
}

int QSSPTextRevisionMarks::GetCollatedRevisionIndex(int page) const {
    if (!mRevisionMgr)
        return -1;
    const QSGenericRange<int> range = mText.GetPageRange(page);
    // The highest index from any source wins. Marks at 0, a latest full set at 1, no deletion
    // places and a page locked at 2 give 2, provided the list holds at least three sets.
    int index =
        std::max(GetHighestRevisionInRange(range), mRevisionMgr->GetLatestFullRevisionIndex());
    if (const QSDeletionMgr* places = mText.GetTextData().GetDeletionMgr())
        index = std::max(index, places->GetHighestRevisionIndexInRange(*mRevisionMgr, range));
    QSLockedPageMgr& pages = mText.PageNumbers().GetLockedPageMgr();
    if (pages.ArePagesLocked())
        index = std::max(index, pages.GetPageRevision(page));
    const int count = static_cast<int>(mRevisionMgr->GetRevisions()->size());
    // An index past the end of the list gives -1, not the next highest: with three sets, a page
    // locked at 3 has no collated set.
    return index < count ? index : -1;
}

// Narrower than the collated index: full sets and page locks do not count, so a page can have a
// collated set and still not be revised.
bool QSSPTextRevisionMarks::IsPageRevised(int page) const {
    if (!mRevisionMgr)
        return false;
    const QSGenericRange<int> range = mText.GetPageRange(page);
    if (GetHighestRevisionInRange(range) >= 0)
        return true;
    const QSDeletionMgr* places = mText.GetTextData().GetDeletionMgr();
    return places && places->GetHighestRevisionIndexInRange(*mRevisionMgr, range) >= 0;
}

// A mark set on a range is drawn once, when it is done. The columns of each dual dialogue in the
// range take the mark too.
void QSSPTextRevisionMarks::SetRevisionId(int id, const QSRangeSpec& range) {
    const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), !mText.IsDrawingSuspended());
    // The records are gathered first and the columns changed afterwards, so no dual dialogue is
    // rewritten while the embedded objects are being visited.
    std::vector<mem_reference> dualDialogues;
    mText.Embedded().VisitEmbeddedRefs(QSDirection::kForward, mText.ResolveRange(range),
                                       [&dualDialogues](const QSRozavEmbeddedRef& object, int) {
                                           if (object.GetKind() == QSEmbeddedRef::kDualDialogue)
                                               dualDialogues.push_back(object.GetEmbedRecord());
                                       });
    for (mem_reference embed : dualDialogues) {
        const QSEmbeddedDualDialogue dualDialogue(&mText, embed);
        dualDialogue.VisitPartitions([id](QSSPScrapText&, QSRozavText& column, int) {
            ApplyRevisionId(column, id, qs::textinterface::range::DOCUMENT);
            return false;
        });
        dualDialogue.WriteToEmbed();
    }
    ApplyRevisionId(mText, id, range);
}
