/*
 * Checks that the chosen margins fit the paper, and writes margins and paper into a text.
 * ApplyMargins is static so that the page layout undo can take the same path as Save. Save does
 * not call LeavesTextHeight, so a window that wants the limit kept asks for it first.
 */
#include "dialogs/pagelayout/QSDocumentMarginsPage.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/documents/QSPrintFactory.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSPrintSpec.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/pages/QSPaper.h"
#include "printing/QSCheckHeaderFooterMargins.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSRangeConstants.h"

#include <cstdint>

bool QSDocumentMarginsPage::LeavesTextHeight() {
    // A paper name missing from the list falls back on the height of the text's present paper.
    // Heights are in inches: 11 gives 792 points, so margins of 360 and 360 leave 72 and pass,
    // while 361 and 360 leave 71 and fail.
    double height = mText.GetPaperHeight();
    const std::string name = GetPaperName();
    for (const QSPaperEntry& paper : QSGetPaperList())
        if (paper.mName == name)
            height = paper.mHeight;
    // Widened before adding, so that two large 32-bit margins cannot overflow.
    const int64_t margins = int64_t(GetTopMargin()) + GetBottomMargin();
    return height * 72 - static_cast<double>(margins) >= kLeastTextHeight;
}

void QSDocumentMarginsPage::ApplyMargins(QSMultiPageText& text, const Margins& margins,
                                         const std::string& paperName) {
    text.SetTopMargin(margins.mTop);
    text.SetBottomMargin(margins.mBottom);
    text.SetHeaderMargin(margins.mHeader);
    text.SetFooterMargin(margins.mFooter);
    text.SetPaperName(paperName);
    // Posted once all margins and the paper are set, so observers that read the text see the new
    // values together.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->PostNotification(QSNotificationNames::kPageSizeChanged, &text);
    text.UpdatePageLayout(text.IsPaginated());
    // Lines laid out under the old margins keep their places until they are laid out again.
    text.RecalcRange(qs::textinterface::range::DOCUMENT);
}

void QSDocumentMarginsPage::Save() {
    ApplyMargins(mText, {GetTopMargin(), GetBottomMargin(), GetHeaderMargin(), GetFooterMargin()},
                 GetPaperName());
    QSPrintFactory* printing = QSAbstractSingleton<QSPrintFactory>::Instance();
    if (printing == nullptr)
        return;
    // Only the missing default printer is absorbed; other exceptions reach the caller, with the
    // margins already applied.
    try {
        QSPrintContext context =
            QSPrintContext::ForPrintSpec(QSPrintSpec(printing->CreatePrintSpec()));
        QSCheckHeaderFooterMargins(mText, context);
    } catch (const QSNoDefaultPrinterException&) {
        // Without a printer there is no printable area to check against.
    }
}
