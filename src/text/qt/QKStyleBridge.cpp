#include "text/qt/QKStyleBridge.h"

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
