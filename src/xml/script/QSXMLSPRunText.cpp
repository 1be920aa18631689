#include "xml/script/QSXMLSPRunText.h"

#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontMappingMgr.h"
#include "text/textinterface/QSStyleRun.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The paragraphs of an element that may miss its kept format before it is no longer kept.
constexpr int kMissesBeforeForgetting = 8;

// The fields a paragraph's attributes carry, where they are valid in the source.
void Overlay(const QSParagraphDesc& source, QSParagraphDesc& target) {
    if (source.IsAlignmentValid())
        target.SetAlignment(source.GetAlignment());
    if (source.IsSpacingValid())
        target.SetSpacing(source.GetSpacing());
    if (source.IsSpaceBeforeValid())
        target.SetSpaceBefore(source.GetSpaceBefore());
    if (source.IsLeadingValid())
        target.SetLeading(source.GetLeading());
    if (source.IsLeftIndentValid())
        target.SetLeftIndent(source.GetLeftIndent());
    if (source.IsRightIndentValid())
        target.SetRightIndent(source.GetRightIndent());
    if (source.IsFirstIndentValid())
        target.SetFirstIndent(source.GetFirstIndent());
    if (source.IsPageBreakValid())
        target.SetNewPage(source.GetNewPage());
}

// The formats the engine tells apart: everything before its bookkeeping.
bool SameStyle(const style_info& a, const style_info& b) {
    return std::memcmp(&a, &b, kPgStyleCompareBytes) == 0;
}

// A format that names no other record by its place (a small-caps companion, an embedded object).
bool Plain(const style_info& style) {
    return style.embed_object == 0 && style.styles[kPgStyleSmallCaps] == 0;
}

// The name the text keeps a font under when it is given the name.
std::string MappedFontName(const std::string& name) {
    return QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(name);
}

// The formats paragraphs of one element took over from the text before them that are known to
// become what its sheet made of the first: paragraphs follow paragraphs of a few elements.
constexpr size_t kTakenStylesKept = 8;

} // namespace

QSXMLSPRunText::QSXMLSPRunText(QSSPText& text, QSXMLChangeTracking* tracking)
    : mText(text), mRunText(text), mTracking(tracking) {}

void QSXMLSPRunText::ApplyElementFont(const QSGenericRange<int>& range,
                                      const QSFontDesc& runFormat) {
    if (mParagraphElement == nullptr) {
        mText.ApplyDefaultFontSpec(QSRangeSpec(range), false);
        return;
    }
    const QSFontDesc element(mParagraphElement->GetFontSpec());
    if (mPending && !mPendingRunsFormatted) {
        if (!runFormat.IsAnyValid())
            return;
        // The first run with a format of its own: the runs before it, left as they came, take
        // the element's font now, and this run and those after it start from it.
        mPendingRunsFormatted = true;
        if (mPending->mStart < range.start)
            mRunText.ApplyFontSpec(element, QSGenericRange<int>(mPending->mStart, range.start));
    }
    mRunText.ApplyFontSpec(element, range);
}

void QSXMLSPRunText::AppendRun(const std::string& characters, const QSFontDesc& desc) {
    // A run without attributes in a paragraph none of whose runs had any is styled whole with
    // the paragraph.
    if (!mPending || desc.IsFontValid() || (!mPendingRunsFormatted && !desc.IsAnyValid())) {
        QSXMLScriptRunText::AppendRun(characters, desc);
        if (desc.IsFontValid() || !characters.empty())
            mPendingUnnamedBreak.reset();
        return;
    }
    const int start = GetTextLength();
    QSXMLScriptRunText::AppendRun(characters, desc);
    const int end = GetTextLength();
    // An empty run formats the paragraph's break, which comes where it stands.
    mPendingUnnamedBreak.reset();
    if (end == start) {
        mPendingUnnamedBreak = start;
        return;
    }
    if (!mPendingUnnamedRuns.empty() && mPendingUnnamedRuns.back().end == start)
        mPendingUnnamedRuns.back().end = end;
    else
        mPendingUnnamedRuns.emplace_back(start, end);
}

void QSXMLSPRunText::StylePendingParagraph() {
    if (!mPending)
        return;
    const PendingParagraph pending = std::move(*mPending);
    mPending.reset();
    const QSGenericRange<int> paragraph(pending.mStart, mText.GetTextLength());
    if (pending.mElement != nullptr && paragraph.IsEmpty() && paragraph.start > 0) {
        // The empty paragraph a writer left at the end has no characters to carry its element:
        // it takes the element's sheet as the paragraph after the final return, as Return there
        // gives it. (The one paragraph of an empty text keeps the text's own format.)
        mText.ApplyStyleSheetToParagraphs(pending.mElement->GetParagraphSpec().GetStyleSheetID(),
                                          QSRangeSpec(paragraph.start), true);
    } else if (pending.mElement != nullptr && !paragraph.IsEmpty()) {
        if (mPendingRunsFormatted) {
            ApplyElementStyle(paragraph, *pending.mElement);
        } else {
            // Every run is in the element's font, whatever it took over from the text before.
            const QSFontDesc elementFont(pending.mElement->GetFontSpec());
            style_info taken;
            const bool tookOneRun = mText.Formats().GetStyleOfRun(QSRangeSpec(paragraph), taken);
            if (!tookOneRun || !StyleAsKnown(paragraph, *pending.mElement, taken, elementFont))
                StyleWithElementSheet(paragraph, *pending.mElement, elementFont,
                                      tookOneRun ? &taken : nullptr);
        }
    }
    mPendingRunsFormatted = false;
    mPendingUnnamedRuns.clear();
    mPendingUnnamedBreak.reset();
    // A new paragraph inherits the format of the one before it, so the element's whole format
    // comes first, then what the file gave.
    QSParagraphDesc format;
    if (pending.mElement != nullptr) {
        format = QSParagraphDesc(pending.mElement->GetParagraphSpec());
        format.SetStyleSheetIDValid(false);
    }
    Overlay(pending.mFormat, format);
    // No space needs no line height, which may have to be measured.
    if (format.IsSpaceBeforeValid() && format.GetSpaceBefore() != 0)
        format.SetSpaceBefore(format.GetSpaceBefore() *
                              mText.Formats().GetLineHeightAt(pending.mStart));
    mText.SetParagraphSpec(format, QSRangeSpec(paragraph));
}

void QSXMLSPRunText::StyleWithElementSheet(const QSGenericRange<int>& paragraph,
                                           const QSElement& element, const QSFontDesc& elementFont,
                                           const style_info* taken) {
    mText.ApplyStyleSheet(element.GetParagraphSpec().GetStyleSheetID(), QSRangeSpec(paragraph));
    style_info sheeted;
    const bool oneRun = mText.Formats().GetStyleOfRun(QSRangeSpec(paragraph), sheeted);
    if (oneRun && RestyleAsBefore(paragraph, element, sheeted, elementFont, taken))
        return;
    const QSFontDesc current = mText.GetFontSpec(QSRangeSpec(paragraph));
    ElementFont& known = mElementFontsInText[&element];
    bool applied = false;
    if (known.mFont && *known.mFont == current) {
        known.mMatched = true;
    } else {
        applied = mRunText.ApplyFontSpec(elementFont, current, paragraph);
        if (!known.mMatched && known.mMisses++ >= kMissesBeforeForgetting)
            known.mFont.reset();
        else
            known.mFont = mText.GetFontSpec(QSRangeSpec(paragraph));
    }
    if (oneRun)
        KeepRestyle(paragraph, element, sheeted, elementFont, applied, taken);
}

bool QSXMLSPRunText::StyleAsKnown(const QSGenericRange<int>& paragraph, const QSElement& element,
                                  const style_info& taken, const QSFontDesc& elementFont) {
    const auto found = mElementRestyles.find(&element);
    if (found == mElementRestyles.end())
        return false;
    const ElementRestyle& before = found->second;
    if (before.mElementFont != elementFont ||
        std::none_of(before.mTaken.begin(), before.mTaken.end(),
                     [&](const style_info& known) { return SameStyle(known, taken); }))
        return false;
    // The style half of the sheet would only be overwritten by the whole style.
    mText.Formats().SetStyleOfRange(before.mApplied ? before.mStyled : before.mSheeted,
                                    QSRangeSpec(paragraph));
    mText.Formats().ApplyParagraphStyleSheet(element.GetParagraphSpec().GetStyleSheetID(),
                                             QSRangeSpec(paragraph));
    return true;
}

bool QSXMLSPRunText::RestyleAsBefore(const QSGenericRange<int>& paragraph, const QSElement& element,
                                     const style_info& sheeted, const QSFontDesc& elementFont,
                                     const style_info* taken) {
    const auto found = mElementRestyles.find(&element);
    if (found == mElementRestyles.end())
        return false;
    ElementRestyle& before = found->second;
    if (!SameStyle(before.mSheeted, sheeted) || before.mElementFont != elementFont)
        return false;
    if (before.mApplied)
        mText.Formats().SetStyleOfRange(before.mStyled, QSRangeSpec(paragraph));
    if (before.mFollowsTaken && taken != nullptr && Plain(*taken) &&
        before.mTaken.size() < kTakenStylesKept &&
        std::none_of(before.mTaken.begin(), before.mTaken.end(),
                     [&](const style_info& known) { return SameStyle(known, *taken); }))
        before.mTaken.push_back(*taken);
    return true;
}

void QSXMLSPRunText::KeepRestyle(const QSGenericRange<int>& paragraph, const QSElement& element,
                                 const style_info& sheeted, const QSFontDesc& elementFont,
                                 bool applied, const style_info* taken) {
    style_info styled;
    // A format that names other records by their place (a small-caps companion, an embedded
    // object) is not carried over.
    if (!mText.Formats().GetStyleOfRun(QSRangeSpec(paragraph), styled) || !Plain(sheeted) ||
        !Plain(styled)) {
        mElementRestyles.erase(&element);
        return;
    }
    // Where the paragraph's breaks end paragraphs alike in both, the paragraph format finds the
    // same paragraphs whether the sheet's style or the whole style is in place.
    const bool followsTaken =
        ((sheeted.class_bits ^ styled.class_bits) & kPgClassParCharNoEnd) == 0;
    std::vector<style_info> takenStyles;
    if (followsTaken && taken != nullptr && Plain(*taken))
        takenStyles.push_back(*taken);
    ElementRestyle kept{sheeted, elementFont,  styled,
                        applied, followsTaken, std::move(takenStyles)};
    mElementRestyles[&element] = std::move(kept);
}

void QSXMLSPRunText::ApplyElementStyle(const QSGenericRange<int>& paragraph,
                                       const QSElement& element) {
    std::vector<std::pair<QSGenericRange<int>, QSFontDesc>> runs;
    {
        // The walk holds the text's styles until it ends.
        std::unique_ptr<QSStyleWalker> walker =
            mText.NewParStyleWalker(QSRangeSpec(paragraph), true);
        while (std::unique_ptr<QSStyleRun> run = walker->Next()) {
            const QSGenericRange<int> range(std::max(run->GetRange().start, paragraph.start),
                                            std::min(run->GetRange().end, paragraph.end));
            if (!range.IsEmpty())
                runs.emplace_back(range, mText.GetFontSpec(QSRangeSpec(range)));
        }
    }
    mText.ApplyStyleSheet(element.GetParagraphSpec().GetStyleSheetID(), QSRangeSpec(paragraph));
    // The sheet mostly leaves a run's own format as it was: only what it changed is written
    // back, and nothing where it changed nothing. A name is written unless the text already
    // keeps the font under the name it would be given.
    for (auto& [range, desc] : runs) {
        const QSFontDesc current = mText.GetFontSpec(QSRangeSpec(range));
        if (desc.IsFontValid() && current.IsFontValid() &&
            MappedFontName(desc.GetName()) == current.GetName())
            desc.SetFontValid(false);
        mRunText.ApplyFontSpec(desc, current, range);
    }
    // The runs that named no font took the font of the text before them. The break after the
    // last of them keeps its format, as it came with it, unless an empty run gave it its own.
    QSFontDesc elementName;
    elementName.SetName(element.GetFontSpec().GetName());
    const std::string mapped = MappedFontName(elementName.GetName());
    if (mPendingUnnamedBreak && *mPendingUnnamedBreak == paragraph.end - 1)
        mPendingUnnamedRuns.emplace_back(paragraph.end - 1, paragraph.end);
    for (QSGenericRange<int> range : mPendingUnnamedRuns) {
        const QSFontDesc current = mText.GetFontSpec(QSRangeSpec(range));
        if (current.IsFontValid() && current.GetName() == mapped)
            continue;
        if (range.end == paragraph.end - 1 &&
            mText.GetFontSpec(QSRangeSpec(range.end - 1, paragraph.end)).IsFontValid())
            range.end = paragraph.end;
        mRunText.ApplyFontSpec(elementName, range);
    }
}

QSFontSpec QSXMLSPRunText::GetElementFont(int offset) {
    return mText.Elements().GetElementInRange(QSRangeSpec(offset, offset)).GetFontSpec();
}

QSSPParagraphRun* QSXMLSPRunText::GetOrCreateRunAt(int start) {
    QSSPParagraphDataMgr& runs = mText.GetTextData().GetParagraphDataMgr();
    if (QSSPParagraphRun* run = runs.FindRunAt(QSPositionSpec(start)))
        return run;
    QSSPParagraphRun* run = runs.InsertRunAt(QSPositionSpec(start));
    run->SetRange(mText.GetParagraphRange(start));
    return run;
}
