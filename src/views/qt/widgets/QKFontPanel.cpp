/*
 * Converts a font description to a QFont for the modal dialog and turns the confirmed font back
 * into a description; cancelling yields none.
 */
#include "views/qt/widgets/QKFontPanel.h"

#include "text/formats/QSFontSpec.h"

#include <QApplication>
#include <QFont>
#include <QFontDialog>

namespace {

constexpr uint64_t kPanelStyles =
    QSFontSpec::kBold | QSFontSpec::kItalic | QSFontSpec::kUnderline | QSFontSpec::kStrikeout;

QFont FontOf(const QSFontDesc& desc) {
    QFont font(QString::fromStdString(desc.GetName()));
    // QFont needs a positive point size; without one the font keeps its default size.
    if (desc.GetSize() > 0)
        font.setPointSize(desc.GetSize());
    const uint64_t style = desc.GetStyle();
    font.setBold((style & QSFontSpec::kBold) != 0);
    font.setItalic((style & QSFontSpec::kItalic) != 0);
    font.setUnderline((style & QSFontSpec::kUnderline) != 0);
    font.setStrikeOut((style & QSFontSpec::kStrikeout) != 0);
    return font;
}

} // namespace

std::optional<QSFontDesc> QKFontPanel::Run(const QSFontDesc& preset) {
    bool confirmed = false;
    const QFont font =
        QFontDialog::getFont(&confirmed, FontOf(preset), QApplication::activeWindow());
    if (!confirmed)
        return std::nullopt;
    QSFontDesc chosen;
    chosen.SetName(font.family().toStdString());
    // pointSize is -1 for a font sized in pixels; the preset's size stands in then.
    chosen.SetSize(font.pointSize() > 0 ? font.pointSize() : preset.GetSize());
    // The styles the panel shows replace the selection's; the others stay as they are.
    chosen.SetStyle((font.bold() ? QSFontSpec::kBold : 0) |
                    (font.italic() ? QSFontSpec::kItalic : 0) |
                    (font.underline() ? QSFontSpec::kUnderline : 0) |
                    (font.strikeOut() ? QSFontSpec::kStrikeout : 0));
    // The mask covers the styles that are off too: confirming bold alone sets kBold, and italic
    // reads as off rather than as undecided.
    chosen.SetValidStyleMask(kPanelStyles);
    return chosen;
}
