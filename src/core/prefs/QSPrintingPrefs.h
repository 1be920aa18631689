// The choices the user last made in the print dialog, kept in the preferences, and the
// printing options and feature switches that are read from the preferences at every use.
#pragma once

#include <cstdint>
#include <string>

// The keys of the stored choices, the format-assistant options and the feature switches.
namespace QSPrintingPrefsKeys {
inline constexpr const char* kPrintBackwards = "Print Backwards";
inline constexpr const char* kPrintColoredRevisions = "Print Colored Revisions";
inline constexpr const char* kPrintWhichPages = "Print Which Pages";
inline constexpr const char* kPrintRevisionSet = "Print Revision Set";
inline constexpr const char* kPrintTitlePage = "Print Title Page";
inline constexpr const char* kPrintColoredText = "Print Colored Text";
inline constexpr const char* kPrintCharacterSides = "Print Character Sides";
inline constexpr const char* kPrintRunFormatAssistant = "Print Run Format Assistant";
inline constexpr const char* kPrintRunFormatAssistantAsk = "Print Run Format Assistant Ask";
inline constexpr const char* kFeatureSwitches = "FuS";
} // namespace QSPrintingPrefsKeys

// One process-wide record: the print dialog fills it and saves it, the printers and the text
// drawing read it. Main thread only.
class QSPrintingPrefs {
public:
    // The choices of the odd/even pages pop-up, in its order.
    static constexpr int kAllPages = 0;

    // The record held by QSAbstractSingleton<QSPrintingPrefs>: made and loaded on first use.
    static QSPrintingPrefs& The();

    // Reset, then Load: a record as a fresh start of the program finds it.
    QSPrintingPrefs();

    // Every flag false, both numbers 0, both texts empty.
    void Reset();
    // Reset, then the seven stored keys; an absent key keeps its reset value.
    void Load();
    // Writes the seven stored keys from the record.
    void Save() const;

    std::string GetCharacterSides() const { return mCharacterSides; }
    void SetCharacterSides(const std::string& character) { mCharacterSides = character; }
    bool IsSceneRange() const { return mSceneRange; }
    void SetSceneRange(bool sceneRange) { mSceneRange = sceneRange; }

    // A pop-up index or a stored value as a choice of pages: 1 and 2 stay, anything else
    // means all pages.
    static int ToWhichPages(int index);

    // Whether to run the format assistant before printing, and whether to ask about it first;
    // both true until the user says otherwise.
    static bool GetRunFormatAssistant();
    static void SetRunFormatAssistant(bool run);
    static bool GetAskRunFormatAssistant();
    static void SetAskRunFormatAssistant(bool ask);

    // Whether the word occurs anywhere in the text preference "FuS", inside a longer word too;
    // the empty word always does.
    static bool HasFeatureSwitch(const std::string& word);
    static bool HasExperimentalSwitch() { return HasFeatureSwitch("exp"); }

    bool mPrintBackwards = false;
    bool mPrintColoredRevisions = false;
    int32_t mWhichPages = kAllPages;
    // The index of the dialog's revision pop-up.
    int32_t mRevisionSet = 0;
    // Kept in memory only.
    std::string mSelectedRevision;
    bool mPrintTitlePage = false;
    bool mPrintColoredText = false;
    // True, in memory only, when the character's name leads each page of the sides.
    bool mTopOfPage = false;

private:
    // Calls visit with the key and the field of each of the seven stored fields, in the order
    // they are read and written.
    template <typename Self, typename Visit>
    static void VisitStoredFields(Self& self, Visit visit) {
        visit(QSPrintingPrefsKeys::kPrintBackwards, self.mPrintBackwards);
        visit(QSPrintingPrefsKeys::kPrintColoredText, self.mPrintColoredText);
        visit(QSPrintingPrefsKeys::kPrintWhichPages, self.mWhichPages);
        visit(QSPrintingPrefsKeys::kPrintRevisionSet, self.mRevisionSet);
        visit(QSPrintingPrefsKeys::kPrintColoredRevisions, self.mPrintColoredRevisions);
        visit(QSPrintingPrefsKeys::kPrintTitlePage, self.mPrintTitlePage);
        visit(QSPrintingPrefsKeys::kPrintCharacterSides, self.mCharacterSides);
    }

    // The character whose sides are printed.
    std::string mCharacterSides;
    // In memory only: the last range was given in scenes, not pages.
    bool mSceneRange = false;
};
