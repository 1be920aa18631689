// A PDF document as a paint device: a painter draws its pages one after another, each page of
// the size set when it began, one unit a point, origin top left. The file is made whole at the
// finish, in memory.
#pragma once

#include "platform/printing/pdf/QKPDFFonts.h"
#include "platform/printing/pdf/QKPDFObjects.h"
#include "platform/printing/pdf/QKPDFPaintEngine.h"
#include "platform/printing/pdf/QKPDFResources.h"

#include <QPaintDevice>
#include <QSizeF>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

class QKPDFDocument : public QPaintDevice {
public:
    // The first page begins at once, of that size in points.
    explicit QKPDFDocument(const QSizeF& pageSize);
    ~QKPDFDocument() override;

    QKPDFDocument(const QKPDFDocument&) = delete;
    QKPDFDocument& operator=(const QKPDFDocument&) = delete;

    // The size of the pages begun from now on.
    void SetPageSize(const QSizeF& size) { mNextPageSize = size; }
    // Ends the page being drawn and begins the next. The painter drawing keeps its state.
    void NewPage();
    // The file: the pages drawn, titled, created at that time. Any painter on the document must
    // have ended. Runs once; raises a QSException when the file cannot be made.
    std::string Finish(const std::string& title, std::time_t created);

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    void BeginPage();
    void EndPage();

    QKPDFObjects mObjects;
    QKPDFResources mResources;
    QKPDFFonts mFonts;
    std::unique_ptr<QKPDFPaintEngine> mEngine;
    int mPagesObject;
    std::vector<int> mPages;
    QSizeF mPageSize;
    QSizeF mNextPageSize;
    bool mFinished = false;
};

// "D:YYYYMMDDHHmmSSZ": the time in UTC as PDF dates write it; empty for a time that has none.
std::string QKPDFDate(std::time_t time);
