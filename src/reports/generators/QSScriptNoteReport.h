// The script-note report: one block per note of the script, in the chosen order, with the
// chosen fields, leaving out the chosen note types. The script's dual dialogues are expanded
// while it lives.
#pragma once

#include "reports/generators/QSReportImp.h"
#include "reports/generators/StExpandDualDialogues.h"

#include <memory>
#include <string>
#include <vector>

class QSScriptNote;

class QSScriptNoteReport : public QSReportImp {
public:
    // The note fields by the names the settings and the dialog know them by.
    static const std::vector<std::string>& GetFieldNames();

    QSScriptNoteReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                       const std::string& documentTitle);

    // The notes, and the step that writes the header, footer and title.
    int GetActionCount() override;
    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    std::string GetTitleSuffix() const override;

    // The notes in the order they print, type-excluded ones among them; collected by the
    // first step.
    const std::vector<std::shared_ptr<QSScriptNote>>& GetNotes() const { return mNotes; }

protected:
    // The position counts the notes printed.
    bool DoTakeAction(int& position) override;

private:
    void CollectNotes();
    void PrintNote(const QSScriptNote& note);
    bool IsPrinted(const std::string& field) const;

    StExpandDualDialogues mExpanded;
    std::vector<std::shared_ptr<QSScriptNote>> mNotes;
    std::vector<std::string> mExcludedTypes;
    std::vector<std::string> mExcludedFields;
    std::string mSortBy;
    bool mStarted = false;
};
