// The print job of a plain paged text: a rich-text document, a title page on its own, a text
// exported to PDF. It prints the pages that a page-range text chooses, front to back.
#pragma once

#include "printing/QSPageNavigator.h"
#include "printing/QSPrintObject.h"

#include <string>

class QSMultiPageText;

class QSPrintRozavObject : public QSPrintObject {
public:
    // The text is laid out to its end first. An empty range text chooses every page. The text
    // stays the caller's and outlives the job.
    QSPrintRozavObject(const QSPrintContext& context, const std::string& name,
                       QSMultiPageText& text, const std::string& rangeText);

    bool PrintPage(int index) override;
    std::string GetName() override;
    int GetPageCount() override { return mNavigator.CountSelected(); }

private:
    QSMultiPageText& mText;
    QSPageNavigator mNavigator;
};
