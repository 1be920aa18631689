/*
 * Reads text out of the engine and writes text into it, as UTF-16, UTF-8 or attributed strings.
 * Reads go through GetText16, which copies the engine's units and, where an option or change
 * tracking calls for it, reworks the copy from the style runs. InsertText16 replaces a range,
 * reports to the undo recording, marks tracked additions and moves the caret, while the raw
 * insertions just hand units to the engine. Both pass the insertion to a linked text first.
 * Attributed strings are written as text first and fonts afterwards, since the fonts need text to
 * sit on.
 */
#include "enginetext/text/QSRozavText.h"

#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSClock.h"
#include "core/strings/QSStringUtils.h"
#include "engine/editing/PgEngineInsertText.h"
#include "enginetext/bridge/QSRozavTextAccess.h"
#include "enginetext/bridge/QSUTF16Text.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "text/formats/QSAttributedString.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/QSEmbeddedRef.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The reasons an edit gives the pane to draw the text again.
constexpr int kTextChanged = QSRozavTextInvalidation::kTextChangedReason;
constexpr int kSelectionTouched = QSRozavTextInvalidation::kSelectionTouchedReason;

constexpr uint64_t kAllCapsBit = 0x8000;
constexpr uint64_t kLowerCaseBit = 0x10000;
// Undo codes of an insertion: its offset, its length, and its end.
constexpr int kInsertionOffsetCode = 8;
constexpr int kInsertionLengthCode = 9;
constexpr int kInsertionEndCode = 7;

// A plain static: the nesting guard set while a text passes an insertion on to its linked copy,
// which then only inserts.
bool sLinkedInsertion = false;

// Holds the flag up for one scope, so it also comes down when the linked insertion throws.
class LinkedInsertion {
public:
    LinkedInsertion() { sLinkedInsertion = true; }
    ~LinkedInsertion() { sLinkedInsertion = false; }
    LinkedInsertion(const LinkedInsertion&) = delete;
    LinkedInsertion& operator=(const LinkedInsertion&) = delete;
};

const std::u16string kPlaceholder = u"[]";

// The search resumes where the pair was cut, so text that closes up around the cut is not searched
// from before it: "[[]]" becomes "[]" and stays so.
void RemovePlaceholders(std::u16string& text) {
    for (size_t at = text.find(kPlaceholder); at != std::u16string::npos;
         at = text.find(kPlaceholder, at))
        text.erase(at, kPlaceholder.size());
}

// Names each "[]" pair in turn; a hidden object's pair goes.
void NameEmbeds(std::u16string& text, const std::vector<std::u16string>& names) {
    size_t from = 0;
    for (const std::u16string& name : names) {
        const size_t at = text.find(kPlaceholder, from);
        // With fewer pairs than names, the names left over are dropped.
        if (at == std::u16string::npos)
            return;
        if (name.empty()) {
            text.erase(at, kPlaceholder.size());
            from = at;
        } else {
            text.insert(at + 1, name);
            // Steps past the closing bracket so that a name is not searched. In "a[]b" the pair is
            // at 1, "dd" makes it "a[dd]b", and the search goes on at 1 + 2 + 2 = 5, the "b".
            from = at + name.size() + kPlaceholder.size();
        }
    }
}

// Stands in when the walker yields no run, so that an attributed string has at least one, with an
// empty range.
QSAttributeRun DefaultRun() {
    const QSFontSpec arial("Arial", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    return {{0, 0}, QSFontDesc(arial)};
}

// The part of GetText16 that reads the style runs.
void TransformText(QSRozavText& owner, std::u16string& text, int start, int end, int options) {
    bool embedSeen = false;
    std::vector<std::u16string> names;
    std::vector<std::pair<int, int>> deleted;
    {
        QSRozavStyleWalker walker(owner, QSRangeSpec(start, end), true);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            if (const QSEmbeddedRef* embed = run.GetEmbedRef()) {
                embedSeen = true;
                // An embed with nothing to show still adds an empty name, because NameEmbeds
                // matches names to pairs by their order alone. An image counts as hidden unless
                // the owner shows image embeds.
                if (options & QSTextInterface::kNameEmbeds) {
                    const int kind = embed->GetKind();
                    if (kind == QSEmbeddedRef::kDualDialogue)
                        names.push_back(u"dd");
                    else if (kind == QSEmbeddedRef::kOmittedScene)
                        names.push_back(u"omitted");
                    else if (kind == QSEmbeddedRef::kEmbeddedData && owner.IsImageEmbedVisible())
                        names.push_back(u"image");
                    else
                        names.emplace_back();
                }
            }
            // The run is clipped to the request and made relative to the copy. For a request of 10
            // to 20, a run of 5 to 15 becomes 0 to 5.
            const int from = std::max(run.GetPosition() - start, 0);
            const int to = std::min(run.GetRunEnd(), end) - start;
            // Case is changed in place, so the offsets of later runs hold only while the change
            // keeps the length. Capitals win when both bits are set.
            if (options & QSTextInterface::kApplyCase) {
                const uint64_t styles = run.GetStyleBits();
                if (styles & kAllCapsBit)
                    UpperCase16(text, from, to);
                else if (styles & kLowerCaseBit)
                    LowerCase16(text, from, to);
            }
            // Deletions are just collected here; cutting them now would shift the offsets of the
            // runs still to come.
            if (run.GetTextDeletedMark() != 0)
                deleted.emplace_back(from, to);
        }
    }
    // Deleted text leaves the copy, which keeps its length with spaces at the end.
    if ((options & QSTextInterface::kRemoveDeletions) && owner.Tracking().IsTrackingChanges()) {
        // Works from the back so that earlier offsets stay right. With 1 to 2 and 3 to 5 deleted,
        // "abcdef" first loses "de", then "b", and ends as "acf" with three spaces.
        for (auto piece = deleted.rbegin(); piece != deleted.rend(); ++piece) {
            text.erase(piece->first, piece->second - piece->first);
            text.append(piece->second - piece->first, u' ');
        }
    }
    // Without an embed in the range, a "[]" is ordinary text and stays.
    if (embedSeen && (options & QSTextInterface::kRemovePlaceholders))
        RemovePlaceholders(text);
    if (embedSeen && (options & QSTextInterface::kNameEmbeds))
        NameEmbeds(text, names);
}

} // namespace

int QSRozavText::GetTextLength() {
    // The class name in front keeps this from calling itself.
    return QSRozavWrapper::GetTextLength();
}

std::u16string QSRozavText::GetText16(const QSRangeSpec& range, int options) {
    const QSGenericRange<int> resolved = mEditing.ResolveInText(range);
    const int start = resolved.start;
    const int end = resolved.end;
    std::u16string text;
    CopyRozavText(GetRozavRef(), start, end, text);
    // kRemoveDeletions is absent from this test because it matters only under change tracking,
    // which leads to TransformText anyway.
    if (!text.empty() && ((options & (kApplyCase | kRemovePlaceholders | kNameEmbeds)) ||
                          mTracking.IsTrackingChanges()))
        TransformText(*this, text, start, end, options);
    return text;
}

std::string QSRozavText::GetText(const QSRangeSpec& range, int options) {
    return ToUtf8String(GetText16(range, options));
}

std::uint16_t QSRozavText::GetCharAtPosition(const QSPositionSpec& position) {
    const int offset = ResolvePosition(position);
    // The end of the text has no unit to read, so it counts as a space.
    if (offset == GetTextLength())
        return u' ';
    // One UTF-16 unit, so a character outside the basic plane yields half of its surrogate pair.
    const std::u16string unit = GetText16(QSRangeSpec(offset, offset + 1), kApplyCase);
    return unit.empty() ? u' ' : unit[0];
}

std::uint16_t QSRozavTextEditing::GetCharBefore(int offset) {
    // Zero means that nothing stands before the offset.
    if (offset < 1)
        return 0;
    const std::u16string unit =
        mText.GetText16(QSRangeSpec(offset - 1, offset), QSRozavText::kRemovePlaceholders);
    return unit.empty() ? 0 : unit[0];
}

QSAttributedString QSRozavTextEditing::GetAttributedString(const QSRangeSpec& range, bool applyCase,
                                                           bool leaveOutBackground) {
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    std::vector<std::pair<int, int>> pieces;
    {
        // Positions are gathered first and the walker is gone before GetFontSpec is asked about
        // the same text.
        QSRozavStyleWalker walker(mText, QSRangeSpec(resolved), true);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun())
            pieces.emplace_back(run.GetPosition(), std::min(run.GetRunEnd(), resolved.end));
    }
    QSAttributeRuns runs;
    for (const auto& [from, to] : pieces) {
        QSFontDesc format = mText.GetFontSpec(QSRangeSpec(from, to));
        if (leaveOutBackground)
            format.SetBackgroundColorValid(false);
        // Runs count from the start of the range: in a range from 10, a run of 12 to 15 becomes 2
        // to 5. Placeholders stay in the text, so embed runs keep their place too.
        runs.push_back({{from - resolved.start, to - resolved.start}, format});
    }
    if (runs.empty())
        runs.push_back(DefaultRun());
    return QSAttributedString(
        mText.GetText(QSRangeSpec(resolved), applyCase ? QSRozavText::kApplyCase : 0), runs);
}

void QSRozavTextEditing::GetWholeAttributedString(QSAttributedString& out) {
    struct Piece {
        int from;
        int to;
        bool embed;
    };
    std::vector<Piece> pieces;
    {
        QSRozavStyleWalker walker(mText, qs::textinterface::range::DOCUMENT, true);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun())
            pieces.push_back({run.GetPosition(), run.GetRunEnd(), run.GetEmbedRef() != nullptr});
    }
    QSAttributeRuns runs;
    int shift = 0;
    for (const Piece& piece : pieces) {
        // Embeds get no run, and their length is taken off everything after them. With text at 0
        // to 4, an embed at 4 to 6 and text at 6 to 10, the last run becomes 4 to 8. This fits the
        // text below as long as each embed run covers just the pair that kRemovePlaceholders cuts.
        if (piece.embed) {
            shift += piece.to - piece.from;
            continue;
        }
        runs.push_back({{piece.from - shift, piece.to - shift},
                        mText.GetFontSpec(QSRangeSpec(piece.from, piece.to))});
    }
    if (runs.empty())
        runs.push_back(DefaultRun());
    out.SetText(
        mText.GetText(qs::textinterface::range::DOCUMENT, QSRozavText::kRemovePlaceholders));
    out.SetRuns(runs);
}

void QSRozavTextEditing::InsertAttributedString(const QSAttributedString& string,
                                                const QSRangeSpec& range, bool replace) {
    // Taken before the insertion, which moves the caret; a range that names the selection would
    // resolve elsewhere afterwards.
    const int start = mText.ResolveRange(range).start;
    // An empty string has no runs to apply: replacing comes down to a deletion, and otherwise
    // nothing happens.
    if (string.IsEmpty()) {
        if (replace)
            mText.DeleteText(range, 0);
        return;
    }
    // Without replace no text is inserted, and the runs are laid over what already stands at the
    // start.
    if (replace)
        mText.InsertText16(ToU16String(string.GetText()), range, false, false);
    // The runs follow the text where it now stands, whatever kind of range named its place.
    const int end = std::min(start + string.GetLength(), mText.GetTextLength());
    for (const QSAttributeRun& run : string.GetRuns())
        mText.SetFontSpec(
            run.mFormat,
            QSRangeSpec(start + run.mRange.start, std::min(start + run.mRange.end, end)), true);
}

void QSRozavTextEditing::SetAttributedString(const QSAttributedString& string) {
    // An empty string therefore clears the document.
    InsertAttributedString(string, qs::textinterface::range::DOCUMENT, true);
}

void QSRozavText::InsertText(const std::string& text, const QSRangeSpec& range, bool keepFont,
                             bool extend) {
    InsertText16(ToU16String(text), range, keepFont, extend);
}

// The caret ends after the insertion whatever the selection was, so the extend flag changes
// nothing here; derived texts may read it.
void QSRozavText::InsertText16(const std::u16string& text, const QSRangeSpec& range, bool keepFont,
                               bool extend) {
    if (mLinkedText) {
        // The linked text gets the range unresolved. The guard closes with this block, so the flag
        // is down again when this text decides below whether to delete.
        const LinkedInsertion linked;
        mLinkedText->InsertText16(text, range, keepFont, extend);
    }
    // When the caller has already suspended drawing, both guards are told not to redraw.
    const bool redraw = !IsDrawingSuspended();
    const QSDrawPrepGuard scope(mDrawPrepMgr, redraw);
    StSuspendTextDrawing suspension(*this, redraw);

    const QSGenericRange<int> resolved = mEditing.ResolveInText(range);
    const QSGenericRange<int> selection = GetSelection();
    // Must be compared now, because the deletion below moves the selection; the answer chooses the
    // invalidation reasons later.
    const bool isSelection = resolved.start == selection.start && resolved.end == selection.end;
    QSFontDesc keptFont;
    int deleted = 0;
    // The font is read before the deletion takes its text away. In a linked insertion the range is
    // kept and nothing is deleted.
    if (!resolved.IsEmpty() && !sLinkedInsertion) {
        if (keepFont)
            keptFont = GetFontSpec(QSRangeSpec(resolved));
        deleted = DeleteText(QSRangeSpec(resolved), 0);
        SetSelectionRange(QSRangeSpec(resolved.end - deleted), false);
    }
    // An empty insertion ends here, after the range has been deleted.
    if (text.empty())
        return;

    const bool tracking = mTracking.IsTrackingChanges();
    // Counts what DeleteText says it removed. For a range of 5 to 9, four units removed put the
    // insertion at 5, and none removed put it at 9, behind the text that stayed.
    const int insertAt = resolved.end - deleted;
    const int length = static_cast<int>(text.size());
    // The undo recording hears of the insertion before the engine makes it: offset, length, then
    // the end code with its default value of 0.
    mChanges.NotifyDocModified(kInsertionOffsetCode, insertAt);
    mChanges.NotifyDocModified(kInsertionLengthCode, length);
    mChanges.NotifyDocModified(kInsertionEndCode);
    // The inserted text takes the style at the caret, so the caret goes to the insertion first.
    if (GetSelection().start != resolved.start)
        SetSelectionRange(QSRangeSpec(resolved.start), false);
    // char16_t and uint16_t are distinct types, so the units are copied rather than passed by a
    // pointer cast.
    const std::basic_string<uint16_t> units(text.begin(), text.end());
    PgEngineInsertText(GetRozavRef(), units.data(), length, insertAt, kPgInsertData, 0,
                       RedrawMode());
    Invalidate(isSelection ? kTextChanged | kSelectionTouched : kTextChanged, false);

    const QSRangeSpec inserted(insertAt, insertAt + length);
    // An empty range had no font to keep, so its insertion stays in the style of the caret.
    if (keepFont && !resolved.IsEmpty())
        SetFontSpec(keptFont, inserted, true);
    if (tracking) {
        QSWriterManager* writers = mChanges.GetChangeTracker()->GetWriterManager();
        const int16_t writer = writers ? writers->GetCurrentWriterIndex() : -1;
        // An index of -1 means there is no current writer, and the addition goes unmarked.
        if (writer != -1) {
            SetFontSpec(QSFontDesc::MakeTrackedAdditionNumber(writer), inserted, false);
            // The style at the caret may carry a deletion mark, and TransformText takes a run with
            // a nonzero mark as deleted, so the new text gets zero.
            SetFontSpec(QSFontDesc::MakeTrackedDeletionNumber(0), inserted, false);
            SetFontSpec(
                QSFontDesc::MakeTrackedAdditionTimestamp(static_cast<int32_t>(QSWallClock())),
                inserted, false);
        }
    }
    SetSelectionRange(QSRangeSpec(insertAt + length), false);
}

template <typename Offset>
void QSRozavTextEditing::InsertOwnRawText(const std::string& text, const Offset& at) {
    // Reports no undo codes, sets no tracking marks and leaves the selection and Invalidate to the
    // caller.
    const bool redraw = !mText.IsDrawingSuspended();
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, redraw);
    const StSuspendTextDrawing suspension(mText, redraw);
    // Decoded straight into the engine's units, with no second copy of them.
    const QSStringUtils::UTF16String units = QSStringUtils::ToUTF16(text);
    // The offset is worked out here, with both guards in place and any linked insertion already
    // done. The length counts UTF-16 units, not the bytes of the string passed in.
    PgEngineInsertText(mText.GetRozavRef(), units.data(), static_cast<int64_t>(units.size()), at(),
                       kPgInsertData, 0, mText.RedrawMode());
}

void QSRozavTextEditing::InsertRawText(const std::string& text, const QSPositionSpec& position) {
    // The linked text resolves the position for itself, so a position that depends on a text's
    // state may differ between the two.
    if (mText.mLinkedText)
        mText.mLinkedText->Editing().InsertRawText(text, position);
    InsertOwnRawText(text, [&] { return mText.ResolvePosition(position); });
}

void QSRozavTextEditing::InsertRawText(const std::string& text, int offset) {
    // Both texts use the same number as it stands, with no check against their lengths.
    if (mText.mLinkedText)
        mText.mLinkedText->Editing().InsertRawText(text, offset);
    InsertOwnRawText(text, [offset] { return offset; });
}

void QSRozavTextEditing::StraightenQuotes(const QSRangeSpec& range) {
    const int start = mText.ResolveRange(range).start;
    // Read with no options, so index i of the copy is offset start + i in the text.
    const std::u16string text = mText.GetText16(range, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit != u'\u2018' && unit != u'\u2019' && unit != u'\u201C' && unit != u'\u201D')
            continue;
        // The replacement works on UTF-8, where a curly quote takes three bytes and a straight one
        // takes one.
        std::string straight = ToUtf8String(std::u16string(1, unit));
        QSStringUtils::StraightenQuotes(straight);
        const int at = start + static_cast<int>(i);
        // Later offsets hold because one unit replaces one unit: with a start of 10, the quote at
        // index 3 is exchanged at 13 to 14. Each quote is an insertion of its own, with its own
        // undo reports and linked copy.
        mText.InsertText(straight, QSRangeSpec(at, at + 1), false, false);
    }
}
