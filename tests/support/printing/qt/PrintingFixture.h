// What the printing tests on Qt share: a paged text of numbered lines and a printer that fails
// on a chosen page.
#pragma once

#include "enginetext/pages/QSMultiPageText.h"
#include "printing/qt/QKRozavPrinter.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>
#include <stdexcept>
#include <string>

// "Line1" to "LineN", one a paragraph, on US Letter.
inline std::shared_ptr<QSMultiPageText> TextOfLines(int lines) {
    QSPaperEntry letter{"US Letter", 8.5, 11};
    auto text = std::make_shared<QSMultiPageText>(nullptr, nullptr, &letter);
    std::string content;
    for (int line = 1; line <= lines; ++line)
        content += "Line" + std::to_string(line) + (line < lines ? "\r" : "");
    text->InsertText(content, qs::textinterface::range::DOCUMENT, false, false);
    return text;
}

// A printer whose chosen page throws, after the pages before it printed as usual.
class FailingPrinterFactory : public QSRozavPrinterFactory {
public:
    class Printer : public QSRozavPrinterImp {
    public:
        explicit Printer(bool fail) : mFail(fail) {}
        int PrintPage(QSMultiPageText& text, QSPrintContext& context, int offset) override {
            if (mFail)
                throw std::runtime_error("no ink");
            return QKRozavPrinter().PrintPage(text, context, offset);
        }

    private:
        bool mFail;
    };
    explicit FailingPrinterFactory(int failingPage) : mFailingPage(failingPage) {}
    std::unique_ptr<QSRozavPrinterImp> CreatePrinter() override {
        return std::make_unique<Printer>(mMade++ == mFailingPage);
    }

private:
    int mFailingPage;
    int mMade = 0;
};
