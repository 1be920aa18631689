// The print job of a script: the pages the printing preferences choose (backwards, odd or even
// page numbers, a character's sides, a page range), with the title page first, or last when
// printing back to front.
#pragma once

#include "printing/QSPageNavigator.h"
#include "printing/QSPrintObject.h"
#include "printing/QSTallDualDialogueExpansion.h"
#include "script/notes/StHideScriptNotes.h"

#include <optional>
#include <string>

class QSMultiPageText;

class QSPrintScript : public QSPrintObject {
public:
    // The script text is laid out to its end first, and its dual dialogues taller than a page
    // print as their speeches for the length of the job. A null title page text prints no
    // title page. Both texts stay the caller's and outlive the job.
    QSPrintScript(const QSPrintContext& context, QSMultiPageText& scriptText,
                  const std::string& name, QSMultiPageText* titlePageText,
                  const std::string& rangeText, bool printTitlePage);

    // Chooses the pages, brings the script's automatic CONT'D marks up to date and prints the
    // pages when at least one is chosen; a range that chooses none opens no job. False when the
    // job could not be opened or ended.
    bool PrintScript();

    void Print() override;
    // Alternates, script notes and omitted scenes are hidden while the script prints, and the
    // layout follows.
    void BeginPrint() override;
    void EndPrint() override;
    bool PrintPage(int index) override;
    std::string GetName() override;
    int GetPageCount() override;

private:
    void ChoosePages();
    void PrintTitlePage();
    // The character's name at the head of a page of its sides.
    void DrawSidesName(const std::string& name);

    QSMultiPageText& mScriptText;
    QSMultiPageText* mTitlePageText;
    // Before the pages are counted: the expanded speeches take pages of their own.
    QSTallDualDialogueExpansion mTallDualDialogues;
    QSPageNavigator mNavigator;
    bool mBackwards;
    bool mSavedShowAlts = false;
    // Neither notes nor omitted scenes print: both are hidden from BeginPrint to EndPrint.
    std::optional<StHideScriptNotes> mHiddenNotes;
    std::optional<StHideOmittedScenes> mHiddenOmittedScenes;
    bool mPrintTitlePage;
};
