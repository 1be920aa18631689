/*
 * Counts seconds on a periodic action and, once the interval is reached, saves the modified
 * documents through their save commands. Perform drives AutoSave, which consults CanAutoSave and,
 * if so set, the user. A refused attempt leaves the count standing, so the next tick tries again.
 * Suspenders reach the manager through the application object and set its block flag; AutoSave
 * holds one itself, so a tick that arrives during its question or a save is refused.
 */
#include "core/app/QSAutoSaveMgr.h"

#include "core/app/QSApp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/events/QSEvent.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/events/QSPlatformInput.h"
#include "core/prefs/QSPrefsDataStore.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResource.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSAskBeforeAutosaveDialog.h"
#include "core/ui/QSDialogFactory.h"

#include <algorithm>
#include <array>
#include <list>
#include <string>
#include <vector>

namespace {

// Texts of the platform's numbered string resources.
constexpr unsigned kAskTitle = 65022;
constexpr unsigned kAskMessage = 65023;
constexpr unsigned kTurnedOffAlert = 65026;
constexpr unsigned kSaveAllButton = 65031;
constexpr unsigned kAskTitleForCount = 65032;

constexpr double kQuietSecondsBeforeAsking = 6;
// Compared with ClockSinceLastInput in that clock's own units, and it must be exceeded: 5 still
// counts as busy, 6 as quiet.
constexpr uint64_t kQuietTicks = 5;
constexpr int kStandardAlert = 0;

// The suspenders alive: a plain static, since each is a scope object that takes its count back.
int gSuspenderCount = 0;

// Null without an application and also while its services are not running, so callers must check.
QSAutoSaveMgr* GetApplicationsManager() {
    QSApp* app = QSApp::Instance();
    return app ? app->GetAutoSaveMgr() : nullptr;
}

bool IsMouseButtonDown() {
    const QSPlatformInput* input = QSAbstractSingleton<QSPlatformInput>::Instance();
    return input && input->GetPressedMouseButtons() != 0;
}

bool HasModalWindow() {
    const QSApp* app = QSApp::Instance();
    return app && app->HasModalWindow();
}

void SaveDocument(QSDocument& document) {
    QSPlatformDocument* platformDocument = document.GetPlatformDocument();
    if (platformDocument == nullptr)
        return;
    const std::string status = QSStringUtils::ReplaceAll(
        QSStringResourceMgr::GetString(QSCoreStrings::kSavingAutomatically), "%s",
        document.GetDisplayName());
    // The second action clears the status text on leaving the function, also when the save throws.
    const QSScopedAction statusShown([&] { platformDocument->ShowStatusText(status); },
                                     [platformDocument] { platformDocument->ClearStatusText(); });
    platformDocument->SaveThroughCommand();
}

} // namespace

QSAutoSaveMgr::QSAutoSaveMgr() {
    LoadSettings();
    mElapsedSeconds = 0;
    // Created last, so the settings are in place before the first tick can arrive.
    if (QSPeriodicActionFactory* factory = QSAbstractSingleton<QSPeriodicActionFactory>::Instance())
        mPeriodicAction = factory->CreatePeriodicAction(*this, 1.0);
}

QSAutoSaveMgr::~QSAutoSaveMgr() {
    try {
        // An exception must not leave the destructor, hence the catch around the store's failure.
        StoreSettings();
    } catch (const std::exception&) {
        // The settings of this run are lost; the stored ones stay.
    }
    // The action was made with a reference to this manager, so it goes first, while the manager is
    // still whole.
    mPeriodicAction.reset();
}

bool QSAutoSaveMgr::IsOfferedInterval(int32_t minutes) {
    static constexpr std::array<int32_t, 6> kOffered = {3, 5, 10, 15, 30, 60};
    return std::find(kOffered.begin(), kOffered.end(), minutes) != kOffered.end();
}

void QSAutoSaveMgr::LoadSettings() {
    // Defaults go in before the read, so whatever the store does not supply keeps a usable value.
    mEnabled = true;
    mIntervalMinutes = kDefaultIntervalMinutes;
    mAskBefore = true;
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
        store->ReadObject(*this, kSettingsKey);
}

void QSAutoSaveMgr::StoreSettings() const {
    if (QSPrefsDataStore* store = QSAbstractSingleton<QSPrefsDataStore>::Instance())
        store->WriteObject(*this, kSettingsKey);
}

void QSAutoSaveMgr::Read(QSIStream& stream) {
    // Zero is not an offered interval, so a stream that ends before this field leaves the present
    // interval alone. A stored 7 is ignored in the same way, which after LoadSettings means 15.
    int32_t interval = 0;
    stream.ReadBool(mEnabled).ReadInt32(interval).ReadBool(mAskBefore);
    SetIntervalMinutes(interval);
}

void QSAutoSaveMgr::Write(QSOStream& stream) const {
    stream.WriteBool(mEnabled).WriteInt32(mIntervalMinutes).WriteBool(mAskBefore);
}

void QSAutoSaveMgr::SetEnabled(bool enabled) {
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    mElapsedSeconds = 0;
}

void QSAutoSaveMgr::SetIntervalMinutes(int32_t minutes) {
    if (!IsOfferedInterval(minutes))
        return;
    // Cuts the count back to exactly the new interval. With 2400 seconds counted under a 60-minute
    // setting, choosing 30 gives 30 < 60 and 30 < 40, so the count becomes 1800 and the next tick
    // finds the interval reached.
    if (minutes < mIntervalMinutes && minutes < mElapsedSeconds / 60)
        mElapsedSeconds = minutes * 60;
    mIntervalMinutes = minutes;
}

void QSAutoSaveMgr::Perform() {
    if (!mEnabled)
        return;
    // While launching or disabled the count stands still, because both returns come before the
    // increment.
    if (const QSApp* app = QSApp::Instance(); app && app->IsLaunching())
        return;
    // With an interval of 3, the tick that finds 180 counted makes the attempt. A finished one
    // sets the count to 0, and the increment below makes it 1, so the next attempt comes 180 ticks
    // later.
    if (mElapsedSeconds / 60.0 >= mIntervalMinutes) {
        bool finished = true;
        try {
            finished = AutoSave();
        } catch (const QSException&) {
            // A failed attempt counts as finished: retrying every second would repeat the
            // failure, and the document's save path has reported it.
        }
        if (finished)
            mElapsedSeconds = 0;
    }
    ++mElapsedSeconds;
}

bool QSAutoSaveMgr::CanAutoSave() {
    // This longer wait applies only when a question would be asked; the shorter one at the end
    // applies either way.
    if (mEnabled && mAskBefore && QSEvent::SecondsSinceLastInput() < kQuietSecondsBeforeAsking)
        return false;
    if (mBlocked)
        return false;
    if (HasModalWindow() || IsMouseButtonDown())
        return false;
    return QSEvent::ClockSinceLastInput() > kQuietTicks;
}

bool QSAutoSaveMgr::AutoSave() {
    if (!CanAutoSave())
        return false;
    // Must come after CanAutoSave, which would otherwise see this suspender's own block and refuse
    // each attempt.
    QSAutoSaveSuspender suspender;
    const std::list<QSDocument*>& documents = QSDocument::GetDocuments();
    const auto isModified = [](const QSDocument* document) { return document->IsModified(); };
    if (mEnabled && mAskBefore) {
        const auto modified = std::count_if(documents.begin(), documents.end(), isModified);
        if (modified == 0)
            return true;
        // A single modified document is named in the question; with three, the question gives the
        // number 3 instead. Declining returns true, so the count restarts and the user is not
        // asked again on the next tick.
        if (modified == 1) {
            if (!AskBeforeSavingDocument(
                    **std::find_if(documents.begin(), documents.end(), isModified)))
                return true;
        } else if (!AskBeforeSavingDocuments(static_cast<int>(modified))) {
            return true;
        }
    }
    // Saving may open or close documents, so each one is looked up again before it is used.
    const std::vector<QSDocument*> snapshot(documents.begin(), documents.end());
    for (QSDocument* document : snapshot) {
        const bool alive =
            std::find(documents.begin(), documents.end(), document) != documents.end();
        // The lookup must come first in this test: the pointer of a document closed meanwhile may
        // no longer be valid, so IsModified may be called only on one still listed.
        if (alive && document->IsModified())
            SaveDocument(*document);
    }
    return true;
}

bool QSAutoSaveMgr::AskBeforeSavingDocument(QSDocument& document) {
    // For a document shown as Notes, the title is the resource text followed by "Notes" in
    // quotation marks and a question mark.
    return AskBeforeSaving(QSStringResource(kAskTitle).GetString() + " \"" +
                               document.GetDisplayName() + "\"?",
                           std::string());
}

bool QSAutoSaveMgr::AskBeforeSavingDocuments(int count) {
    return AskBeforeSaving(
        QSStringUtils::ReplaceAll(QSStringResource(kAskTitleForCount).GetString(), "%d",
                                  std::to_string(count)),
        QSStringResource(kSaveAllButton).GetString());
}

bool QSAutoSaveMgr::AskBeforeSaving(const std::string& title, const std::string& saveButtonTitle) {
    QSAskBeforeAutosaveDialog dialog(title, QSStringResource(kAskMessage).GetString(),
                                     saveButtonTitle);
    const int answer = dialog.RunModal();
    if (dialog.GetTurnOffAutosave()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(kStandardAlert));
        QSAbstractSingleton<QSDialogFactory>::The().Alert(
            QSStringResource(kTurnedOffAlert).GetString(), std::string(), 0, standard, nullptr,
            std::string(), std::string());
    }
    // The check boxes count whatever the answer was. AutoSave asks only while both settings are
    // on, so boxes left clear change nothing. Choosing to save and also turning auto-save off
    // still saves this once, since only the answer is returned.
    mAskBefore = !dialog.GetDontAskAgain();
    mEnabled = !dialog.GetTurnOffAutosave();
    return answer == QSAskBeforeAutosaveDlgImp::kSave;
}

QSAutoSaveSuspender::QSAutoSaveSuspender() {
    // Only the step from 0 to 1 sets the block. A nested suspender raises the count to 2 and its
    // end lowers it to 1, which leaves the block in place until the outer one ends.
    if (gSuspenderCount == 0) {
        if (QSAutoSaveMgr* manager = GetApplicationsManager())
            manager->SetBlocked(true);
    }
    ++gSuspenderCount;
}

QSAutoSaveSuspender::~QSAutoSaveSuspender() {
    if (gSuspenderCount > 0)
        --gSuspenderCount;
    if (gSuspenderCount == 0) {
        // Looked up again instead of remembered, since the services may have stopped while the
        // suspender lived.
        if (QSAutoSaveMgr* manager = GetApplicationsManager())
            manager->SetBlocked(false);
    }
}
