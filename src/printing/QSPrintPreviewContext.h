// The print job of the print preview: pages drawn on screen, into the graphics it is given, on a
// paper of the rectangle it is given. The job and its pages are always open.
#pragma once

#include "text/graphics/QSPrintContextImp.h"

class QSPrintPreviewContext : public QSPrintContextImp {
public:
    QSPrintPreviewContext(const QSGraphics& graphics, const QSGenericRect<int>& pageRect)
        : mGraphics(graphics), mPageRect(pageRect) {}

    bool BeginDocument(const std::string&) override { return true; }
    bool EndDocument() override { return true; }
    void BeginPage() override {}
    void EndPage() override {}
    QSGraphics GetGraphics() override { return mGraphics; }
    QSGenericRect<int> GetPrintableRect() override { return mPageRect; }
    QSGenericRect<int> GetPageRect() override { return mPageRect; }
    QSGenericPoint<int> GetPageOffset() override { return mGraphics.GetOrigin(); }
    void SetPaperSize(const QSGenericRect<int>&) override {}
    bool IsPrintingToFile() override { return false; }

private:
    QSGraphics mGraphics;
    QSGenericRect<int> mPageRect;
};
