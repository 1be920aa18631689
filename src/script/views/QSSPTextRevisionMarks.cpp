// The revision marks of the script text: the id of the revision set that changed a piece of text
// is the custom style of its style, 0 for none. Pages show the sets that mark them, and the
// drawing hooks keep a small cache to pick the newest set of a line.
#include "script/text/QSSPText.h"

#include "core/notify/QSNotificationNames.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/views/QSRevisionMgr.h"
#include "text/formats/QSFontDesc.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Calls the visitor with the range and custom style of each style run of the range, until it
// answers true; answers whether one did.
template <typename Visitor> bool AnyRun(QSSPText& text, const QSRangeSpec& range, Visitor visit) {
    // An empty or reversed range has no runs to visit and answers false.
    const QSGenericRange<int> asked = text.ResolveRange(range);
    if (asked.end <= asked.start)
        return false;
    QSRozavStyleWalker walker(text, QSRangeSpec(asked.start, asked.end), false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        const QSGenericRange<int> own = run.GetRunRange();
        // Runs may reach beyond the asked range, so each is clipped: a run of 10 to 50 asked for
        // as 20 to 40 reaches the visitor as 20 to 40.
        if (visit(
                QSGenericRange<int>(std::max(own.start, asked.start), std::min(own.end, asked.end)),
                run.GetCustomStyle()))
            return true;
        if (own.end >= asked.end)
            break;
    }
    return false;
}

} // namespace

// The second value tells whether the id holds for the whole range; when it is false the id must
// not be taken as the range's mark.
std::pair<int, bool> QSSPText::GetRevisionIdAt(const QSRangeSpec& range) {
    const QSFontDesc font = GetFontSpec(range);
    return {font.GetCustomStyle(), font.IsCustomStyleValid()};
}

bool QSSPText::HasRevisionInRange(int id, const QSRangeSpec& range) {
    return AnyRun(*this, range,
                  [id](const QSGenericRange<int>&, int style) { return style == id; });
}

void QSSPText::SetRevisionId(int id, const QSRangeSpec& range) {
    const QSDrawPrepGuard scope(GetDrawPrepMgr(), !IsDrawingSuspended());
    ApplyRevisionId(*this, id, range);
}

void QSSPText::SetRevisionIdOnWholeText(QSSPText& text, int id) {
    ApplyRevisionId(text, id, qs::textinterface::range::DOCUMENT);
}

// Dual dialogues are not kept in the text yet, so no column needs marking of its own.
void QSSPText::ApplyRevisionId(QSSPText& text, int id, const QSRangeSpec& range) {
    // A range that carries the id throughout is left untouched, while a mixed one is written even
    // if the id read from it happens to match.
    const auto [current, uniform] = text.GetRevisionIdAt(range);
    if (uniform && current == id)
        return;
    // The qualified call goes straight to the base class and passes by any SetFontSpec of this
    // class.
    text.QSMultiPageText::SetFontSpec(QSFontDesc::MakeCustomStyle(id), range, id != 0);
}

// Collects the runs first and clears them afterwards, because clearing changes the style runs that
// the walker is stepping through. Only styles change, not characters, so the collected offsets
// stay right. Without a revision manager every id counts as unknown and all marks go.
void QSSPText::RemoveUnknownRevisionMarks() {
    std::vector<QSGenericRange<int>> unknown;
    AnyRun(*this, qs::textinterface::range::DOCUMENT,
           [this, &unknown](const QSGenericRange<int>& run, int style) {
               if (style != 0 && GetRevisionIndex(style) < 0)
                   unknown.push_back(run);
               // Answering false keeps the walk going to the end of the text.
               return false;
           });
    for (const QSGenericRange<int>& run : unknown)
        SetRevisionId(0, QSRangeSpec(run.start, run.end));
    PostNotification(QSNotificationNames::kDocModified);
}

bool QSSPText::IsRevisionIndexUsed(int index) {
    return AnyRun(*this, qs::textinterface::range::DOCUMENT,
                  [this, index](const QSGenericRange<int>&, int style) {
                      return style != 0 && GetRevisionIndex(style) == index;
                  });
}

// Tries the sets in index order, so with several on the page the one with the lowest index wins.
// Answers its id, not its index, and -1 when there is none.
int QSSPText::FindRevisionOnPage(int page) {
    if (!mRevisionMgr)
        return -1;
    for (int index = 0; index < mRevisionMgr->GetRevisionCount(); ++index) {
        const int id = mRevisionMgr->GetRevisionId(index);
        if (PageHasRevision(page, id))
            return id;
    }
    return -1;
}

bool QSSPText::PageHasRevision(int page, int id) {
    const QSGenericRange<int> range = GetPageRange(page);
    if (HasRevisionInRange(id, QSRangeSpec(range.start, range.end)))
        return true;
    QSLockedPageMgr& pages = GetLockedPageMgr();
    // The locked page's revision is one less than the id it stands for: 2 matches id 3. So a page
    // can show a revision that none of its text carries.
    return pages.ArePagesLocked() && pages.GetPageRevision(page) + 1 == id;
}

// A new key empties the cache before the next ids are added; the same key keeps what was gathered
// so far.
void QSSPText::SetRevisionDrawKey(int64_t key) {
    if (key == mRevisionDrawState.mKey)
        return;
    mRevisionDrawState.mKey = key;
    mRevisionDrawState.mRevision = -1;
}

// Sets are ranked by their index, not by their id. Starting from an empty cache, adding sets with
// index 1, 3 and 2 leaves the id of the one with index 3. An unknown id cannot displace a known
// one, as its index is -1.
int QSSPText::AddRevisionToDraw(int id) {
    const int cached = GetRevisionIndex(mRevisionDrawState.mRevision);
    const int added = GetRevisionIndex(id);
    if (added < 0 && cached < 0)
        mRevisionDrawState.mRevision = -1;
    else if (added > cached)
        mRevisionDrawState.mRevision = id;
    return mRevisionDrawState.mRevision;
}

// Answers an index, where AddRevisionToDraw answers an id; -1 when the range holds no known mark.
int QSSPText::GetHighestRevisionInRange(const QSGenericRange<int>& range) {
    int highest = -1;
    AnyRun(*this, QSRangeSpec(range.start, range.end),
           [this, &highest](const QSGenericRange<int>&, int style) {
               if (style != 0)
                   highest = std::max(highest, GetRevisionIndex(style));
               return false;
           });
    return highest;
}

int QSSPText::GetRevisionIDAt(int index) {
    return mRevisionMgr ? mRevisionMgr->GetRevisionId(index) : -1;
}

// The id 0 of unmarked text and the -1 of an empty draw cache both give -1 without a search.
int QSSPText::GetRevisionIndex(int revisionID) {
    return mRevisionMgr && revisionID > 0 ? mRevisionMgr->FindRevisionIndex(revisionID) : -1;
}

bool QSSPText::IsPageLabelSuffixed(int page) {
    QSLockedPageMgr& pages = GetLockedPageMgr();
    if (!pages.ArePagesLocked())
        return false;
    const std::string label = pages.GetPageLabel(QSPositionSpec(GetPageRange(page).start), true);
    // Both conversions succeed only when something follows the number: "12A" gives 2, "12" gives 1
    // and "A12" gives 0. The width of 1 keeps the text within the two bytes of word, terminator
    // included.
    int number = 0;
    char word[2] = {};
    return std::sscanf(label.c_str(), "%d%1s", &number, word) == 2;
}
