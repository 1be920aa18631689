// The print job of a document that cannot print: it opens nothing, so nothing is printed.
#pragma once

#include "text/graphics/QSPrintContextImp.h"

class QSNullPrintContextImp : public QSPrintContextImp {
public:
    bool BeginDocument(const std::string&) override { return false; }
    bool EndDocument() override { return false; }
    void BeginPage() override {}
    void EndPage() override {}
    // A graphics from the installed graphics maker, attached to nothing.
    QSGraphics GetGraphics() override { return QSGraphics(); }
    QSGenericRect<int> GetPrintableRect() override { return {}; }
    QSGenericRect<int> GetPageRect() override { return {}; }
    QSGenericPoint<int> GetPageOffset() override { return {}; }
    void SetPaperSize(const QSGenericRect<int>&) override {}
    bool IsPrintingToFile() override { return false; }
};
