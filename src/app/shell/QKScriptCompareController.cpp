/*
 * Compares the current script with one read from a chosen file and puts the differences in a new
 * untitled document. ChooseAndCompare gets the other script and passes both to CompareDocuments,
 * which builds the result with its window, fills its text through the comparison, and only then
 * gives it to the document controller. Until that point the result belongs to a local pointer, so
 * an unfinished comparison discards it by returning. The other script is needed only while the
 * comparison runs and goes when ChooseAndCompare returns.
 */
#include "app/shell/QKScriptCompareController.h"

#include "app/shell/QKDocumentController.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/files/QSFile.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "core/ui/QSWindow.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "formats/compare/QSCompareDocument.h"
#include "script/text/QSSPText.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/wrappers/QSSPWindow.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

std::string Text(const char* table, int index) {
    return QSStringResourceMgr::GetString(QSStringResourceID(table, index));
}

constexpr const char* kPanelTable = "Quillstone";
constexpr int kPanelPrompt = 527;
constexpr int kPanelMessageBefore = 528;
constexpr int kPanelMessageAfter = 529;
constexpr int kPanelTitle = 530;
constexpr int kNotComparable = 369;
constexpr int kOneButtonAlert = 0;

} // namespace

QKScriptCompareController::QKScriptCompareController(QKSPDocument& document)
    : QSScriptCompareController(document.GetSPDocument()), mPlatformDocument(document) {}

// The new document is given the address of a member, so it should not outlive this controller.
std::unique_ptr<QSSPDocument> QKScriptCompareController::CreateDocument() {
    return std::make_unique<QSSPDocument>(&mBridge);
}

void QKScriptCompareController::ChooseAndCompare() {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return;
    // The title is put in quotes between two strings without added spaces, so any spacing around
    // the quotes has to come from the strings themselves.
    const std::string message = Text(kPanelTable, kPanelMessageBefore) + "\"" +
                                GetDocument().GetTitle() + "\"" +
                                Text(kPanelTable, kPanelMessageAfter);
    const std::vector<std::string> chosen = factory->RunMessageOpenPanel(
        {"qsx"}, Text(kPanelTable, kPanelTitle), Text(kPanelTable, kPanelPrompt), message, false,
        mPlatformDocument.GetWindow());
    // Both an empty list and an empty first path count as a cancelled panel.
    if (chosen.empty() || chosen.front().empty())
        return;
    // Let the panel leave the screen before the long work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    // Owns the script that was read until the end of this function, past the comparison that uses
    // a bare pointer to it.
    std::unique_ptr<QSSPDocument> other;
    try {
        // The first matching handler wins, so the order of the two matters: a QSAssert goes on to
        // the caller, while other QSExceptions are alerted as a file that cannot be compared.
        other = OpenScript(QSFile(QSFileSpec(chosen.front())));
    } catch (const QSAssert&) {
        throw;
    } catch (const QSException& failure) {
        AlertNotComparable(failure.GetMessage());
        return;
    }
    CompareDocuments(&GetDocument(), other.get());
}

QKRozavDocument* QKScriptCompareController::CompareDocuments(QSSPDocument* current,
                                                             QSSPDocument* other) {
    // A missing script on either side gives the alert with an empty reason.
    if (current == nullptr || other == nullptr) {
        AlertNotComparable("");
        return nullptr;
    }
    auto result = std::make_unique<QKSPDocument>();
    // The window has to exist before the steps below, which set its frame and later its split view
    // state.
    result->MakeWindowControllers();
    // Windows here show a file's name without its extension: the name is cut from the file's
    // own name, so that a title with dots keeps them.
    const std::string name =
        MakeResultName(mPlatformDocument.HasFile() ? mPlatformDocument.GetFileSpec().GetName()
                                                   : current->GetTitle());
    result->SetUntitledName(name);
    result->SetTitle(name);
    QSWindow* window = result->GetWindow();
    // The result takes the current window's place and size; without a current window it keeps the
    // frame it was made with.
    if (QSWindow* currentWindow = mPlatformDocument.GetWindow())
        window->SetFrame(currentWindow->GetFrame());
    QSSPDocument& changes = result->GetSPDocument();
    changes.GetSPText()->Appearance().ApplyThemeColors();
    changes.GetTitlePageText().Appearance().ApplyThemeColors();
    bool complete = false;
    {
        // The inner block ends the comparison object before the result is shown or discarded, so
        // it is gone before the text it was given can be destroyed.
        QSCompareDocument comparison(&current->GetScript(), &other->GetScript(),
                                     changes.GetSPText());
        complete = comparison.Compare();
    }
    // The result was never handed to the document controller, so returning destroys it. The
    // notification is posted first, while the result still exists.
    if (!complete) {
        QSNotificationCenter::The().PostNotification(
            QSNotificationNames::kDocumentWindowDeactivated, nullptr);
        return nullptr;
    }
    // Done only for a finished comparison, and skipped for a window of another class.
    if (auto* scriptWindow = dynamic_cast<QSSPWindow*>(window))
        scriptWindow->SetSplitViewState(QSSplitViewState());
    // Ownership moves to the document controller here, so result is null from now on and the
    // returned pointer is not the caller's to delete. The finished-opening notification follows
    // once the document has been added.
    QKRozavDocument* shown = QKDocumentController::The().AddUntitledDocument(std::move(result));
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocumentFinishedOpening,
                                                 nullptr);
    return shown;
}

// Without a dialog factory this shows nothing, and the callers still give up on the comparison.
void QKScriptCompareController::AlertNotComparable(const std::string& reason) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return;
    const QSDialogType oneButton(std::make_unique<QSDialogTypeImp>(kOneButtonAlert));
    factory->Alert(Text("Additional Strings", kNotComparable), reason, 0, oneButton, nullptr, "",
                   "");
}

// The event is recorded before anything is asked, so a command that is then cancelled counts as
// well. The controller lives on the stack and ends with the command.
void QKRunScriptCompare(QKSPDocument& document) {
    TrackAnalyticsEvent(QSUsageEvents::kEventScriptCompare, "", "");
    QKScriptCompareController controller(document);
    controller.Compare();
}
