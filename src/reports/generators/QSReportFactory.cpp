#include "reports/generators/QSReportFactory.h"

#include "core/base/QSScopedAction.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/ui/QSWindow.h"
#include "document/QSRozavDocument.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSReportImp.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"
#include "views/panes/QSTextDisplay.h"

#include <optional>

namespace {

// The output text of a report document: its paged main text.
QSMultiPageText* OutputTextOf(QSDocument* document) {
    auto* rozav = dynamic_cast<QSRozavDocument*>(document);
    if (rozav == nullptr || !rozav->GetRozavText())
        return nullptr;
    return rozav->GetRozavText()->AsMultiPageText();
}

QSWindow* WindowOf(const QSDocument& document) {
    QSPlatformDocument* platform = document.GetPlatformDocument();
    return platform != nullptr ? platform->GetWindow() : nullptr;
}

// The document's title without its last extension.
std::string NameWithoutExtension(const std::string& title) {
    return title.substr(0, title.rfind('.'));
}

} // namespace

QSReportFactory::ReportDocument QSReportFactory::NewReportDocument(int command,
                                                                   QSReportPrefs* prefs) {
    // Only the text format makes a text; any other stored format is the script format, as the
    // report reads it.
    const auto* script = dynamic_cast<QSScriptReportPrefs*>(prefs);
    const bool scriptForm = command == kQSScriptReportCommand &&
                            (script == nullptr || script->GetReportFormat() != 1);
    if (scriptForm || command == kQSTagsReportCommand)
        return NewScriptDocument();
    return NewTextDocument();
}

void QSReportFactory::GenerateReport(QSSPDocument& source, int command, QSReportPrefs* prefs) {
    QSSPText* sourceText = source.GetSPText();
    if (sourceText == nullptr)
        return;
    const ReportDocument report = NewReportDocument(command, prefs);
    QSMultiPageText* output = OutputTextOf(report.mDocument);
    if (output == nullptr)
        return;
    output->SetBackgroundColor(output->GetBackgroundColor());
    output->SetForegroundColor(output->GetForegroundColor());
    // The report opens exactly over the script.
    QSWindow* sourceWindow = WindowOf(source);
    QSWindow* reportWindow = WindowOf(*report.mDocument);
    if (sourceWindow != nullptr && reportWindow != nullptr)
        reportWindow->SetFrame(sourceWindow->GetFrame());

    const std::string title = source.GetTitle();
    // Reading the script leaves it as it was, even where a report has to rearrange it for a
    // while (its dual dialogues).
    const bool sourceWasModified = source.IsModified();
    const QSScopedAction keepUnmodified([&source, sourceWasModified] {
        if (!sourceWasModified && source.IsModified())
            source.SetModified(false);
    });
    std::string reportName;
    {
        StSuspendTextDrawing sourceDrawing(*sourceText, false);
        std::optional<QSTextDisplayBusyScope> busy;
        if (report.mDisplay != nullptr)
            busy.emplace(*report.mDisplay);
        const std::shared_ptr<QSReportImp> generator =
            QSReportImp::Create(command, *sourceText, output, prefs, title);
        QSNotificationCenter& center = QSNotificationCenter::The();
        center.PostNotification(QSNotificationNames::kDocumentIsBeingOpened, nullptr);
        // Whoever heard the opening hears its end, also when the report fails.
        const QSScopedAction finished([&center] {
            center.PostNotification(QSNotificationNames::kDocumentFinishedOpening, nullptr);
        });
        generator->Run();
        reportName = generator->GetReportName();
    }
    if (QSPlatformDocument* platform = report.mDocument->GetPlatformDocument())
        platform->SetTitle(NameWithoutExtension(title) + " - " + reportName);
    // A new report asks nothing when it closes; it can be made again.
    report.mDocument->SetModified(false);
    if (report.mDisplay != nullptr) {
        report.mDisplay->SetSelection(qs::textinterface::range::START_OF_DOCUMENT, false);
        report.mDisplay->DidScroll();
    }
}
