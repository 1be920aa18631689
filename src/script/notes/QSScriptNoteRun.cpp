/*
 * Keeps one note's anchor range in step with text edits and draws a marker for it at the right of
 * the page area. Drawing computes the marker's rectangle in unscaled text coordinates and stores
 * it; hover redraws and hit tests then work from that stored rectangle, scaled to the view, so
 * they reflect the last computed place. The note itself is looked up by identifier whenever it is
 * needed, so a run whose note is gone draws nothing.
 */
#include "script/notes/QSScriptNoteRun.h"

#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMarkerInset = 26;
constexpr int kMinimumLineHeight = 12;
constexpr int kHoverGrowth = 2;

QSFontSpec PlainFont(const char* name, int size, const QSColor& color) {
    return QSFontSpec(name, size, 0, color, QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
}

// One glyph of the marker, placed inside the marker's rectangle.
struct GlyphPlace {
    const char* mText;
    int mSize, mHeight, mDx, mDy;
};
// The first index is the hover state, 0 plain and 1 hovered; the second glyph of a row is drawn
// over the first. The hovered rectangle begins 2 further left, so its offsets of 2 bring the
// glyphs back to the plain marker's x.
constexpr GlyphPlace kGlyphs[2][2] = {
    {{"\u2588", 13, 10, 0, 0}, {"\u25E4", 10, 12, 0, 3}},
    {{"\u2588", 14, 11, 2, 1}, {"\u25E4", 10, 14, 2, 5}},
};

// Multiplying before dividing keeps the loss to the final fraction: 13 at 1500 gives 19500 / 1000
// = 19.
QSGenericRect<int> Scaled(const QSGenericRect<int>& rect, int perMille) {
    return {rect.x * perMille / 1000, rect.y * perMille / 1000, rect.width * perMille / 1000,
            rect.height * perMille / 1000};
}

} // namespace

QSScriptNoteRun::QSScriptNoteRun(const QSGenericRange<int>& range, std::int32_t noteId,
                                 std::shared_ptr<QSScriptNoteMgr> noteMgr)
    : mNoteMgr(std::move(noteMgr)), mNoteId(noteId), mStart(range.start), mEnd(range.end),
      mRangeFlag(range.flag ? 1 : 0) {}

void QSScriptNoteRun::SetRange(const QSGenericRange<int>& range) {
    mStart = range.start;
    mEnd = range.end;
    mRangeFlag = range.flag ? 1 : 0;
}

// The lookup goes through the manager of the text passed in, not through mNoteMgr.
std::shared_ptr<QSScriptNote> QSScriptNoteRun::GetNote(QSSPText& text) const {
    const auto& notes = text.ScriptNotes().GetScriptNoteMgr();
    return notes ? notes->GetNote(mNoteId) : nullptr;
}

void QSScriptNoteRun::ApplyEdit(int position, int count) {
    const int p = position;
    if (count > 0) {
        // Text inserted at a run's end stays outside it, text at its start pushes it along and
        // text strictly inside lengthens it. For 3 characters, the run 10 to 20 is unchanged at
        // position 20, becomes 13 to 23 at 10 and 10 to 23 at 15.
        if (mStart < p && mEnd <= p)
            return;
        // A collapsed run stays in front of text inserted at its own offset; without this test the
        // next branch would move it.
        if (mStart == p && mEnd == p)
            return;
        if (p <= mStart) {
            mStart += count;
            mEnd += count;
        } else {
            mEnd += count;
        }
        return;
    }
    const int n = -count;
    // The deletion covers p up to but not including q. A count of 0 makes q equal to p and changes
    // nothing.
    const int q = p + n;
    if (mEnd <= p)
        return;
    if (q <= mStart) {
        mStart -= n;
        mEnd -= n;
    } else if ((p < mStart && q >= mEnd) || (p == mStart && q > mEnd)) {
        // More than the run's own range went, so it collapses to the deletion point and loses its
        // flag. Deleting exactly its range takes the next branch, which also collapses it but
        // keeps the flag.
        mStart = mEnd = p;
        mRangeFlag = 0;
    } else if (p <= mStart) {
        // The deletion takes the run's beginning, or exactly its range.
        mEnd -= n;
        // Deleting 5 to 12 from the run 10 to 20 takes 7 off the end and moves the start to 5, so
        // the 8 surviving characters are 5 to 13.
        mStart = p;
    } else {
        mEnd = q > mEnd ? p : mEnd - n;
    }
}

QSGenericRect<int> QSScriptNoteRun::ComputeMarkerRect(QSSPText& text,
                                                      const QSGenericRect<int>& line) {
    const QSGenericRect<int> page = text.Pages().GetPageAreaBounds();
    const int x =
        page.x + page.width - static_cast<int>(text.Geometry().GetScrollOrigin().h) - kMarkerInset;
    // The marker's bottom rests on the line's bottom, with lower lines counted as 12 high: a line
    // at 100 of height 8 gives 100 + 12 - 13 = 99.
    const int y = line.y + std::max(line.height, kMinimumLineHeight) - kMarkerSize;
    mMarkerRect = mHovered ? QSGenericRect<int>(x - kHoverGrowth, y - kHoverGrowth,
                                                kHoveredMarkerSize, kHoveredMarkerSize)
                           : QSGenericRect<int>(x, y, kMarkerSize, kMarkerSize);
    return mMarkerRect;
}

QSGenericRect<int> QSScriptNoteRun::GetMarkerRect(QSSPText& text) const {
    return Scaled(mMarkerRect, text.GetEffectiveScaling());
}

std::string QSScriptNoteRun::GetCountText(int count) {
    return count < kCountLimit ? std::to_string(count) : "+";
}

void QSScriptNoteRun::Draw(QSGraphics& graphics, QSSPText& text, const QSGenericRect<int>& line,
                           int count) {
    if (!mNoteMgr || mNoteMgr->AreNotesHidden())
        return;
    const auto note = GetNote(text);
    if (!note)
        return;
    const QSGenericRect<int> marker = ComputeMarkerRect(text, line);
    // The unset colour lies outside the 16-bit range, so it is replaced by black before drawing,
    // and the count over it is white.
    const bool unset = note->GetColor() == QSScriptNoteMgr::UnsetColor();
    const QSColor color = unset ? QSColor::Black() : note->GetColor();
    for (const GlyphPlace& glyph : kGlyphs[mHovered ? 1 : 0])
        graphics.DrawTextInRect(glyph.mText,
                                {marker.x + glyph.mDx, marker.y + glyph.mDy,
                                 marker.width - glyph.mDx, glyph.mHeight},
                                0, PlainFont("Sans Mono CJK Quillstone", glyph.mSize, color),
                                false);
    if (count <= 1)
        return;
    const std::string label = GetCountText(count);
    const QSColor ink = unset ? QSColor::White() : color.ContrastingTextColor();
    // Two digits start 3 further left than one character, and the smaller plain marker takes off 2
    // more: "12" on a plain marker starts at marker.x + 1.
    int x = marker.x + 6;
    if (label.size() == 2)
        x -= 3;
    if (!mHovered)
        x -= 2;
    const int y = marker.y + 1 + (mHovered ? 0 : 2);
    graphics.DrawTextInRect(label, {x, y, marker.width, marker.height}, 0,
                            PlainFont("Courier Quillstone", mHovered ? 10 : 9, ink), false);
}

void QSScriptNoteRun::SetHovered(QSSPText& text, bool hovered) {
    mHovered = hovered;
    // The stored rectangle still has the old size until the next drawing; 2 more on each side
    // covers the change in either direction, since 13 + 4 = 17.
    const QSGenericRect<int> grown(mMarkerRect.x - kHoverGrowth, mMarkerRect.y - kHoverGrowth,
                                   mMarkerRect.width + 2 * kHoverGrowth,
                                   mMarkerRect.height + 2 * kHoverGrowth);
    text.InvalidateRect(Scaled(grown, text.GetEffectiveScaling()));
}

bool QSScriptNoteRun::HitTest(QSSPText& text, const QSGenericPoint<int>& point, int clickCount) {
    const QSGenericRect<int> rect = GetMarkerRect(text);
    const bool hit = rect.x <= point.x && point.x < rect.x + rect.width && rect.y <= point.y &&
                     point.y < rect.y + rect.height;
    // Without a click this only answers whether the mouse is over the marker. A click on it
    // answers true even when no dialog or note is found.
    if (!hit || clickCount <= 0)
        return hit;
    mHovered = false;
    if (mNoteMgr)
        if (const auto dialogs = mNoteMgr->GetDialogsMgr())
            if (const auto note = GetNote(text))
                dialogs->ShowScriptNoteDialog(note);
    return true;
}

void QSScriptNoteRun::OnDialogShown(QSSPText& text) {
    // The selection has to be set first, because the scroller goes to whatever is selected.
    text.Selection().SetSelection(QSRangeSpec(mStart, mEnd), true);
    text.GetScroller().ScrollToSelection();
}
