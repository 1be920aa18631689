/*
 * Picks the generator for a report command and gives all generators one way of writing. Text goes
 * in at the end of the output; FinishInsertion then lays the remembered paragraph style and tab
 * stops over exactly the new range and moves the selection to the new end. ApplyStyle, AddTab and
 * ClearTabs act on the selection of the text they are given, and change the remembered state only
 * when that text is the output, not a header or footer. A new style drops the stops remembered
 * before it, so callers apply the style first and add stops afterwards.
 */
#include "reports/generators/QSReportImp.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/ui/QSIncrementalActionRunner.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSCastReport.h"
#include "reports/generators/QSCharacterReport.h"
#include "reports/generators/QSLocationCountReport.h"
#include "reports/generators/QSSceneReport.h"
#include "reports/generators/QSScriptNoteReport.h"
#include "reports/generators/QSScriptReport.h"
#include "reports/generators/QSStatisticsReport.h"
#include "reports/generators/QSTagsReport.h"
#include "reports/prefs/QSReportPrefs.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSCharsetAttributedString.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>

namespace range = qs::textinterface::range;

namespace {

constexpr int kRightTab = 3;

} // namespace

QSReportImp::SavedView::SavedView(QSSPText& source)
    : mSource(source), mSelection(source.ResolveRange(range::SELECTION)),
      mScroll(source.GetScroller().GetScrollPosition()) {}

QSReportImp::SavedView::~SavedView() {
    mSource.Selection().SetSelection(QSRangeSpec(mSelection), false);
    // The scroll position comes after the selection, so that the saved position is the one that
    // stands at the end.
    mSource.GetScroller().SetScrollPosition(mScroll);
}

QSReportImp::QSReportImp(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                         const std::string& documentTitle)
    : mPrefs(prefs), mConverter(QSCharsetDetector::kNoLatin), mOutput(output), mSource(source),
      mDocumentTitle(documentTitle), mSourceDrawing(source, true), mSavedView(source) {
    if (mOutput)
        mOutputDrawing.emplace(*mOutput, true);
}

QSReportImp::~QSReportImp() = default;

std::shared_ptr<QSReportImp> QSReportImp::Create(int command, QSSPText& source,
                                                 QSMultiPageText* output, QSReportPrefs* prefs,
                                                 const std::string& documentTitle) {
    switch (command) {
    case kQSCharacterReportCommand:
        return QSMakeCharacterReport(source, output, prefs, documentTitle);
    case kQSScriptNoteReportCommand:
        return std::make_shared<QSScriptNoteReport>(source, output, prefs, documentTitle);
    case kQSLocationReportCommand:
        return std::make_shared<QSLocationCountReport>(source, output, prefs, documentTitle);
    case kQSCastReportCommand:
        return std::make_shared<QSCastReport>(source, output, prefs, documentTitle);
    case kQSScriptReportCommand:
        return std::make_shared<QSScriptReport>(source, output, prefs, documentTitle);
    case kQSSceneReportCommand:
        return std::make_shared<QSSceneReport>(source, output, prefs, documentTitle);
    case kQSTagsReportCommand:
        return QSMakeTagsReport(source, output, prefs, documentTitle);
    default:
        return QSMakeStatisticsReport(source, output, prefs, documentTitle);
    }
}

// The runner gets this object as its action and calls back into DoTakeAction, where the derived
// reports do their work.
void QSReportImp::Run() {
    QSIncrementalActionRunner runner(nullptr, GetProgressCaption(), this, true);
    runner.Run();
}

// False means that no step is left, so a generator without steps of its own ends at once.
bool QSReportImp::DoTakeAction(int&) {
    return false;
}

std::string QSReportImp::GetReportTitle() const {
    // Only the last dot counts: "Draft.v2.txt" gives "Draft.v2". Without a dot rfind returns npos
    // and substr keeps the whole title.
    const size_t dot = mDocumentTitle.rfind('.');
    return mDocumentTitle.substr(0, dot) + GetTitleSuffix();
}

void QSReportImp::ApplyStyle(QSRozavText& text, const QSReportTextStyle& style) {
    QSFontDesc font(style.GetFontSpec());
    // Marks every attribute of the font as one to write, so that nothing of the font used before
    // shows through.
    font.SetAllValid(true);
    text.SetFontSpec(font, range::SELECTION, true);
    ApplyParagraph(text, style, range::SELECTION);
    if (&text == mOutput) {
        mOutputStyle = style;
        // Stops belong to the style they were added under. Whoever applies a new style to the
        // output has to add its stops again.
        mOutputTabs.clear();
    }
}

void QSReportImp::ApplyParagraph(QSRozavText& text, const QSReportTextStyle& style,
                                 const QSRangeSpec& where) {
    // The hanging indent moves the lines after the first in and the first back out; the
    // paragraph's format and both indents are written at once.
    QSParagraphDesc paragraph = style.GetParagraphSpec();
    // With a left indent of 36 and a hanging indent of 18 the paragraph gets a left indent of 54
    // and a first-line indent of -18: the first line starts at 36, the others at 54.
    const int hanging = style.GetHangingIndent();
    paragraph.SetLeftIndent(paragraph.GetLeftIndent() + hanging);
    paragraph.SetFirstIndent(-hanging);
    text.SetParagraphSpec(paragraph, where);
}

void QSReportImp::AddRightTab(QSRozavText& text, int position) {
    AddTab(text, QSTabstop(position, kRightTab, false));
}

void QSReportImp::AddTab(QSRozavText& text, const QSTabstop& tab) {
    text.Formats().SetTabStop(tab, range::SELECTION);
    if (&text == mOutput)
        mOutputTabs.push_back(tab);
}

void QSReportImp::ClearTabs(QSRozavText& text) {
    for (QSTabstop tab : text.Formats().GetTabStops(range::SELECTION)) {
        // Setting a stop again with kind 0 at the same position is how a stop is removed.
        tab.SetKind(0);
        text.Formats().SetTabStop(tab, range::SELECTION);
    }
    if (&text == mOutput) {
        mOutputTabs.clear();
        // Stays set through later styles, until ForgetOutputStyle, so FinishInsertion keeps
        // removing inherited stops that were not asked for.
        mTabsCleared = true;
    }
}

int QSReportImp::ParagraphEnd(int position) const {
    const int end = mSource
                        .ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph,
                                                           QSRangeSpec(position, position)))
                        .end;
    // At least one past the position, so a loop that walks by paragraphs moves on even when the
    // resolved range ends where it began: 12 gives 13. At the text length the result is that
    // length again, so such a loop has to stop there itself.
    return std::min(std::max(end, position + 1), mSource.GetTextLength());
}

QSReportElement QSReportImp::GetElement(int id) const {
    return mPrefs ? mPrefs->GetElementPrefs().GetElement(id) : QSReportElement();
}

// The output's selection stays at its end, where the styles apply to what comes next.
void QSReportImp::InsertText(const std::string& text) {
    if (!mOutput)
        return;
    // Taken before the insertion, as the start of the range that FinishInsertion formats.
    const int start = mOutput->GetTextLength();
    mOutput->InsertText(text, range::END_OF_DOCUMENT, false, false);
    FinishInsertion(start);
}

void QSReportImp::InsertStyledText(const std::string& text) {
    if (!mOutput)
        return;
    const int start = mOutput->GetTextLength();
    mOutput->Editing().InsertAttributedString(MakeStyledText(text), range::END_OF_DOCUMENT, true);
    FinishInsertion(start);
}

void QSReportImp::FinishInsertion(int start) {
    const int end = mOutput->GetTextLength();
    // Without a remembered style, or when nothing was added, the text keeps the format it got and
    // only the selection moves.
    if (mOutputStyle && end > start) {
        const QSRangeSpec inserted(start, end);
        ApplyParagraph(*mOutput, *mOutputStyle, inserted);
        // New paragraphs take the stops of the one before; once cleared, only the stops asked
        // for since reach them.
        if (mTabsCleared)
            for (QSTabstop tab : mOutput->Formats().GetTabStops(QSRangeSpec(start, start)))
                if (std::none_of(mOutputTabs.begin(), mOutputTabs.end(),
                                 [&](const QSTabstop& kept) {
                                     // Compared by position alone. If the paragraph before has
                                     // stops at 100 and 400 and only 400 was added since, 100 is
                                     // removed here and 400 is set by the loop below.
                                     return kept.GetPosition() == tab.GetPosition();
                                 })) {
                    tab.SetKind(0);
                    mOutput->Formats().SetTabStop(tab, inserted);
                }
        for (const QSTabstop& tab : mOutputTabs)
            mOutput->Formats().SetTabStop(tab, inserted);
    }
    mOutput->Selection().SetSelection(QSRangeSpec(end, end), false);
}

QSAttributedString QSReportImp::MakeStyledText(const std::string& text) {
    return QSMakeAttributedString(mConverter.Detect(text));
}

void QSReportImp::WriteTitle() {
    if (!mOutput)
        return;
    QSReportTextStyle style;
    style = GetElement(1);
    ApplyStyle(*mOutput, style);
    InsertStyledText(GetReportTitle());
    // The first return ends the title's paragraph, the second makes the empty line.
    InsertText("\r\r");
}

void QSReportImp::ForgetOutputStyle() {
    // An empty style switches off all formatting in FinishInsertion, the stops included.
    mOutputStyle.reset();
    mOutputTabs.clear();
    mTabsCleared = false;
}

void QSReportImp::WritePageHeaderAndFooter() {
    if (!mOutput)
        return;
    QSHeaderMgr& headers = mOutput->GetHeaderMgr();
    headers.SetDrawHeader(true);
    headers.SetDrawFooter(true);
    headers.SetHeaderOnFirstPage(false);
    headers.SetDrawFooterOnFirstPage(true);

    const QSReportTextStyle headerStyle(GetElement(8));
    QSRozavText& header = headers.GetOrMakeHeaderText();
    // Starts from an empty header, so that text already in it does not end up beside the new
    // title.
    header.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(header, headerStyle);
    header.Editing().InsertAttributedString(MakeStyledText(GetReportTitle()), range::SELECTION,
                                            true);
    // One point inside the right indent: an indent of 504 puts the stop at 503. The tab inserted
    // next moves the page number there, flush right.
    AddRightTab(header, headerStyle.GetParagraphSpec().GetRightIndent() - 1);
    header.InsertText("\t", range::SELECTION, false, false);
    header.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel));

    QSRozavText& footer = headers.GetOrMakeFooterText();
    footer.Editing().RemoveText(range::DOCUMENT);
    ApplyStyle(footer, QSReportTextStyle(GetElement(9)));
    footer.Embedded().InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kDateLabel));
}
