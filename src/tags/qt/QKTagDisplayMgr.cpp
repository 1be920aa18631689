/*
 * Ties the core tag display manager to a Qt window and turns a category's look into Qt formatting.
 * MakeStyledLabel records just the attributes the category marks as valid, and ApplyStyledLabel
 * copies just the recorded ones, so whatever a category leaves open keeps the item's own setting.
 */
#include "tags/qt/QKTagDisplayMgr.h"

#include "script/tags/QSTagCategory.h"
#include "tags/qt/QKTagEditController.h"
#include "tags/qt/QKTagEditViewController.h"
#include "text/formats/QSFontDesc.h"
#include "text/qt/QKStyleBridge.h"
#include "views/qt/widgets/QKWindow.h"
#include "windows/wrappers/QSSPWindow.h"

#include <QBrush>
#include <QStandardItem>

namespace {

// These bits serve both the style and its valid mask.
constexpr uint64_t kBold = 1;
constexpr uint64_t kItalic = 2;
constexpr uint64_t kUnderline = 4;

} // namespace

QKTagDisplayMgr::QKTagDisplayMgr(QSSPWindow& window) : QSTagDisplayMgr(window) {
    // The controller's constructor calls GetWindowWidget on this half-built manager; that works
    // because the window is held by the base class, which is complete by now.
    SetTagEditController(std::make_unique<QKTagEditController>(*this));
    RebuildAll();
}

QWidget* QKTagDisplayMgr::GetWindowWidget() const {
    const auto* window = dynamic_cast<const QKWindow*>(&GetWindow());
    return window != nullptr ? window->GetWindow() : nullptr;
}

QKTagDisplayMgr::StyledLabel QKTagDisplayMgr::MakeStyledLabel(const std::string& text,
                                                              const QSTagCategory* category) {
    StyledLabel label{QString::fromStdString(text), QTextCharFormat()};
    const QSFontDesc* look = category != nullptr ? category->GetFontDesc() : nullptr;
    if (look == nullptr)
        return label;
    const uint64_t valid = look->GetValidStyleMask();
    const uint64_t style = look->GetStyle();
    // A valid mask of 3 with a style of 1 sets bold, sets italic off explicitly and leaves
    // underline unset.
    if ((valid & kBold) != 0)
        label.mFormat.setFontWeight((style & kBold) != 0 ? QFont::Bold : QFont::Normal);
    if ((valid & kItalic) != 0)
        label.mFormat.setFontItalic((style & kItalic) != 0);
    if ((valid & kUnderline) != 0)
        label.mFormat.setFontUnderline((style & kUnderline) != 0);
    if (look->IsTextColorValid())
        label.mFormat.setForeground(QBrush(QKToQColor(look->GetTextColor())));
    if (look->IsBackgroundColorValid())
        label.mFormat.setBackground(QBrush(QKToQColor(look->GetBackgroundColor())));
    return label;
}

void QKTagDisplayMgr::ApplyStyledLabel(QStandardItem& item, const StyledLabel& label) {
    item.setText(label.mText);
    QFont font = item.font();
    // Without the property test an unset weight would read as normal and strip the item's bold.
    if (label.mFormat.hasProperty(QTextFormat::FontWeight))
        font.setBold(label.mFormat.fontWeight() >= QFont::Bold);
    if (label.mFormat.hasProperty(QTextFormat::FontItalic))
        font.setItalic(label.mFormat.fontItalic());
    if (label.mFormat.hasProperty(QTextFormat::TextUnderlineStyle))
        font.setUnderline(label.mFormat.fontUnderline());
    item.setFont(font);
    if (label.mFormat.hasProperty(QTextFormat::ForegroundBrush))
        item.setForeground(label.mFormat.foreground());
    if (label.mFormat.hasProperty(QTextFormat::BackgroundBrush))
        item.setBackground(label.mFormat.background());
}
