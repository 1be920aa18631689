// The script report: the script copied paragraph by paragraph into a new document, without the
// paragraphs of the elements left out; as a script, with its scene numbers and, when asked, the
// alternates of its dialogue written out, or as styled text.
#pragma once

#include "reports/generators/QSReportImp.h"
#include "reports/generators/StExpandDualDialogues.h"

#include <string>

class QSScriptReportPrefs;

class QSScriptReport : public QSReportImp {
public:
    static constexpr int kParagraphsPerStep = 101;
    static constexpr int kTextFormat = 1;

    // Dual dialogues stay expanded into plain paragraphs while the report lives.
    QSScriptReport(QSSPText& source, QSMultiPageText* output, QSReportPrefs* prefs,
                   const std::string& documentTitle);

    // The script text's length.
    int GetActionCount() override;
    std::string GetReportName() const override;
    std::string GetProgressCaption() const override;
    // The string-table text alone.
    std::string GetTitleSuffix() const override;

    // Who speaks the dialogue paragraph at the position: the cue before it and its
    // parentheticals as typed; "CHARACTER" when no cue comes before them; empty at the text's
    // start.
    std::string FindSpeaker(int paragraphStart);

protected:
    bool DoTakeAction(int& position) override;

private:
    bool IsIncluded(const std::string& elementName) const;
    bool IsTextFormat() const;
    void WriteTextParagraph(int start, int end);
    void WriteScriptParagraph(int start, int end);
    void WriteAlternates(int start, QSSPText& output);
    void WriteHeaderAndFooter();

    StExpandDualDialogues mExpanded;
    QSScriptReportPrefs* mScriptPrefs;
};
