/*
 * Holds what the reports share: the choice of report by command, the run through the incremental
 * runner, and the writing of title, header and footer. Body text is appended at the end of the
 * output, while styles apply to the selection. The output and the preferences may both be null;
 * writing is then skipped, or default elements are used.
 */
#include "reports/QSReportImp.h"

#include "core/commands/QSCommandNumbers.h"
#include "core/events/QSIncrementalActionRunner.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/QSCharacterReport.h"
#include "reports/QSStatisticsReport.h"
#include "reports/QSTagsReport.h"
#include "reports/prefs/QSReportPrefs.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSCharsetAttributedString.h"
#include "text/formats/QSFontDesc.h"
#include "text/formats/QSTabstop.h"
#include "text/ranges/QSRangeConstants.h"

namespace range = qs::textinterface::range;

namespace {

constexpr int kRightTab = 3;

} // namespace

// The selection is resolved to a fixed range now, because the symbolic one would follow whatever
// is selected later.
QSReportImp::SavedView::SavedView(QSSPText& source)
    : mSource(source), mSelection(source.ResolveRange(range::SELECTION)),
      mScroll(source.GetScrollPosition()) {}

QSReportImp::SavedView::~SavedView() {
    mSource.SetSelection(QSRangeSpec(mSelection), false);
    // Set after the selection, so the saved scroll position has the last word.
    mSource.SetScrollPosition(mScroll);
}

QSReportImp::QSReportImp(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                         const std::string& documentTitle)
    : mPrefs(prefs), mConverter(QSCharsetDetector::kNoLatin), mOutput(output), mSource(source),
      mDocumentTitle(documentTitle), mSourceDrawing(source, true), mSavedView(source) {
    // The drawing object is built on a reference, so it exists only when there is an output.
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
    case kQSTagsReportCommand:
        return QSMakeTagsReport(source, output, prefs, documentTitle);
    // Any other command number ends up here, so a further kind of report needs its own case above.
    default:
        return QSMakeStatisticsReport(source, output, prefs, documentTitle);
    }
}

void QSReportImp::Run() {
    QSIncrementalActionRunner runner(nullptr, GetProgressCaption(), this, true);
    runner.Run();
}

bool QSReportImp::DoTakeAction(int&) {
    return false;
}

std::string QSReportImp::GetReportTitle() const {
    // Only the last extension goes: "Act.One.txt" becomes "Act.One". Without a dot, rfind gives
    // npos and substr keeps the whole title.
    const size_t dot = mDocumentTitle.rfind('.');
    return mDocumentTitle.substr(0, dot) + GetTitleSuffix();
}

void QSReportImp::ApplyStyle(QSRozavText& text, const QSReportTextStyle& style) {
    QSFontDesc font(style.GetFontSpec());
    font.SetAllValid(true);
    text.SetFontSpec(font, range::SELECTION, true);
    const QSParagraphDesc paragraph = style.GetParagraphSpec();
    text.SetParagraphSpec(paragraph, range::SELECTION);
    const int hanging = style.GetHangingIndent();
    // These two indents must follow the full paragraph format, which would otherwise overwrite
    // them. With a left indent of 36 and a hanging indent of 18, the left indent becomes 54 and
    // the first line's -18, so the first line starts at 36 and the others at 54.
    text.SetParagraphSpec(QSParagraphDesc::MakeLeftIndent(paragraph.GetLeftIndent() + hanging),
                          range::SELECTION);
    text.SetParagraphSpec(QSParagraphDesc::MakeFirstIndent(-hanging), range::SELECTION);
}

QSReportElement QSReportImp::GetElement(int id) const {
    return mPrefs ? mPrefs->GetElementPrefs().GetElement(id) : QSReportElement();
}

void QSReportImp::InsertText(const std::string& text) {
    if (mOutput)
        mOutput->InsertText(text, range::END_OF_DOCUMENT, false, false);
}

void QSReportImp::InsertStyledText(const std::string& text) {
    if (mOutput)
        mOutput->InsertAttributedString(MakeStyledText(text), range::END_OF_DOCUMENT, true);
}

QSAttributedString QSReportImp::MakeStyledText(const std::string& text) {
    return QSMakeAttributedString(mConverter.Detect(text));
}

void QSReportImp::WriteTitle() {
    if (!mOutput)
        return;
    QSReportTextStyle style;
    style = GetElement(1);
    // This formats the output's selection, whereas the inserts below write at the document's end;
    // a selection elsewhere would take the style there.
    ApplyStyle(*mOutput, style);
    InsertStyledText(GetReportTitle());
    InsertText("\r\r");
}

void QSReportImp::WritePageHeaderAndFooter() {
    if (!mOutput)
        return;
    QSHeaderMgr& headers = mOutput->GetHeaderMgr();
    headers.SetDrawHeader(true);
    headers.SetDrawFooter(true);
    // The first page has the footer only; WriteTitle puts the header's title text into the body.
    headers.SetHeaderOnFirstPage(false);
    headers.SetDrawFooterOnFirstPage(true);

    const QSReportTextStyle headerStyle(GetElement(8));
    QSRozavText& header = headers.GetOrMakeHeaderText();
    // The header may already exist, so its old content is removed first; otherwise a second call
    // would add to it.
    header.RemoveText(range::DOCUMENT);
    ApplyStyle(header, headerStyle);
    header.InsertAttributedString(MakeStyledText(GetReportTitle()), range::SELECTION, true);
    // The stop lies one unit inside the right indent, 539 for 540. Title, tab and page number all
    // go in at the selection, so the order of these calls is their order in the line.
    header.SetTabStop(QSTabstop(headerStyle.GetParagraphSpec().GetRightIndent() - 1, kRightTab,
                                false),
                      range::SELECTION);
    header.InsertText("\t", range::SELECTION, false, false);
    header.InsertEmbeddedRefAtSelection(
        QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel));

    QSRozavText& footer = headers.GetOrMakeFooterText();
    footer.RemoveText(range::DOCUMENT);
    ApplyStyle(footer, QSReportTextStyle(GetElement(9)));
    footer.InsertEmbeddedRefAtSelection(QSEmbeddedHeaderObject(QSHeaderDisplayObject::kDateLabel));
}
