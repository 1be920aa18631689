// The dialog that makes a tag category or edits one: its name, whether tagged text shows bold,
// italic or underlined, its text colour and its highlight colour (white for none). OK hands the
// name and look to the Tags pane, and the dialog closes only when the pane accepts them.
#pragma once

#include "text/formats/QSFontDesc.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSTagCategory;
class QToolButton;

class QKTagCategoryDialog : public QDialog {
    Q_OBJECT

public:
    // The pane's answer; false keeps the dialog open (the pane has said why).
    using Submit = std::function<bool(const std::string& name, const QSFontDesc& look)>;

    // A new category.
    QKTagCategoryDialog(Submit submit, QWidget* parent);
    // The category's name and look to edit.
    QKTagCategoryDialog(Submit submit, const QSTagCategory& category, QWidget* parent);

    void onOk();
    const QSFontDesc& fontDesc() const { return mFontDesc; }
    const std::string& catName() const { return mName; }
    QLineEdit* nameField() const { return mNameField; }
    QCheckBox* boldCheckBox() const { return mBold; }
    QCheckBox* italicCheckBox() const { return mItalic; }
    QCheckBox* underlineCheckBox() const { return mUnderline; }
    QPushButton* okBtn() const { return mOk; }
    QColor textColor() const { return mTextColor; }
    QColor highlightColor() const { return mHighlightColor; }
    void setTextColor(const QColor& color);
    void setHighlightColor(const QColor& color);

private:
    void Build();

    Submit mSubmit;
    QSFontDesc mFontDesc;
    std::string mName;
    QLineEdit* mNameField = nullptr;
    QCheckBox* mBold = nullptr;
    QCheckBox* mItalic = nullptr;
    QCheckBox* mUnderline = nullptr;
    QToolButton* mTextWell = nullptr;
    QToolButton* mHighlightWell = nullptr;
    QPushButton* mOk = nullptr;
    QColor mTextColor = Qt::black;
    QColor mHighlightColor = Qt::white;
};
