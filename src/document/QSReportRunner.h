// The way from a script document to its reports, which lie above the documents: the reports
// install their runner at start-up.
#pragma once

class QSSPDocument;

class QSReportRunner {
public:
    virtual ~QSReportRunner() = default;

    // Opens the dialog of the report command over the document's window.
    virtual void RunReport(int command, QSSPDocument& document) = 0;
    // Whether the report command has a dialog to open; its menu item is disabled otherwise.
    virtual bool HasReport(int command) const = 0;
};
