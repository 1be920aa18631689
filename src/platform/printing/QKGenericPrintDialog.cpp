/*
 * Takes the choices of a print record through Qt's print dialog and back. RunPrintPanel makes a
 * QPrinter from the record, PresetPanel sets the page limits, the panel changes the printer, and
 * CopyBack reads the printer into the record. The printer is thus the state that all steps share,
 * and a cancelled panel leaves its choices there, to be dropped with it. Subclasses join in
 * through PrepareSpec, SetupPanel, CheckPanel and FinishSpec, which run in that order.
 */
#include "platform/printing/QKGenericPrintDialog.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/files/QSFileSpec.h"
#include "core/ui/QSDialogFactory.h"
#include "platform/printing/QKPrintContext.h"
#include "platform/printing/QKPrintSpec.h"
#include "text/qt/QKStringBridge.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

constexpr int kStandardAlert = 0;

// Qt's print dialog, which stays open while the choices cannot be printed.
class CheckedPrintDialog : public QPrintDialog {
public:
    CheckedPrintDialog(QPrinter* printer, QWidget* parent, std::function<std::string()> check)
        : QPrintDialog(printer, parent), mCheck(std::move(check)) {}

    // Options >> grows the panel downward from where it opened; it moves up as far as its
    // screen needs, so that the options and the buttons stay in reach, but never above the
    // screen's top.
    void resizeEvent(QResizeEvent* event) override {
        QPrintDialog::resizeEvent(event);
        // Qt also sends resize events before the panel shows, when its place on the screen is not
        // settled.
        if (isVisible())
            KeepOnScreen();
    }

    // Qt calls this when the user confirms. Leaving without the base call keeps the panel open
    // with its choices.
    void accept() override {
        const std::string reason = mCheck();
        if (reason.empty()) {
            QPrintDialog::accept();
            return;
        }
        if (QSDialogFactory* alerts = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType standard(std::make_unique<QSDialogTypeImp>(kStandardAlert));
            alerts->Alert("The pages to print cannot be read.", reason, 0, standard, nullptr,
                          std::string(), std::string());
        }
    }

private:
    void KeepOnScreen() {
        const QScreen* screen = this->screen();
        if (screen == nullptr)
            return;
        const QRect area = screen->availableGeometry();
        const QRect frame = frameGeometry();
        // QRect's bottom is the last row inside, hence the 1. On a screen with rows 0 to 1079, a
        // frame 700 high at 500 moves up to 380; one 1200 high would need -120 and stops at 0.
        const int top =
            std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
        if (top != frame.top())
            move(frame.left(), top);
    }

    std::function<std::string()> mCheck;
};

void PresetPanel(QPrinter& printer, QPrintDialog& panel, const LPrintSpec& record) {
    panel.setOption(QAbstractPrintDialog::PrintToFile, true);
    panel.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (!record.mPrintSettings)
        return;
    const LPrintSpec::PrintSettings& settings = *record.mPrintSettings;
    const int minimum = static_cast<int>(std::max<uint32_t>(settings.mMinPage, 1));
    // CopyBack stores UINT32_MAX for an unknown last page; it is cut here to fit Qt's int.
    const int maximum = static_cast<int>(std::min<uint32_t>(settings.mMaxPage, INT32_MAX));
    // Settings that do not know the document's pages leave the panel's own limits.
    if (maximum <= minimum)
        return;
    panel.setMinMax(minimum, maximum);
    const int first = static_cast<int>(settings.mFirstPage);
    const int last = static_cast<int>(settings.mLastPage);
    // A range is preset only when it leaves pages out: of pages 1 to 10, 3 to 5 selects the range,
    // while 1 to 10 leaves the panel on all pages. A last page of 0 does not count as a limit.
    if (first > minimum || (last > 0 && last < maximum)) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(std::clamp(first, minimum, maximum), std::clamp(last, minimum, maximum));
    }
}

// What the user chose, into the record.
void CopyBack(const QPrinter& printer, LPrintSpec& record) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    // A PDF format without a file name counts as a printer. Each branch clears the other
    // destination, so the record never names both.
    if (toFile && !printer.outputFileName().isEmpty()) {
        record.mDestinationFile = QSFileSpec(QKToStdString(printer.outputFileName()));
        record.mPrinterName.reset();
    } else {
        record.mPrinterName = QKToStdString(printer.printerName());
        record.mDestinationFile.reset();
    }

    LPrintSpec::PrintSettings settings =
        record.mPrintSettings.value_or(LPrintSpec::PrintSettings{});
    // Qt answers 0 for a first page that was not set. With the default limits 1 to 1, choosing
    // page 1 alone would look like the whole document, so the upper limit is opened first.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // Without the document's last page, a range chosen never stands for all pages.
        if (settings.mMaxPage <= settings.mMinPage)
            settings.mMaxPage = UINT32_MAX;
        settings.mFirstPage = static_cast<uint32_t>(printer.fromPage());
        // A last page below the first is raised to it: 5 and 0 give 5 to 5.
        settings.mLastPage = static_cast<uint32_t>(std::max(printer.toPage(), printer.fromPage()));
    } else {
        settings.mFirstPage = settings.mMinPage;
        settings.mLastPage = settings.mMaxPage;
    }
    settings.mCopies = static_cast<uint32_t>(std::max(printer.copyCount(), 1));
    record.mPrintSettings = settings;

    const QPageLayout layout = printer.pageLayout();
    // The record keeps the portrait sheet; its margins stay when the size does not change.
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    if (size.width() > 0 && size.height() > 0) {
        LPrintSpec::Paper paper = record.mPaper.value_or(LPrintSpec::Paper{});
        // Margins belong to one sheet size, so a new size starts with zero margins. The comparison
        // is exact: a fraction of a point counts as a new size.
        if (paper.mWidth != size.width() || paper.mHeight != size.height()) {
            paper = LPrintSpec::Paper{};
            paper.mWidth = size.width();
            paper.mHeight = size.height();
        }
        record.mPaper = paper;
    }
    record.mLandscape = layout.orientation() == QPageLayout::Landscape;
}

} // namespace

QKGenericPrintDialog::QKGenericPrintDialog(PanelRunner runner) : mRunner(std::move(runner)) {
    // With an empty runner replaced here, RunPrintPanel can call it without a check.
    if (!mRunner)
        mRunner = [](QPrintDialog& panel) { return panel.exec(); };
}

void QKGenericPrintDialog::SetupPanel(QPrintDialog&) {}

bool QKGenericPrintDialog::RunPrintPanel(const QSPrintSpec& spec, bool) {
    auto* platformSpec = dynamic_cast<QKPrintSpec*>(spec.GetImp());
    // Neither PrepareSpec nor FinishSpec runs on this way out.
    if (platformSpec == nullptr)
        return false;
    // Comes before the record is read, so that what a subclass changes in it reaches the printer
    // and the panel.
    PrepareSpec(spec);
    LPrintSpec& record = *platformSpec->GetRecord();
    // The panel holds a plain pointer to the printer, which is declared first so that it is
    // destroyed last.
    const std::unique_ptr<QPrinter> printer = QKPrintContext::CreatePrinter(record);
    if (!record.mJobName.empty())
        printer->setDocName(QKToQString(record.mJobName));
    CheckedPrintDialog panel(printer.get(), QApplication::activeWindow(),
                             [this] { return CheckPanel(); });
    PresetPanel(*printer, panel, record);
    // Runs after the presets, so a subclass can override them.
    SetupPanel(panel);
    const bool confirmed = mRunner(panel) == QDialog::Accepted;
    // Must come before FinishSpec, which can then find the user's choices in the record.
    if (confirmed)
        CopyBack(*printer, record);
    FinishSpec(spec, confirmed);
    return confirmed;
}
