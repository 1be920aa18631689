// The application's own preferences: the settings that belong to the program rather than to a
// document or a feature.
#pragma once

#include "core/files/QSFileSpec.h"
#include "core/prefs/QSPrinterConfig.h"

#include <optional>

// One object for the process, made on first use in its QSAbstractSingleton holder. Main thread
// only.
class QSAppPrefs {
public:
    static QSAppPrefs& The();

    // Whether script paragraphs show their alternates' controls; off until the writer turns it
    // on. Printing turns it off for the time it prints.
    bool GetShowAlts() const { return mShowAlts; }
    void SetShowAlts(bool show) { mShowAlts = show; }
    // Flips the show-alternates flag and reports "HideAlts" or "ShowAlts"; answers the new
    // value.
    bool ToggleShowAlts();

    // Night mode is every theme but "File-Mode". Switching makes "Night-Mode" or "File-Mode"
    // current, posts "Theme changed" and reports "NightModeOn" or "NightModeOff".
    bool IsNightMode() const;
    void SetNightMode(bool on);

    // The preference "Ruler Shown"; its callers differ on the answer while it is absent.
    bool GetRulerShown(bool whenAbsent) const;
    void SetRulerShown(bool shown);

    // The preference "Rozov Edo Shown": whether script windows show the rozov edo above their
    // panes. On while absent.
    bool IsRozovEdoShown() const;
    void SetRozovEdoShown(bool shown);

    // The preference "Workspace": the documents open at quitting are opened again at the next
    // launch. Off while absent.
    bool GetRememberWorkspace() const;
    void SetRememberWorkspace(bool remember);

    // The preference "Navigation Keys Mimic Word": Home and End move the caret to the line's
    // (with Command the text's) ends; off, they scroll the view and leave the caret. On while
    // the preference is absent or no preferences store is installed.
    bool GetNavigationKeysMimicWord() const;
    void SetNavigationKeysMimicWord(bool mimic);
    // The preference "Use Speech Commands": dictated phrases may be editing commands. On while
    // the preference is absent or no preferences store is installed.
    bool GetUseSpeechCommands() const;
    void SetUseSpeechCommands(bool use);
    // The preference "Capitalize Sentences": whether typing capitalises the first letter of
    // sentences in the texts that ask for it. On while absent or without a preferences store;
    // read once, then kept.
    bool GetCapitalizeSentences() const;
    void SetCapitalizeSentences(bool capitalize);

    // Whether the program checks for a newer version by itself: the updater's own setting
    // "Updater Automatic Checks" (off while absent; nothing is ever downloaded), which
    // "Automatically check for updates" overrides where that key exists. The setter always sets
    // the updater's setting and writes the other key only where it exists already.
    bool GetAutoCheckForUpdates() const;
    void SetAutoCheckForUpdates(bool check);

    // The preference "Default Template": the template the template chooser opens on, the last
    // one the writer opened from it. While absent, the first "Screenplay.qsxt" among the
    // category folders of the program's templates folder (an empty spec when there is none).
    QSFileSpec GetDefaultTemplate() const;
    void SetDefaultTemplate(const QSFileSpec& file);

    QSPrinterConfig& GetPrinterConfig() { return mPrinterConfig; }

private:
    QSPrinterConfig mPrinterConfig;
    bool mShowAlts = false;
    mutable std::optional<bool> mCapitalizeSentences;
};
