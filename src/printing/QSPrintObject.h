// The page loop of one print job: it opens the job on its context, shows the progress, prints
// each page through the derived class and ends the job.
#pragma once

#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPrintContext.h"

#include <functional>
#include <string>

class QSProgressUpdater;

class QSPrintObject {
public:
    QSPrintObject(const QSPrintContext& context, std::string name)
        : mName(std::move(name)), mContext(context) {}
    virtual ~QSPrintObject() = default;

    QSPrintObject(const QSPrintObject&) = delete;
    QSPrintObject& operator=(const QSPrintObject&) = delete;

    // Prints every page until PrintPage says it printed the last one; at least one page. A
    // failure while the pages print is shown as an alert, the progress stopped and EndPrint
    // run, and then raised again, so that nobody takes the pages printed so far for the job.
    virtual void Print();
    virtual void BeginPrint() {}
    virtual void EndPrint() {}
    // The page with the zero-based index within the job; true when it was the last one.
    virtual bool PrintPage(int index) = 0;
    // The word after the progress caption.
    virtual std::string GetName() = 0;
    virtual int GetPageCount() = 0;

    // The context's graphics with its page offset.
    QSGraphics GetGraphics() { return mContext.GetGraphics(); }
    QSPrintContext& GetContext() { return mContext; }
    const std::string& GetJobName() const { return mName; }

    // Opens the job under the name, prints and ends it; false when the job could not be opened
    // or ended. A failure while printing ends the job and is raised again.
    bool PrintDocument();
    // PrintDocument's answer.
    bool PrintJob() { return PrintDocument(); }
    // Whether PrintDocument opened the job, so that its destination holds what it printed.
    bool HasOpenedJob() const { return mOpenedJob; }

protected:
    // Runs the printing steps under the progress display, between BeginPrint and EndPrint, with
    // the failure handling of Print.
    void RunPrinting(const std::function<void()>& printSteps);
    // The pages from the first until PrintPage says it printed the last one, each between
    // BeginPage and EndPage and counted in the progress.
    void PrintPagesUntilLast();
    // Moves the progress on by one.
    void Advance();

private:
    std::string mName;
    QSPrintContext mContext;
    QSProgressUpdater* mProgress = nullptr;
    int mPosition = 0;
    bool mOpenedJob = false;
};
