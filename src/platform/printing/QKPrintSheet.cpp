/*
 * Gives print jobs their graphics and stores a job's paper in its record.
 */
#include "platform/printing/QKPrintSheet.h"

#include "platform/printing/LPrintSpec.h"
#include "text/qt/QKGraphicsImp.h"

#include <QRectF>

#include <memory>
#include <utility>

QSGraphics QKSheetGraphics(QPainter* openPage, const QSGenericRect<int>& sheet) {
    if (openPage != nullptr)
        return QSGraphics(
            std::make_shared<QKGraphicsImp>(openPage, QRectF(0, 0, sheet.width, sheet.height)));
    auto graphics = std::make_shared<QKGraphicsImp>();
    graphics->SetBounds(sheet);
    return QSGraphics(graphics);
}

void QKSetRecordPaper(LPrintSpec& record, const QSGenericRect<int>& paper) {
    LPrintSpec::Paper custom;
    custom.mWidth = paper.width;
    custom.mHeight = paper.height;
    // The size arrives as printed, while the record keeps its paper unturned: 792 by 612 on a
    // landscape record is stored as 612 by 792.
    if (record.mLandscape)
        std::swap(custom.mWidth, custom.mHeight);
    record.mPaper = custom;
}
