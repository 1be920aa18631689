/*
 * Compares a paged text's header and footer margins with the strips at the top and bottom of the
 * sheet that lie outside the printable rectangle. When either margin is narrower than its strip an
 * alert is raised, and margins are written only after its first button.
 */
#include "printing/QSCheckHeaderFooterMargins.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/documents/QSPrintAreaInfo.h"
#include "core/ui/QSDialogFactory.h"
#include "enginetext/pages/QSMultiPageText.h"

#include <memory>

namespace {
// A two-button alert; its first button answers 0.
constexpr int kTwoButtonAlert = 1;
constexpr int kFixAnswer = 0;

constexpr const char* kOutsideMessage =
    "The Header or Footer margins are set outside the printable area of the page. This will clip "
    "your header/footer text and may affect pagination. Choose the Fix button to increase the "
    "appropriate margins.";
} // namespace

void QSCheckHeaderFooterMargins(QSMultiPageText& text, QSPrintContext& context) {
    QSPrintAreaInfo area;
    // The printable page lies within the paper, both from the paper's top-left corner.
    const QSGenericRect<int> page = area.GetContextPageRect(context);
    const QSGenericRect<int> paper = area.GetContextPaperRect(context);
    // With paper 792 high and a printable page at y 18 and 756 high, the header needs 18 and the
    // footer 792 - (18 + 756) = 18.
    const int minimumHeader = page.y;
    const int minimumFooter = paper.height - (page.y + page.height);

    if (text.GetHeaderMargin() >= minimumHeader && text.GetFooterMargin() >= minimumFooter)
        return;
    const int answer = QSAbstractSingleton<QSDialogFactory>::The().Alert(
        kOutsideMessage, std::string(), kTwoButtonAlert, QSDialogTypeCaution, nullptr, "Fix",
        "Ignore");
    if (answer != kFixAnswer)
        return;
    // The alert also appears when just one margin is short, so each is tested again.
    if (text.GetFooterMargin() < minimumFooter)
        text.SetFooterMargin(minimumFooter);
    if (text.GetHeaderMargin() < minimumHeader)
        text.SetHeaderMargin(minimumHeader);
}
