/*
 * The mOption flag decides, for the page count and for the choice of a page's scenes alike,
 * whether the selection or the whole script prints. DoPrint replaces the context before the pages
 * are drawn, and all positions derive from that context's page rectangle through GetContentArea.
 * The number of pages hangs on GetItemsPerPage, which a subclass may change while it prepares a
 * page, so it is computed afresh on each call and not stored.
 */
#include "printing/scenes/QSScenePrinter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/base/QSDialogType.h"
#include "core/documents/QSDocument.h"
#include "core/ui/QSCommonDialogFactory.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSPrintDialog.h"
#include "printing/QSPrintingStrings.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSFontMetrics.h"
#include "text/graphics/QSPen.h"
#include "text/graphics/StPrintingFlag.h"

#include <algorithm>
#include <exception>
#include <memory>

const QSColor QSScenePrinter::kGreyBackground(49344, 49344, 49344);

namespace {
constexpr double kMarginInches = 0.5;
// About 10 points, at 72 points to the inch.
constexpr double kHeaderFontInches = 0.14;
} // namespace

// The selection goes into a set, so it prints in script order without repeats: 5, 2, 2 becomes 2,
// 5.
QSScenePrinter::QSScenePrinter(const QSPrintSpec& printSpec, const std::string& jobName,
                               QSScript& script, const std::vector<int32_t>& selectedScenes)
    : QSPrintMgr(printSpec, nullptr),
      QSPrintObject(QSPrintContext::ForPrintSpec(printSpec), jobName),
      mSelected(selectedScenes.begin(), selectedScenes.end()), mScript(script) {}

bool QSScenePrinter::RunPrintCommand() {
    // Lives until the function returns, so the flag is still set while a failure is being alerted.
    const StPrintingFlag printing;
    try {
        Print();
        return true;
    } catch (const std::exception& failure) {
        if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
            dialogs->Alert("'" + GetJobName() + "' could not be printed.", failure.what(),
                           QSAlertType::OK, QSDialogTypeStop, nullptr, {}, {});
        return false;
    }
}

// The open documents are searched for one that shows the script's text, and the first match gives
// the title.
std::string QSScenePrinter::GetScriptTitle(QSScript& script) {
    const std::shared_ptr<QSSPText>& text = script.GetSPText();
    if (!text)
        return {};
    for (QSDocument* document : QSDocument::GetDocuments())
        if (document != nullptr && document->ShowsPagedText(*text))
            return document->GetTitle();
    return {};
}

bool QSScenePrinter::RunDialog() {
    QSCommonDialogFactory* dialogs = QSAbstractSingleton<QSCommonDialogFactory>::Instance();
    const std::unique_ptr<QSPrintDialog> dialog =
        dialogs ? dialogs->CreateGenericPrintDialog() : nullptr;
    if (!dialog)
        return false;
    // The dialog starts from the current option, and the choice is taken back only once it is
    // accepted, so cancelling leaves mOption as it was.
    dialog->SetOption(mOption);
    if (!dialog->Run(GetPrintSpec()))
        return false;
    mOption = dialog->GetOption();
    return true;
}

void QSScenePrinter::DoPrint() {
    // Leaving here keeps an empty script or selection from starting a job.
    if (GetPageCount() == 0)
        return;
    // The constructor made its context from the settings as they were then; the dialog has been
    // handed them since, so the context is made anew.
    GetContext() = QSPrintContext::ForPrintSpec(GetPrintSpec());
    if (!PrintJob())
        throw QSException("'" + GetJobName() + "' could not be printed.", 0);
    if (HasOpenedJob())
        GetContext().Finish();
}

int QSScenePrinter::GetPageCount() {
    const int scenes = mOption ? static_cast<int>(mSelected.size()) : mScript.GetSceneCount();
    const int perPage = std::max(1, GetItemsPerPage());
    // Rounds up: 23 scenes at 10 a page make 2 + 1 = 3 pages, 20 make 2, and none make 0.
    return scenes / perPage + (scenes % perPage > 0 ? 1 : 0);
}

std::vector<int32_t> QSScenePrinter::GetScenesOfPage(int page) {
    const int perPage = std::max(1, GetItemsPerPage());
    const int first = page * perPage;
    std::vector<int32_t> scenes;
    if (mOption) {
        int position = 0;
        // A set has no access by index, so the walk counts from its start. Page 1 at 4 a page
        // takes positions 4 to 7.
        for (int32_t scene : mSelected) {
            if (position >= first + perPage)
                break;
            if (position >= first)
                scenes.push_back(scene);
            ++position;
        }
        return scenes;
    }
    // The last page may be short: page 2 of 23 scenes at 10 a page covers the indexes 20 to 22.
    const int end = std::min(first + perPage, mScript.GetSceneCount());
    for (int scene = first; scene < end; ++scene)
        scenes.push_back(scene);
    return scenes;
}

bool QSScenePrinter::PrintPage(int index) {
    QSGraphics graphics = GetGraphics();
    // Must come first, since it can change the items per page, on which both the page's scenes and
    // the end test below depend.
    PreparePage(graphics);
    if (HasGreyBackground())
        graphics.DrawRect(GetItemArea(graphics), QSPen(kGreyBackground, QSPen::kSolid),
                          QSBrush(kGreyBackground, 0));
    DrawHeader(graphics, index);
    int position = 0;
    for (int32_t scene : GetScenesOfPage(index))
        DrawItem(graphics, scene, position++);
    // True marks the last page, with indexes from 0. The comparison also ends the job when a new
    // measurement has lowered the page count below the current index.
    return index >= GetPageCount() - 1;
}

QSGenericRect<int> QSScenePrinter::GetContentArea() {
    QSGenericRect<int> page = QSPrintAreaInfo().GetContextPageRect(GetContext());
    // A negative size moves its sign into the origin.
    if (page.width < 0) {
        // An x of 100 with width -80 becomes x 20 with width 80, the same span. The paper size
        // below relies on this order of edges.
        page.x += page.width;
        page.width = -page.width;
    }
    if (page.height < 0) {
        page.y += page.height;
        page.height = -page.height;
    }
    // Takes the unprintable border to be equal on opposite sides: x 18 and width 576 give a paper
    // width of 612, and margins of 36 then leave 540.
    const int paperWidth = page.width + 2 * page.x;
    const int paperHeight = page.height + 2 * page.y;
    const int margin = QSInchesToPoints(kMarginInches);
    return {margin, margin, paperWidth - 2 * margin, paperHeight - 2 * margin};
}

QSFontSpec QSScenePrinter::GetHeaderFont() {
    return QSFontSpec("Courier Quillstone", QSInchesToPoints(kHeaderFontInches), 0,
                      QSColor::Black(), QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
}

QSGenericRect<int> QSScenePrinter::GetHeaderLine(QSGraphics& graphics) {
    const QSGenericRect<int> content = GetContentArea();
    return {content.x, content.y, content.width,
            graphics.GetFontMetrics(GetHeaderFont()).GetHeight()};
}

QSGenericRect<int> QSScenePrinter::GetItemArea(QSGraphics& graphics) {
    const QSGenericRect<int> content = GetContentArea();
    const int line = GetHeaderLine(graphics).height;
    return {content.x, content.y + line, content.width, content.height - line};
}

void QSScenePrinter::DrawHeader(QSGraphics& graphics, int page) {
    const QSGenericRect<int> line = GetHeaderLine(graphics);
    const QSFontSpec font = GetHeaderFont();
    const int half = line.width / 2;
    graphics.DrawTextInRect(GetJobName(), {line.x, line.y, half, line.height},
                            QSParagraphSpec::kAlignLeft, font, false);
    const std::string number =
        QSStringResourceMgr::GetString(QSPrintingStrings::kScenePageLabel) +
        std::to_string(page + 1);
    // The right half takes the odd point: a width of 541 splits into 270 and 271.
    graphics.DrawTextInRect(number, {line.x + half, line.y, line.width - half, line.height},
                            QSParagraphSpec::kAlignRight, font, false);
}

// A missing text or a card font without a name falls back to the default font.
QSFontSpec QSScenePrinter::GetCardFont() const {
    if (const std::shared_ptr<QSSPText>& text = mScript.GetSPText()) {
        const QSFontSpec& font = text->GetTextData().GetCardFont();
        if (!font.GetName().empty())
            return font;
    }
    return QSFontSpec();
}
