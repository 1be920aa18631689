/*
 * Reads and writes character formats, paragraph formats and style sheets of one text through its
 * engine record. A setter turns the range into offsets, reads the current format, and writes
 * fields that the description marks valid, paired with a mask or passed through an embed walker;
 * then it posts notifications so that views follow. Calls that derived texts may refine go back
 * through mText rather than straight to the sibling method here. Engine tables are read under
 * locks, so values are copied out before the matching unlock, and changes reported to the undo
 * manager are reported before the engine is touched.
 */
#include "enginetext/text/QSRozavTextFormats.h"

#include "core/documents/QSChangeTracker.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/utility/PgEngineUtility.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSEmbedWalker.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/styles/QSSpaceBeforeUnits.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Change codes of the undo manager's recording: formatting changed, and the two ends of a
// range whose font changes while changes are tracked.
constexpr int kFormatChangedCode = 3;
// These two travel as a pair, with the start and end offsets of the resolved range, ahead of the
// plain format notice.
constexpr int kTrackedFontStartCode = 12;
constexpr int kTrackedFontEndCode = 13;
// The paragraph flag of a paragraph that starts a new page.
constexpr uint16_t kNewPageFlag = 0x0004;
// The flag of a font record whose name was given explicitly.
constexpr uint16_t kFontNameGiven = 0x0004;
constexpr int kUnscaled = 1000;
constexpr int kTextChanged = QSRozavTextInvalidation::kTextChangedReason;
constexpr int kSelectionTouched = QSRozavTextInvalidation::kSelectionTouchedReason;
// Passed to an engine step when a later step over the same text does the layout and drawing.
constexpr int64_t kNoDraw = QSRozavTextDrawing::kNoDraw;

// Where the paragraph attributes that the engine keeps without naming live in its format.
int64_t& Leading(par_info& format) {
    // Returning a reference lets one accessor serve both a format and its mask, for reading as
    // well as writing, so the two can't drift to different slots.
    return format.spacing_values[0];
}
int16_t& OutlineLevel(par_info& format) {
    return format.par_words[0];
}
int16_t& CanHide(par_info& format) {
    return format.par_words[1];
}

// A mask must start with all bits clear, because a field left at zero there is one the engine is
// not asked to write. The bytes are cleared directly, so T has to be a plain record.
template <typename T> T Zeroed() {
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    return record;
}

// Names are mapped before they are compared or stored, so a requested name and the name read back
// from the text can be matched.
std::string MappedFontName(const std::string& name) {
    return QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(name);
}

// Both halves must agree: the character style by its identifier and the paragraph style by the
// identifier's own comparison. SetParagraphSpec skips applying a sheet only then.
bool SameStyleSheet(const QSStyleSheetID& a, const QSStyleSheetID& b) {
    return a.GetStyleID() == b.GetStyleID() && a.HasSameParagraphStyle(b);
}

// The paragraph format of the range without its style sheet, which takes a walk of its own;
// right indents are measured from the area width.
QSParagraphDesc ParagraphFormatOf(mem_reference record, const select_pair& asked, int areaWidth) {
    QSParagraphDesc desc;
    par_info format = Zeroed<par_info>();
    par_info mask = Zeroed<par_info>();
    // The engine fills two records: the format holds values and the mask tells which of them count
    // for the whole range. A value whose mask field is zero is still copied below, but its valid
    // flag is false and callers must not rely on it.
    PgEngineGetParInfo(record, &asked, false, &format, &mask);
    desc.SetFirstIndent(static_cast<int32_t>(format.first_indent));
    desc.SetFirstIndentValid(mask.first_indent != 0);
    desc.SetLeftIndent(static_cast<int32_t>(format.left_indent));
    desc.SetLeftIndentValid(mask.left_indent != 0);
    // The engine stores the distance from the right edge while the description holds a position
    // from the left. With an area 500 wide and a stored indent of 20 the description gets 480;
    // SetParagraphSpec does the reverse subtraction.
    desc.SetRightIndent(areaWidth - static_cast<int32_t>(format.right_indent));
    desc.SetRightIndentValid(mask.right_indent != 0);
    desc.SetSpaceBefore(static_cast<int32_t>(format.space_before));
    desc.SetSpaceBeforeValid(mask.space_before != 0);
    desc.SetLeading(static_cast<int32_t>(Leading(format)));
    desc.SetLeadingValid(Leading(mask) != 0);
    desc.SetSpacing(static_cast<int32_t>(format.spacing));
    desc.SetSpacingValid(mask.spacing != 0);
    desc.SetNewPage((format.par_flags & kNewPageFlag) != 0);
    // Only the new-page bit of the flags is tested, since the other paragraph flags share the same
    // word and say nothing about page breaks.
    desc.SetPageBreakValid((mask.par_flags & kNewPageFlag) != 0);
    desc.SetAlignment(format.justification);
    desc.SetAlignmentValid(mask.justification != 0);
    desc.SetOutlineLevel(OutlineLevel(format));
    desc.SetOutlineLevelValid(OutlineLevel(mask) != 0);
    desc.SetCanHide(CanHide(format) != 0);
    desc.SetCanHideValid(CanHide(mask) != 0);
    return desc;
}

} // namespace

int QSRozavTextFormats::GetAreaWidth() {
    rectangle bounds;
    // The temporary lock lives until the end of this statement, so the page area stays reachable
    // through the record while its bounds are copied out. Keep the call in one expression, or hold
    // a named lock.
    PgEngineGetShapeBounds(PgEngineRecordLock(mText.GetRozavRef())->page_area, &bounds);
    return FromRozavRect(bounds).width;
}

QSFontDesc QSRozavTextFormats::GetFontSpec(const QSRangeSpec& range) {
    QSEmbedWalker walker(mText);
    return FontSpecOf(walker, range);
}

// Works for a walker over the text and for one over a lone style record, as StyleWithFontSpec uses
// it. The walker's getters fill the flags declared here, which then become the valid flags of the
// description, so the flags may be read only after the getters have run.
QSFontDesc QSRozavTextFormats::FontSpecOf(QSEmbedWalker& walker, const QSRangeSpec& range) {
    bool name = false, size = false, text = false, background = false, custom = false;
    bool adornment = false, tag = false, added = false, deleted = false, addedTime = false,
         deletedTime = false;
    const std::string fontName = walker.GetFontName(range, name);
    const int32_t pointSize = walker.GetPointSize(range, size);
    const uint64_t styles = walker.GetStyleBits(range);
    const QSColor textColor = walker.GetTextColor(range, text);
    const QSColor backgroundColor = walker.GetBackgroundColor(range, background);
    // The style word carries values in its low half and the mask of valid bits in its high half;
    // the low 28 bits go into the spec. For 0x0000000300000001 the style is 1 and the mask is 3,
    // so bit 0 is validly on and bit 1 validly off.
    const QSFontSpec spec(
        fontName, pointSize, static_cast<int>(styles & 0x0FFFFFFF), textColor, backgroundColor,
        walker.GetCustomStyle(range, custom), walker.GetAdornmentStyle(range, adornment),
        walker.GetTagNumber(range, tag), walker.GetTrackedAdditionNumber(range, added),
        walker.GetTrackedDeletionNumber(range, deleted),
        static_cast<int>(walker.GetTrackedAdditionTimestamp(range, addedTime)),
        static_cast<int>(walker.GetTrackedDeletionTimestamp(range, deletedTime)));
    QSFontDesc desc(spec);
    desc.SetFontValid(name);
    desc.SetSizeValid(size);
    desc.SetValidStyleMask(styles >> 32);
    desc.SetTextColorValid(text);
    desc.SetBackgroundColorValid(background);
    desc.SetCustomStyleValid(custom);
    desc.SetAdornmentStyleValid(adornment);
    desc.SetTagNumberValid(tag);
    desc.SetTrackedAdditionNumberValid(added);
    desc.SetTrackedDeletionNumberValid(deleted);
    desc.SetTrackedAdditionTimestampValid(addedTime);
    desc.SetTrackedDeletionTimestampValid(deletedTime);
    return desc;
}

// Applies the description to the linked text first, handing it the unresolved range so that it
// resolves it by its own state, and then to this text. It does not invalidate; SetFontSpec adds
// that. Answers whether anything was written here, whatever the linked text did.
bool QSRozavTextFormats::ApplyFontSpec(const QSFontDesc& desc, const QSRangeSpec& range,
                                       bool notify) {
    if (mText.mLinkedText)
        mText.mLinkedText->ApplyFontSpec(desc, range, notify);
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    // The range is fixed once, so the notices, the reading of the current format and the writing
    // all speak of the same characters even if the caller's range is relative to something that
    // moves.
    const QSRangeSpec fixed(resolved);
    if (notify) {
        if (mText.Tracking().IsTrackingChanges()) {
            mText.Changes().NotifyDocModified(kTrackedFontStartCode, resolved.start);
            mText.Changes().NotifyDocModified(kTrackedFontEndCode, resolved.end);
        }
        mText.Changes().NotifyDocModified(kFormatChangedCode);
    }
    const QSFontDesc current = mText.GetFontSpec(fixed);
    // A range that ends inside its first run lies in one run: only what differs is written.
    bool severalRuns = false;
    {
        QSRozavStyleWalker walker(mText, fixed, true);
        const QSRozavStyleRun first = walker.NextRun();
        // With a first run ending at 10, a range of 5 to 10 counts as one run and 5 to 12 as
        // several. Over several runs a value read back can't prove that all characters have it, so
        // the comparisons in WriteFontSpec are bypassed. No valid run counts as one.
        severalRuns = first.IsValid() && resolved.end > first.GetRunEnd();
    }
    QSEmbedWalker walker(mText);
    const bool applied = WriteFontSpec(walker, desc, current, severalRuns,
                                       static_cast<int16_t>(mText.RedrawMode()), fixed);
    if (applied) {
        mText.PostNotification(QSNotificationNames::kFontChanged);
        mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
        if (notify)
            mText.PostNotification(QSNotificationNames::kTextChanged);
    }
    return applied;
}

// The insert style is an index into the style table. An index at or past the table's size means
// there is no typing format, and the caller's record is then left untouched.
bool QSRozavTextFormats::GetTypingStyle(style_info& style) {
    PgEngineRecordLock rec(mText.GetRozavRef());
    if (rec->insert_style >= PgEngineGetMemorySize(rec->style_table))
        return false;
    PgEngineGetRecord(rec->style_table, rec->insert_style, &style);
    return true;
}

void QSRozavTextFormats::SetTypingStyle(const style_info& style) {
    PgEngineSetInsertStyle(mText.GetRozavRef(), &style, nullptr);
}

// Compares table indexes, not the contents of the formats, so two records with equal contents
// count as different. The offset is clamped to the text, and the run's index is copied before the
// style runs are unlocked.
bool QSRozavTextFormats::TypesInStyleAt(int offset) {
    PgEngineRecordLock rec(mText.GetRozavRef());
    const uint16_t index =
        PgEngineStyleRunAt(rec.Get(), std::clamp<int64_t>(offset, 0, rec->text_size), nullptr)
            ->index;
    PgEngineUnlockMemory(rec->style_runs);
    return index == rec->insert_style;
}

// The walker is bound to the local copy, so reading and writing happen on that record and the text
// is not changed. The range and the mode are therefore only placeholders. WriteFontSpec flushes
// its batch before it returns, which is why the copy is complete when it is handed back.
style_info QSRozavTextFormats::StyleWithFontSpec(const style_info& base, const QSFontDesc& desc) {
    style_info style = base;
    QSEmbedWalker walker(mText, style);
    const QSRangeSpec unused(0);
    const QSFontDesc current = FontSpecOf(walker, unused);
    WriteFontSpec(walker, desc, current, false, 0, unused);
    return style;
}

bool QSRozavTextFormats::WriteFontSpec(QSEmbedWalker& walker, const QSFontDesc& desc,
                                       const QSFontDesc& current, bool severalRuns, int16_t mode,
                                       const QSRangeSpec& fixed) {
    bool applied = false;
    // The font name is written on its own, before the batch opens, and the mapped name is compared
    // because that is what the walker stores.
    if (desc.IsFontValid()) {
        const std::string mapped = MappedFontName(desc.GetName());
        if (severalRuns || mapped != current.GetName()) {
            walker.SetFontName(mapped, mode, fixed);
            applied = true;
        }
    }
    // Every other attribute goes in one change of the runs: one pass over them, one redraw.
    walker.BeginChanges();
    if (desc.IsSizeValid()) {
        // The sign of a size is dropped, so -12 and 12 ask for the same size and neither is
        // written over a run already at 12.
        const int32_t size = std::abs(desc.GetSize());
        if (severalRuns || size != current.GetSize()) {
            walker.SetPointSize(size, mode, fixed);
            applied = true;
        }
    }
    // Only bits that the description marks valid take part. With a valid mask of binary 011, a
    // current style of 001 and a wanted style of 101, both sides reduce to 001 and nothing is
    // written; the differing third bit is not asked for.
    if (const uint64_t valid = desc.GetValidStyleMask() & QSFontSpec::kAllStyles; valid != 0) {
        if (severalRuns || (current.GetStyle() & valid) != (desc.GetStyle() & valid)) {
            walker.SetStyleBits(desc.GetStyle(), valid, mode, fixed);
            applied = true;
        }
    }
    if (desc.IsTextColorValid() && (severalRuns || desc.GetTextColor() != current.GetTextColor())) {
        walker.SetTextColor(desc.GetTextColor(), mode, fixed);
        applied = true;
    }
    if (desc.IsBackgroundColorValid() &&
        (severalRuns || desc.GetBackgroundColor() != current.GetBackgroundColor())) {
        walker.SetBackgroundColor(desc.GetBackgroundColor(), mode, fixed);
        applied = true;
    }
    if (desc.IsCustomStyleValid() &&
        (severalRuns || desc.GetCustomStyle() != current.GetCustomStyle())) {
        walker.SetCustomStyle(static_cast<int16_t>(desc.GetCustomStyle()), true, mode, fixed);
        applied = true;
    }
    // From here on the fields are written whenever they are valid, without a comparison, so a true
    // result does not prove that a value changed.
    if (desc.IsAdornmentStyleValid()) {
        walker.SetAdornmentStyle(static_cast<int16_t>(desc.GetAdornmentStyle()), true, mode, fixed);
        applied = true;
    }
    if (desc.IsTagNumberValid()) {
        walker.SetTagNumber(static_cast<int16_t>(desc.GetTagNumber()), true, mode, fixed);
        applied = true;
    }
    if (desc.IsTrackedAdditionNumberValid()) {
        walker.SetTrackedAdditionNumber(static_cast<int16_t>(desc.GetTrackedAdditionNumber()), mode,
                                        fixed);
        applied = true;
    }
    if (desc.IsTrackedDeletionNumberValid()) {
        walker.SetTrackedDeletionNumber(static_cast<int16_t>(desc.GetTrackedDeletionNumber()), mode,
                                        fixed);
        applied = true;
    }
    if (desc.IsTrackedAdditionTimestampValid()) {
        walker.SetTrackedAdditionTimestamp(desc.GetTrackedAdditionTimestamp(), mode, fixed);
        applied = true;
    }
    if (desc.IsTrackedDeletionTimestampValid()) {
        walker.SetTrackedDeletionTimestamp(desc.GetTrackedDeletionTimestamp(), mode, fixed);
        applied = true;
    }
    // Closes the batch opened by BeginChanges and must run even when no setter was called in
    // between. The setters after BeginChanges depend on this call to reach the runs.
    walker.ApplyChanges(mode, fixed);
    return applied;
}

// Adds drawing to ApplyFontSpec. The guard stands first so that it covers both the change and the
// invalidation, and it is told when drawing is suspended. When nothing was written the method
// leaves without invalidating.
void QSRozavTextFormats::SetFontSpec(const QSFontDesc& desc, const QSRangeSpec& range,
                                     bool notify) {
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    const QSGenericRange<int> selection = mText.GetSelection();
    if (!mText.ApplyFontSpec(desc, range, notify))
        return;
    // A format change over exactly the selected range also marks the selection as touched; any
    // other range reports only changed text.
    const bool isSelection = resolved.start == selection.start && resolved.end == selection.end;
    mText.Invalidate(isSelection ? kTextChanged | kSelectionTouched : kTextChanged, false);
}

QSParagraphDesc QSRozavTextFormats::GetParagraphSpec(const QSRangeSpec& range) {
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    QSParagraphDesc desc = ParagraphFormatOf(mText.GetRozavRef(),
                                             select_pair{pair.first, pair.second}, GetAreaWidth());
    // The sheet is asked for through the text, not from the method here, so that a derived text's
    // answer is the one returned.
    desc.SetStyleSheetID(mText.GetStyleSheetId(range));
    return desc;
}

void QSRozavTextFormats::KeepTrailingParagraphFormat() {
    // The bit is added to the attributes already set, so the engine's other settings stay as they
    // are.
    PgEngineSetAttributes(mText.GetRozavRef(),
                          PgEngineGetAttributes(mText.GetRozavRef()) | kPgAttrKeepTrailingPar);
}

void QSRozavTextFormats::SetParagraphSpec(const QSParagraphDesc& desc, const QSRangeSpec& range) {
    if (mText.mLinkedText)
        mText.mLinkedText->SetParagraphSpec(desc, range);
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    // The paragraphs' format before any sheet asked for is applied. Their own sheet is read only
    // when a sheet is asked for: a file's reading asks none, paragraph after paragraph.
    const QSParagraphDesc current = ParagraphFormatOf(mText.GetRozavRef(), asked, GetAreaWidth());
    const int64_t mode = mText.RedrawMode();

    if (desc.IsStyleSheetIDValid() &&
        !SameStyleSheet(desc.GetStyleSheetID(), mText.GetStyleSheetId(range)))
        mText.ApplyStyleSheet(desc.GetStyleSheetID(), range);

    const bool first = desc.IsFirstIndentValid() && !desc.HasSameFirstIndent(current);
    const bool left = desc.IsLeftIndentValid() && !desc.HasSameLeftIndent(current);
    const bool right = desc.IsRightIndentValid() && !desc.HasSameRightIndent(current);
    // One differing indent is enough to write all the valid ones together: if only the left indent
    // differs, an equal but valid first indent goes along in the same engine call. If none differs
    // there is neither an undo notice nor a layout.
    if (first || left || right) {
        mText.Changes().NotifyDocModified(kFormatChangedCode);
        par_info format = Zeroed<par_info>();
        par_info mask = Zeroed<par_info>();
        if (desc.IsFirstIndentValid()) {
            // Value and mask are set side by side. A mask of -1 has all bits on and takes the
            // whole field; a field skipped here keeps a zero mask, and the paragraphs keep what
            // they have.
            format.first_indent = desc.GetFirstIndent();
            mask.first_indent = -1;
        }
        if (desc.IsLeftIndentValid()) {
            format.left_indent = desc.GetLeftIndent();
            mask.left_indent = -1;
        }
        if (desc.IsRightIndentValid()) {
            format.right_indent = GetAreaWidth() - desc.GetRightIndent();
            mask.right_indent = -1;
        }
        PgEngineSetParInfo(mText.GetRozavRef(), &asked, &format, &mask, mode);
    }

    const bool changes = (desc.IsSpaceBeforeValid() && !desc.HasSameSpaceBefore(current)) ||
                         (desc.IsLeadingValid() && !desc.HasSameLeading(current)) ||
                         (desc.IsSpacingValid() && !desc.HasSameSpacing(current)) ||
                         (desc.IsAlignmentValid() && !desc.HasSameAlignment(current)) ||
                         (desc.IsPageBreakValid() && !desc.HasSameNewPage(current));
    if (changes) {
        mText.Changes().NotifyDocModified(kFormatChangedCode);
        par_info format = Zeroed<par_info>();
        par_info mask = Zeroed<par_info>();
        if (desc.IsSpaceBeforeValid()) {
            format.space_before = desc.GetSpaceBefore();
            mask.space_before = -1;
        }
        if (desc.IsLeadingValid()) {
            Leading(format) = desc.GetLeading();
            Leading(mask) = -1;
        }
        if (desc.IsSpacingValid()) {
            format.spacing = desc.GetSpacing();
            mask.spacing = -1;
        }
        if (desc.IsPageBreakValid()) {
            format.par_flags = desc.GetNewPage() ? kNewPageFlag : 0;
            // The mask names just the new-page bit, not -1, because the word holds other flags
            // that would otherwise be cleared in all paragraphs of the range.
            mask.par_flags = kNewPageFlag;
        }
        if (desc.IsAlignmentValid()) {
            format.justification = static_cast<int16_t>(desc.GetAlignment());
            mask.justification = -1;
        }
        if (desc.IsOutlineLevelValid()) {
            OutlineLevel(format) = static_cast<int16_t>(desc.GetOutlineLevel());
            OutlineLevel(mask) = -1;
        }
        if (desc.IsCanHideValid()) {
            CanHide(format) = desc.GetCanHide() ? 1 : 0;
            CanHide(mask) = -1;
        }
        PgEngineSetParInfo(mText.GetRozavRef(), &asked, &format, &mask, mode);
    }
    mText.Invalidate(kTextChanged | kSelectionTouched, false);
    mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
}

// Answers the character style and the paragraph style at the start of the range, and whether one
// character style record covers it. Paragraphs after the first are not looked at. Offsets are
// clamped so that the table lookups stay inside the text.
QSStyleSheetID QSRozavTextFormats::GetStyleSheetId(const QSRangeSpec& range) {
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    const QSGenericRange<int> selection = mText.GetSelection();
    PgEngineRecordLock rec(mText.GetRozavRef());
    const int64_t start = std::clamp<int64_t>(resolved.start, 0, rec->text_size);
    const int64_t end = std::clamp<int64_t>(resolved.end, start, rec->text_size);
    int64_t first = 0;
    const uint16_t index = PgEngineStyleRunAt(rec.Get(), start, &first)->index;
    PgEngineUnlockMemory(rec->style_runs);
    int64_t styleId = -1;
    // A caret that is also the selection answers for what would be typed there, so the style comes
    // from the insert style and not from the neighbouring run. A caret elsewhere takes the style
    // of the run at its offset.
    if (resolved.IsCaret() && selection.IsCaret() && resolved.start == selection.start) {
        style_info insert;
        PgEngineGetRecord(rec->style_table, rec->insert_style, &insert);
        styleId = insert.style_sheet_id;
    } else {
        styleId =
            static_cast<const style_info*>(PgEngineGetRecordPtr(rec->style_table, index, true))
                ->style_sheet_id;
        PgEngineUnlockMemory(rec->style_table);
    }
    const int64_t parId = PgEngineParInfoAt(rec.Get(), start)->style_sheet_id;
    PgEngineUnlockMemory(rec->par_table);

    // One style when every style run of the range uses the same record.
    bool single = true;
    {
        PgEngineLocked<run_record> runs(rec->style_runs);
        // Starts after the run that holds the start and stops at the first run beginning at or
        // after the end. With runs at 0 and 5, a range of 2 to 5 never looks at the second run,
        // while 2 to 6 does. Separate runs sharing one record still count as a single style.
        for (int64_t i = first + 1; i < runs.Count() && runs[i].offset < end; ++i)
            single = single && runs[i].index == index;
    }
    return QSStyleSheetID(static_cast<int>(std::llabs(styleId)),
                          static_cast<int>(std::llabs(parId)), single);
}

bool QSRozavTextFormats::HasParagraphStyle(const QSStyleSheetID& id) {
    // The record is needed only to satisfy the lookup; its contents are dropped and the engine's
    // answer is returned.
    par_info format{};
    return PgEngineGetNamedParInfo(mText.GetRozavRef(), std::abs(id.GetParagraphStyleID()),
                                   &format);
}

void QSRozavTextFormats::GetStyleSheetForFontSpec(const QSFontSpec& font,
                                                  QSParagraphSpec& paragraph, bool redefine) {
    if (mText.mLinkedText)
        mText.mLinkedText->GetStyleSheetForFontSpec(font, paragraph, redefine);
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    QSGraphics graphics = mText.MakeGraphics();
    const int savedScale = graphics.GetScale();
    // The line height is measured without the view's scale, so a stored space before does not
    // depend on the current zoom. The saved scale is put back near the end, and an early return
    // added between would skip that.
    graphics.SetScale(kUnscaled);
    const int lineHeight = graphics.GetFontMetrics(font).GetHeight();
    mem_reference record = mText.GetRozavRef();
    const engine_globals& globals = *PgEngineGetRecordGlobals(record);

    font_record fontRecord = globals.default_font;
    SetFontNameOf(fontRecord, MappedFontName(font.GetName()));
    fontRecord.font_words[0] |= kFontNameGiven;

    style_info style = globals.default_style;
    // The engine's point size keeps the whole points above 16 fraction bits: 12 points become
    // 786432.
    style.point = int64_t(font.GetSize()) << 16;
    // Unpacking the style bits may overwrite the custom style entry, so it is saved here and put
    // back right after.
    const int16_t custom = style.styles[QSStyleEntries::kCustomStyle];
    // The 32-bit style widened with its sign, so that the last entries follow bit 31.
    PgEngineBitsToStyleEntries(uint64_t(int64_t(int32_t(font.GetStyle()))), &style);
    style.styles[QSStyleEntries::kCustomStyle] = custom;
    style.fg_color = ToRozavColor(font.GetTextColor());
    style.bk_color = ToRozavColor(font.GetBackgroundColor());

    par_info format = globals.default_par;
    format.justification = static_cast<int16_t>(paragraph.GetAlignment());
    format.spacing = paragraph.GetSpacing();
    format.left_indent = paragraph.GetLeftIndent();
    format.right_indent = GetAreaWidth() - paragraph.GetRightIndent();
    format.first_indent = paragraph.GetFirstIndent();
    Leading(format) = paragraph.GetLeading();
    // The caller gives space before in lines and the engine keeps it as a height: 2 lines of
    // height 14 become 28.
    format.space_before = int64_t(paragraph.GetSpaceBefore()) * lineHeight;
    format.par_flags = static_cast<uint16_t>((format.par_flags & ~kNewPageFlag) |
                                             (paragraph.GetNewPage() ? kNewPageFlag : 0));

    const QSStyleSheetID id = paragraph.GetStyleSheetID();
    // An empty identifier defines a new character and paragraph style and hands their identifiers
    // back through the paragraph. Otherwise the named paragraph format is changed in place, and
    // the character style only with redefine.
    if (id.IsEmpty()) {
        const int64_t styleId = PgEngineAddNamedStyle(record, &style, &fontRecord);
        const int64_t parId = PgEngineAddNamedParInfo(record, &format);
        paragraph.SetStyleSheetID(
            QSStyleSheetID(static_cast<int>(styleId), static_cast<int>(parId), true));
    } else {
        if (redefine) {
            style_info before;
            // The old style has to be read before the change below, since its line height is the
            // unit in which existing paragraphs counted their space before.
            const bool hadStyle = PgEngineGetNamedStyle(record, id.GetStyleID(), &before);
            PgEngineChangeNamedStyle(record, id.GetStyleID(), &style, &fontRecord, kNoDraw);
            style_info defined;
            if (PgEngineGetNamedStyle(record, id.GetStyleID(), &defined) &&
                defined.ascent + defined.descent > 0) {
                // Once the engine has defined the style, its own ascent and descent replace the
                // height measured above. With 11 and 3, a space of 2 lines becomes 28. If they add
                // up to nothing, the measured value stays.
                format.space_before =
                    int64_t(paragraph.GetSpaceBefore()) * (defined.ascent + defined.descent);
                // Paragraphs that set their own space before count it in the old lines.
                if (hadStyle)
                    QSSpaceBeforeUnits{before.ascent + before.descent,
                                       defined.ascent + defined.descent}
                        .StoreIn(format);
            }
        }
        PgEngineChangeNamedParInfo(record, std::abs(id.GetParagraphStyleID()), &format,
                                   mText.RedrawMode());
    }
    graphics.SetScale(savedScale);
    mText.PostNotification(QSNotificationNames::kParagraphStyleChanged);
    mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
}

bool QSRozavTextFormats::GetStyleOfRun(const QSRangeSpec& range, style_info& style) {
    if (mText.mLinkedText)
        return false;
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    if (pair.first >= pair.second)
        return false;
    PgEngineRecordLock rec(mText.GetRozavRef());
    int64_t at = 0;
    const run_record* run = PgEngineStyleRunAt(rec.Get(), pair.first, &at);
    const uint16_t index = run->index;
    // The run pointer reaches into the locked table, so the following run is read before the
    // unlock, and only after checking that there is one. With runs at 0 and 5, a range of 2 to 5
    // is one run and 2 to 6 is not.
    const bool oneRun =
        at + 1 >= PgEngineGetMemorySize(rec->style_runs) || run[1].offset >= pair.second;
    PgEngineUnlockMemory(rec->style_runs);
    if (!oneRun || index >= PgEngineGetMemorySize(rec->style_table))
        return false;
    PgEngineGetRecord(rec->style_table, index, &style);
    return true;
}

void QSRozavTextFormats::SetStyleOfRange(const style_info& style, const QSRangeSpec& range) {
    if (mText.mLinkedText)
        return;
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    style_info everything;
    // A mask with all bits set makes the engine take the whole record, so nothing of the former
    // format survives in the range. Unlike ApplyFontSpec, this method sends no undo notice of its
    // own.
    std::memset(static_cast<void*>(&everything), 0xFF, sizeof everything);
    PgEngineSetStyleInfoWithFont(mText.GetRozavRef(), &asked, &style, &everything,
                                 mText.RedrawMode());
    mText.PostNotification(QSNotificationNames::kFontChanged);
    mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
}

// The range is converted once and serves both steps, so the character and the paragraph half cover
// the same text. The undo notice must come before the engine changes anything.
void QSRozavTextFormats::ApplyStyleSheet(const QSStyleSheetID& id, const QSRangeSpec& range) {
    mText.Drawing().PrepareDrawing();
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    mText.Changes().NotifyDocModified(kFormatChangedCode);
    // The paragraph step shows the same range: laid out and drawn once, after both steps.
    PgEngineApplyNamedStyle(mText.GetRozavRef(), &asked, std::abs(id.GetStyleID()), kNoDraw);
    ApplyNamedParagraphFormat(id, pair);
}

void QSRozavTextFormats::ApplyParagraphStyleSheet(const QSStyleSheetID& id,
                                                  const QSRangeSpec& range) {
    mText.Drawing().PrepareDrawing();
    ApplyNamedParagraphFormat(id, mText.GetRozavRange(range));
}

// The notice is the only difference from calling FormatParagraphsByName directly, and it goes
// first so that it precedes the change. Callers prepare the drawing beforehand.
void QSRozavTextFormats::ApplyNamedParagraphFormat(const QSStyleSheetID& id,
                                                   const std::pair<int64_t, int64_t>& range) {
    mText.Changes().NotifyDocModified(kFormatChangedCode);
    FormatParagraphsByName(id, range);
}

void QSRozavTextFormats::ApplyNamedParagraphFormatOutsideUndo(const QSStyleSheetID& id,
                                                              const QSRangeSpec& range) {
    mText.Drawing().PrepareDrawing();
    FormatParagraphsByName(id, mText.GetRozavRange(range));
}

// Takes engine offsets already converted by the caller. The sign of the paragraph style identifier
// is dropped, as the other named-style calls here do, and the redraw mode lets this step show the
// result.
void QSRozavTextFormats::FormatParagraphsByName(const QSStyleSheetID& id,
                                                const std::pair<int64_t, int64_t>& range) {
    const select_pair asked{range.first, range.second};
    PgEngineApplyNamedParInfo(mText.GetRozavRef(), &asked, std::abs(id.GetParagraphStyleID()),
                              mText.RedrawMode());
    mText.PostNotification(QSNotificationNames::kParagraphStyleIdChanged);
}
