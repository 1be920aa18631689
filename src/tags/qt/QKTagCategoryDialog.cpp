/*
 * Lets the writer enter a category's name and look, and hands both to a callback that decides
 * whether the dialog may close. Both constructors run Build first, because it creates the widgets
 * they then fill. The two colours live in members that the setters keep in step with the painted
 * buttons, while the name and font description are gathered from the widgets only in onOk.
 */
#include "tags/qt/QKTagCategoryDialog.h"

#include "script/tags/QSTagCategory.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKStyleBridge.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void Paint(QToolButton& well, const QColor& color) {
    QPixmap swatch(28, 16);
    swatch.fill(color);
    well.setIcon(QIcon(swatch));
    well.setIconSize(swatch.size());
}

} // namespace

QKTagCategoryDialog::QKTagCategoryDialog(Submit submit, QWidget* parent)
    : QDialog(parent), mSubmit(std::move(submit)) {
    mFontDesc.SetAllValid(false);
    Build();
    setWindowTitle(tr("New Category"));
    mOk->setText(tr("Add"));
    // The name starts empty, so OK stays off until the textChanged handler sees some text.
    mOk->setEnabled(false);
}

QKTagCategoryDialog::QKTagCategoryDialog(Submit submit, const QSTagCategory& category,
                                         QWidget* parent)
    : QDialog(parent), mSubmit(std::move(submit)) {
    mFontDesc.SetAllValid(false);
    Build();
    setWindowTitle(tr("Edit Category"));
    mNameField->setText(QString::fromStdString(category.GetName()));
    if (const QSFontDesc* look = category.GetFontDesc()) {
        // A style bit counts only if the category marks it valid: bold and italic set with only
        // bold valid ticks Bold alone.
        const uint64_t style = look->GetStyle() & look->GetValidStyleMask();
        mBold->setChecked((style & QSFontSpec::kBold) != 0);
        mItalic->setChecked((style & QSFontSpec::kItalic) != 0);
        mUnderline->setChecked((style & QSFontSpec::kUnderline) != 0);
        // A colour that is not valid leaves the default from Build in place: black text, white
        // highlight.
        if (look->IsTextColorValid())
            setTextColor(QKToQColor(look->GetTextColor()));
        if (look->IsBackgroundColorValid())
            setHighlightColor(QKToQColor(look->GetBackgroundColor()));
    }
    mOk->setEnabled(true);
}

void QKTagCategoryDialog::Build() {
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    mNameField = new QLineEdit(this);
    form->addRow(tr("Name:"), mNameField);
    auto* styles = new QHBoxLayout;
    mBold = new QCheckBox(tr("Bold"), this);
    mItalic = new QCheckBox(tr("Italic"), this);
    mUnderline = new QCheckBox(tr("Underline"), this);
    for (QCheckBox* box : {mBold, mItalic, mUnderline})
        styles->addWidget(box);
    form->addRow(tr("Style:"), styles);
    mTextWell = new QToolButton(this);
    mHighlightWell = new QToolButton(this);
    form->addRow(tr("Text colour:"), mTextWell);
    form->addRow(tr("Highlight:"), mHighlightWell);
    column->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    mOk = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QDialogButtonBox::Cancel);
    column->addWidget(buttons);
    // Passing the members to their own setters changes no colour but paints the buttons, which
    // have no swatch until then.
    setTextColor(mTextColor);
    setHighlightColor(mHighlightColor);

    connect(mNameField, &QLineEdit::textChanged, this,
            [this](const QString& text) { mOk->setEnabled(!text.isEmpty()); });
    connect(mTextWell, &QToolButton::clicked, this, [this] {
        const QColor color = QColorDialog::getColor(mTextColor, this);
        // A cancelled colour dialog returns an invalid colour; the old one is then kept.
        if (color.isValid())
            setTextColor(color);
    });
    connect(mHighlightWell, &QToolButton::clicked, this, [this] {
        const QColor color = QColorDialog::getColor(mHighlightColor, this);
        if (color.isValid())
            setHighlightColor(color);
    });
    // Goes to onOk and not to accept(), which would close the dialog even when the callback
    // refuses.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { onOk(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(0); });
}

void QKTagCategoryDialog::setTextColor(const QColor& color) {
    mTextColor = color;
    Paint(*mTextWell, color);
}

void QKTagCategoryDialog::setHighlightColor(const QColor& color) {
    mHighlightColor = color;
    Paint(*mHighlightWell, color);
}

void QKTagCategoryDialog::onOk() {
    mName = mNameField->text().toStdString();
    // Started afresh at each press, so a highlight from a refused attempt does not linger after
    // the writer goes back to white.
    mFontDesc = QSFontDesc();
    mFontDesc.SetAllValid(false);
    mFontDesc.SetTextColor(QKFromQColor(mTextColor));
    // White is no highlight: tagged text keeps its own background.
    const QSColor highlight = QKFromQColor(mHighlightColor);
    // Channels run up to 65535 here and all three must be at that value; 65535, 65535, 65534 is
    // still stored as a highlight.
    if (!(highlight.GetRed() == 65535 && highlight.GetGreen() == 65535 &&
          highlight.GetBlue() == 65535))
        mFontDesc.SetBackgroundColor(highlight);
    mFontDesc.SetStyle((mBold->isChecked() ? QSFontSpec::kBold : 0) |
                       (mItalic->isChecked() ? QSFontSpec::kItalic : 0) |
                       (mUnderline->isChecked() ? QSFontSpec::kUnderline : 0));
    // With no callback set, OK never closes the dialog. After a refusal the widgets keep their
    // contents for another try.
    if (mSubmit && mSubmit(mName, mFontDesc))
        done(1);
}
