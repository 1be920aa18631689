// What the scene panes' cells do to their fields: text from the script's UTF-8, fonts from the
// script's font specs, and the colours of a field's text and background.
#pragma once

#include "text/formats/QSFontSpec.h"
#include "text/qt/QKFontResolver.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <string>

namespace QKCellFields {

inline QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The spec's font with its style replaced.
inline QFont FontWithStyle(const QSFontSpec& spec, uint64_t style) {
    QSFontSpec styled = spec;
    styled.SetStyle(style);
    return QKFontResolver::ResolveSpec(styled);
}

// The spec's family at its size (at least 1 point), without its style.
inline QFont PlainFont(const QSFontSpec& spec) {
    QFont font(FromUtf8(spec.GetName()));
    font.setPointSize(std::max(1, int(spec.GetSize())));
    return font;
}

inline void SetTextColor(QWidget& field, const QColor& color) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    field.setPalette(palette);
}

inline void SetBackground(QWidget& field, const QColor& color) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, color);
    field.setPalette(palette);
}

} // namespace QKCellFields
