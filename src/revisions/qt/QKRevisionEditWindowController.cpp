/*
 * Edits one revision set in a modal window and writes to it only after OK. The constructor builds
 * the controls and fills them from the set; while the window is open, changes stay in the controls
 * and in mTextColor. OK validates the label and ends the run, whereupon showEditorWithRevision
 * calls acceptChanges to compare each control with the set, record an analytics event for each
 * difference and store the new values. The set is held by reference and must outlive the window.
 */
#include "revisions/qt/QKRevisionEditWindowController.h"

#include "script/revisions/QSRevisionObject.h"
#include "script/revisions/QSRevisionPageColors.h"
#include "text/formats/QSFontSpec.h"
#include "text/qt/QKColorPill.h"
#include "text/qt/QKStyleBridge.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>

namespace {

// Masks the three underline kinds, which the editor treats as alternatives: ChosenStyle sets at
// most one of them.
constexpr int32_t kUnderlineBits =
    QSFontSpec::kUnderline | QSFontSpec::kDottedUnderline | QSFontSpec::kWordUnderline;
// By underline item.
constexpr int32_t kUnderlineKinds[] = {QSFontSpec::kUnderline, QSFontSpec::kDottedUnderline,
                                       QSFontSpec::kWordUnderline};

// Passed to done and read back from exec, where only this value leads to acceptChanges.
constexpr int kOKResult = 1;
constexpr int kCancelResult = 0;

// The colour picker's swatch.
constexpr int kSwatchWidth = 32;
constexpr int kSwatchHeight = 14;

} // namespace

QKRevisionEditWindowController::QKRevisionEditWindowController(QSRevisionObject& revision,
                                                               QWidget* parent)
    : QDialog(parent), mRevisionObject(revision), mLabelField(new QLineEdit),
      mPageColorPopUp(new QComboBox), mPageStylePopUp(new QComboBox),
      mTextStyleControl(new QButtonGroup(this)), mColorPicker(new QPushButton),
      mUnderlinePopUp(new QComboBox), mMarkField(new QLineEdit),
      mCancelButton(new QPushButton(tr("Cancel"))), mOkButton(new QPushButton(tr("OK"))) {
    setWindowTitle(tr("Edit Revision Set"));
    // The order matters: InitializeEditor uses the style buttons made in Layout and selects a page
    // colour that must already be in the popup.
    Layout();
    InitializePageColorPopup();
    InitializeEditor();
    mLabelField->setFocus();
}

void QKRevisionEditWindowController::showEditorWithRevision(QSRevisionObject& revision,
                                                            QWidget* window) {
    QKRevisionEditWindowController editor(revision, window);
    if (editor.exec() == kOKResult)
        editor.acceptChanges();
}

void QKRevisionEditWindowController::Layout() {
    mPageStylePopUp->addItems({tr("Revised Pages Only"), tr("Full Draft")});
    mUnderlinePopUp->addItems({tr("Regular"), tr("Dotted"), tr("Word")});
    // Bold, underline and strikethrough may be combined, so checking one must not release the
    // others.
    mTextStyleControl->setExclusive(false);
    auto* styles = new QHBoxLayout;
    styles->setSpacing(0);
    const struct {
        const char* label;
        const char* toolTip;
    } segments[] = {{"B", "Bold"}, {"U", "Underline"}, {"S", "Strikethrough"}};
    for (int index = 0; index < 3; ++index) {
        auto* button = new QToolButton;
        button->setText(tr(segments[index].label));
        button->setToolTip(tr(segments[index].toolTip));
        button->setCheckable(true);
        // The loop index becomes the button's identifier, by which segment() finds it. The entries
        // above must therefore stay in the order of the Segment values.
        mTextStyleControl->addButton(button, index);
        styles->addWidget(button);
    }
    styles->addWidget(mUnderlinePopUp);
    styles->addStretch();
    mOkButton->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Revision set:"), mLabelField);
    form->addRow(tr("Page color:"), mPageColorPopUp);
    form->addRow(tr("Show on:"), mPageStylePopUp);
    form->addRow(tr("Text style:"), styles);
    form->addRow(tr("Text color:"), mColorPicker);
    form->addRow(tr("Mark:"), mMarkField);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(mCancelButton);
    closing->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(closing);

    connect(mTextStyleControl, &QButtonGroup::idClicked, this,
            &QKRevisionEditWindowController::textStyleChanged);
    connect(mColorPicker, &QPushButton::clicked, this,
            &QKRevisionEditWindowController::PickTextColor);
    connect(mOkButton, &QPushButton::clicked, this, &QKRevisionEditWindowController::ok);
    connect(mCancelButton, &QPushButton::clicked, this, &QKRevisionEditWindowController::cancel);
}

// Valid only after Layout has added the buttons, since the group answers null for an identifier it
// does not know.
QToolButton& QKRevisionEditWindowController::segment(Segment which) const {
    return *static_cast<QToolButton*>(mTextStyleControl->button(which));
}

void QKRevisionEditWindowController::InitializePageColorPopup() {
    mPageColorPopUp->clear();
    // Items are added in the order of the colour list, because the popup's index is used directly
    // as an index into that list when the editor is filled and when changes are accepted.
    for (const QSRevisionPageColor& color : GetRevisionPageColors())
        mPageColorPopUp->addItem(QIcon(QKColorPill::PillWithColor(color.mColor)),
                                 QString::fromStdString(color.mName));
}

void QKRevisionEditWindowController::InitializeEditor() {
    const QSRevisionObject& revision = mRevisionObject;
    const int32_t style = revision.GetStyle();
    mLabelField->setText(QString::fromStdString(revision.GetName()));
    mMarkField->setText(QString::fromStdString(revision.GetMark()));
    mPageStylePopUp->setCurrentIndex(revision.IsFullRevision() ? kFullDraft : kRevisedPagesOnly);
    segment(kBoldSegment).setChecked((style & QSFontSpec::kBold) != 0);
    segment(kStrikethroughSegment).setChecked((style & QSFontSpec::kStrikeout) != 0);
    // Should a style carry several underline bits, regular wins over dotted and dotted over word.
    // With none set, the popup stays on its first item.
    if ((style & QSFontSpec::kUnderline) != 0)
        mUnderlinePopUp->setCurrentIndex(kRegularUnderline);
    else if ((style & QSFontSpec::kDottedUnderline) != 0)
        mUnderlinePopUp->setCurrentIndex(kDottedUnderline);
    else if ((style & QSFontSpec::kWordUnderline) != 0)
        mUnderlinePopUp->setCurrentIndex(kWordUnderline);
    segment(kUnderlineSegment).setChecked((style & kUnderlineBits) != 0);
    mPageColorPopUp->setCurrentIndex(FindRevisionPageColorIndex(revision.GetPageColor()));
    const QColor shown = QKToQColor(revision.GetTextColor());
    // The colour's original spec is remembered because the picker may return another one;
    // acceptChanges converts back to it before comparing.
    mTextColorspace = shown.spec();
    chooseTextColor(shown);
    // Setting a button's check from code does not send idClicked, so the underline popup's enabled
    // state has to be brought in line by hand.
    textStyleChanged();
}

// mTextColor is what acceptChanges reads; the swatch on the button only shows it, so both are
// changed together here.
void QKRevisionEditWindowController::chooseTextColor(const QColor& color) {
    mTextColor = color;
    QPixmap swatch(kSwatchWidth, kSwatchHeight);
    swatch.fill(color);
    mColorPicker->setIcon(QIcon(swatch));
    mColorPicker->setIconSize(swatch.size());
}

void QKRevisionEditWindowController::PickTextColor() {
    const QColor chosen = QColorDialog::getColor(mTextColor, this, tr("Text Color"));
    // A cancelled colour dialog returns an invalid colour, and the earlier choice then stays.
    if (chosen.isValid())
        chooseTextColor(chosen);
}

void QKRevisionEditWindowController::textStyleChanged() {
    // The popup keeps its index while disabled, so turning underline on again brings back the kind
    // chosen before.
    mUnderlinePopUp->setEnabled(segment(kUnderlineSegment).isChecked());
}

void QKRevisionEditWindowController::ok() {
    std::string label = mLabelField->text().toStdString();
    // A label that fails the check keeps the window open with nothing stored.
    if (!ValidateRevisionLabel(label))
        return;
    // Whatever the check left in label goes back into the field, because acceptChanges reads the
    // field and not this variable.
    mLabelField->setText(QString::fromStdString(label));
    done(kOKResult);
}

void QKRevisionEditWindowController::cancel() {
    done(kCancelResult);
}

// Escape and closing the window end up here in Qt and discard the changes as Cancel does.
void QKRevisionEditWindowController::reject() {
    cancel();
}

int32_t QKRevisionEditWindowController::underlineSelected(int32_t style) {
    return style & kUnderlineBits;
}

// Puts the style together from the controls: bold and underline checked with the popup at 1 give
// kBold | kDottedUnderline.
int32_t QKRevisionEditWindowController::ChosenStyle() const {
    int32_t style = 0;
    if (segment(kBoldSegment).isChecked())
        style |= QSFontSpec::kBold;
    const int underline = mUnderlinePopUp->currentIndex();
    // The popup counts only while the underline button is checked. The bounds also cover index -1,
    // which a combo box reports when nothing is selected.
    if (segment(kUnderlineSegment).isChecked() && underline >= 0 &&
        underline < static_cast<int>(std::size(kUnderlineKinds)))
        style |= kUnderlineKinds[underline];
    if (segment(kStrikethroughSegment).isChecked())
        style |= QSFontSpec::kStrikeout;
    return style;
}

// Compares the given style with the one still stored in the set, so it must run before SetStyle.
void QKRevisionEditWindowController::logTextStyleChange(int32_t style) {
    const int32_t old = mRevisionObject.GetStyle();
    // The exclusive or leaves the bold bit set only when exactly one of the two styles has it,
    // which means it was switched on or off.
    if (((old ^ style) & QSFontSpec::kBold) != 0)
        mAnalytics.Record(QSRevDlgAnalytics::kBoldOnOff);
    const int32_t oldUnderline = underlineSelected(old);
    const int32_t newUnderline = underlineSelected(style);
    // Going from none to dotted records both the switch and the change of kind, none to regular
    // only the switch, dotted to word only the change, and dotted to none only the switch.
    if (oldUnderline != newUnderline) {
        if (oldUnderline != 0) {
            mAnalytics.Record(newUnderline != 0 ? QSRevDlgAnalytics::kChangeUndStyle
                                                : QSRevDlgAnalytics::kUnderlineOnOff);
        } else {
            mAnalytics.Record(QSRevDlgAnalytics::kUnderlineOnOff);
            if (newUnderline != QSFontSpec::kUnderline)
                mAnalytics.Record(QSRevDlgAnalytics::kChangeUndStyle);
        }
    }
    if (((old ^ style) & QSFontSpec::kStrikeout) != 0)
        mAnalytics.Record(QSRevDlgAnalytics::kStrikethruOnOff);
}

bool QKRevisionEditWindowController::acceptChanges() {
    QSRevisionObject& revision = mRevisionObject;
    const std::string label = mLabelField->text().toStdString();
    // Each value is compared before it is stored, so an OK without edits records no event for it.
    if (label != revision.GetName()) {
        mAnalytics.Record(QSRevDlgAnalytics::kEditLabel);
        revision.SetName(label);
    }
    const QSColor pageColor = GetRevisionPageColorAt(mPageColorPopUp->currentIndex());
    if (pageColor != revision.GetPageColor()) {
        mAnalytics.Record(QSRevDlgAnalytics::kChangePageColor);
        revision.SetPageColor(pageColor);
    }
    const bool fullDraft = mPageStylePopUp->currentIndex() == kFullDraft;
    if (fullDraft != revision.IsFullRevision()) {
        mAnalytics.Record(QSRevDlgAnalytics::kChangeShowOn);
        revision.SetFullRevision(fullDraft);
    }
    const int32_t style = ChosenStyle();
    // Logged first, since SetStyle overwrites the old style that the log compares with.
    logTextStyleChange(style);
    revision.SetStyle(style);
    // Converting to the original spec keeps a colour that merely changed its representation from
    // being compared in another form. If the conversion yields no valid colour, black is stored.
    const QColor converted = mTextColor.convertTo(mTextColorspace);
    const QSColor textColor = converted.isValid() ? QKFromQColor(converted) : QSColor(0, 0, 0);
    if (textColor != revision.GetTextColor()) {
        mAnalytics.Record(QSRevDlgAnalytics::kChangeColor);
        revision.SetTextColor(textColor);
    }
    const std::string mark = mMarkField->text().toStdString();
    if (mark != revision.GetMark()) {
        mAnalytics.Record(QSRevDlgAnalytics::kEditMark);
        revision.SetMark(mark);
    }
    // Called once, after the last Record, so that the report covers every change made above.
    mAnalytics.Report();
    return true;
}
