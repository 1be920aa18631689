#include "text/qt/QKStyleBridge.h"

#include "text/formats/QSFontDesc.h"

#include <QBrush>

#include <cmath>

namespace {
constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;
constexpr int kJustified = 3;

int ToCoreComponent(float component) {
    return static_cast<int>(std::rint(component * 65535.0f));
}
} // namespace

QColor QKToQColor(const QSColor& color) {
    return QColor::fromRgbF(static_cast<float>(color.GetRed() / 65535.0),
                            static_cast<float>(color.GetGreen() / 65535.0),
                            static_cast<float>(color.GetBlue() / 65535.0), 1.0f);
}

QSColor QKFromQColor(const QColor& color) {
    if (!color.isValid())
        return QSColor::kInvalid;
    const QColor rgb = color.toRgb();
    return QSColor(ToCoreComponent(rgb.redF()), ToCoreComponent(rgb.greenF()),
                   ToCoreComponent(rgb.blueF()));
}

QTextCharFormat QKToCharFormat(const QSFontDesc& format) {
    QTextCharFormat look;
    const uint64_t valid = format.GetValidStyleMask();
    const uint64_t style = format.GetStyle();
    if ((valid & QSFontSpec::kBold) != 0)
        look.setFontWeight((style & QSFontSpec::kBold) != 0 ? QFont::Bold : QFont::Normal);
    if ((valid & QSFontSpec::kItalic) != 0)
        look.setFontItalic((style & QSFontSpec::kItalic) != 0);
    if ((valid & QSFontSpec::kUnderline) != 0)
        look.setFontUnderline((style & QSFontSpec::kUnderline) != 0);
    if (format.IsTextColorValid())
        look.setForeground(QBrush(QKToQColor(format.GetTextColor())));
    if (format.IsBackgroundColorValid())
        look.setBackground(QBrush(QKToQColor(format.GetBackgroundColor())));
    return look;
}

Qt::Alignment QKToQtAlignment(int alignment) {
    switch (alignment) {
    case kCentre:
        return Qt::AlignHCenter;
    case kRight:
        return Qt::AlignRight;
    case kJustified:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

int QKFromQtAlignment(Qt::Alignment alignment) {
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter:
        return kCentre;
    case Qt::AlignRight:
        return kRight;
    case Qt::AlignJustify:
        return kJustified;
    default:
        return kLeft;
    }
}
