/*
 * Remembers the open documents' files as preference keys numbered from 1 and reads them back up to
 * the first missing number, so the numbers must run without a gap. The rest answers the core's
 * questions, among them which commands are barred while the active document is shared.
 */
#include "app/shell/QSQuillstoneApp.h"

#include "app/shell/QSOnLaunchDialog.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFile.h"
#include "core/strings/QSDefaultFontNames.h"
#include "windows/display/QSSharedDocument.h"

#include <algorithm>
#include <array>

namespace {

// What the split view's command factory also disables for the shared script.
constexpr std::array<int32_t, 9> kBarredDuringSession = {
    kQSSpeedViewCommand,      kQSNormalViewCommand,
    kQSIndexCardsViewCommand, kQSIndexCardsScriptViewCommand,
    kQSOutlineViewCommand,    kQSSplitSideBySideCommand,
    kQSSplitStackedCommand,   kQSUnsplitCommand,
    kQSSwapPanelsCommand};

std::string WorkspaceKey(size_t number) {
    return QSPreferenceKeys::kWorkspaceFilePrefix + std::to_string(number);
}

// Removes the numbered keys from the first one on, while they are there.
void RemoveWorkspaceKeysFrom(QSPreference& preferences, size_t first) {
    // Stops at the first missing number: with keys 1 to 5 and a first of 3, it removes 3, 4 and 5
    // and ends at 6.
    for (size_t number = first; preferences.HasKey(WorkspaceKey(number)); ++number)
        preferences.Remove(WorkspaceKey(number));
}
} // namespace

QSQuillstoneApp* QSQuillstoneApp::Get() {
    // QSApp is a virtual base, from which static_cast cannot go down to this class.
    return dynamic_cast<QSQuillstoneApp*>(QSApp::Instance());
}

void QSQuillstoneApp::CloseStartDialog() {
    QSCloseOnLaunchDialog();
}

bool QSQuillstoneApp::IsCommandDisabled(int32_t command) {
    // The table is searched first, so the active document is asked about only for a command listed
    // there.
    return std::find(kBarredDuringSession.begin(), kBarredDuringSession.end(), command) !=
               kBarredDuringSession.end() &&
           QSIsActiveDocumentShared();
}

std::string QSQuillstoneApp::GetDefaultFontName() {
    return QSDefaultFontNames::kScriptFont;
}

std::string QSQuillstoneApp::GetVersionText() {
    return QS_VERSION;
}

void QSQuillstoneApp::RememberWorkspace() {
    // The numbered keys go to the file in one write.
    const QSPreferencesBatch keys;
    QSPreference preferences;
    if (!QSAppPrefs::The().GetRememberWorkspace()) {
        RemoveWorkspaceKeysFrom(preferences, 1);
        return;
    }
    size_t stored = 0;
    for (QSDocument* document : QSDocument::GetDocuments()) {
        const QSPlatformDocument* platform = document->GetPlatformDocument();
        // The store keeps no file that is gone, which would leave a gap in the numbers.
        if (document->IsClosing() || platform == nullptr || !platform->HasFile() ||
            !platform->GetFileSpec().Exists())
            continue;
        // The number rises only for a file that is stored: of three documents whose second has no
        // file, the first and third get 1 and 2.
        preferences.SetFileSpec(WorkspaceKey(++stored), platform->GetFileSpec());
    }
    // Keys up to the stored count were overwritten above; with two files stored, removal starts at
    // 3, and with none it starts at 1.
    RemoveWorkspaceKeysFrom(preferences, stored + 1);
}

std::vector<QSFileSpec> QSQuillstoneApp::GetWorkspaceFiles() {
    std::vector<QSFileSpec> files;
    if (!QSAppPrefs::The().GetRememberWorkspace())
        return files;
    QSPreference preferences;
    for (size_t number = 1; preferences.HasKey(WorkspaceKey(number)); ++number) {
        // Whether the file still exists was checked when its key was stored and is not checked
        // here.
        QSFileSpec file;
        preferences.GetFileSpec(WorkspaceKey(number), file);
        files.push_back(file);
    }
    return files;
}
