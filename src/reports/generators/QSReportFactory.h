// The road from a confirmed report dialog to the finished report document, and the platform's
// half of it: the report dialogs and the blank documents that receive a report. The platform
// installs its factory at start-up.
#pragma once

class QSDocument;
class QSReportPrefs;
class QSSPDocument;
class QSTextDisplay;
class QSWindow;

class QSReportFactory {
public:
    // A new untitled document and the display of its window's text view; either may be null.
    struct ReportDocument {
        QSDocument* mDocument = nullptr;
        QSTextDisplay* mDisplay = nullptr;
    };

    virtual ~QSReportFactory() = default;

    // Opens the report's dialog over the document's window; nothing for a window that is not a
    // document window or a command that is no report's.
    virtual void ShowReportDialog(int command, QSWindow* window, QSSPDocument& document) = 0;
    virtual bool HasReportDialog(int command) const = 0;
    virtual ReportDocument NewTextDocument() = 0;
    virtual ReportDocument NewScriptDocument() = 0;

    // A script document for the tags report and for the script report in script form, a text
    // document for every other report.
    ReportDocument NewReportDocument(int command, QSReportPrefs* prefs);
    // Makes the report of the command into a new document over the source's window and titles
    // it "<source name> - <report name>". The settings stay the caller's.
    void GenerateReport(QSSPDocument& source, int command, QSReportPrefs* prefs);
};
