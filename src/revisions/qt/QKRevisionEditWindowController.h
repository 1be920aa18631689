// The modal window in which the writer edits one revision set: its label, page colour, whether
// it is a full draft, its text style (bold, one kind of underline, strikethrough), text colour
// and mark. OK writes what changed into the set and reports the writer's actions.
#pragma once

#include "revisions/QSRevDlgAnalytics.h"

#include <QColor>
#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QSRevisionObject;

class QKRevisionEditWindowController : public QDialog {
    Q_OBJECT

public:
    // The segments of the text style control.
    enum Segment { kBoldSegment, kUnderlineSegment, kStrikethroughSegment };
    // The items of the page style and underline pop-ups, in the order they list them.
    enum PageStyle { kRevisedPagesOnly, kFullDraft };
    enum Underline { kRegularUnderline, kDottedUnderline, kWordUnderline };

    // Edits the set, which is not owned and outlives the window.
    explicit QKRevisionEditWindowController(QSRevisionObject& revision, QWidget* parent = nullptr);

    // Runs the window modally over the window; OK writes the changes into the set.
    static void showEditorWithRevision(QSRevisionObject& revision, QWidget* window);

    QLineEdit& revisionSetTextField() const { return *mLabelField; }
    QComboBox& revisionPageColorPopUp() const { return *mPageColorPopUp; }
    QComboBox& pageStylePopUp() const { return *mPageStylePopUp; }
    QButtonGroup& textStyleSegmentedControl() const { return *mTextStyleControl; }
    QToolButton& segment(Segment segment) const;
    QPushButton& colorPicker() const { return *mColorPicker; }
    QComboBox& underlinePopUp() const { return *mUnderlinePopUp; }
    QLineEdit& revisionMarkTextField() const { return *mMarkField; }
    QPushButton& cancelButton() const { return *mCancelButton; }
    QPushButton& okButton() const { return *mOkButton; }

    // The text colour the colour picker shows.
    QColor textColor() const { return mTextColor; }
    void chooseTextColor(const QColor& color);
    QSRevDlgAnalytics& analytics() { return mAnalytics; }

    // Writes what differs from the set into it, recording each change, and reports.
    bool acceptChanges();
    // Records the analytics codes of the change from the set's style to the new style.
    void logTextStyleChange(int32_t style);
    static int32_t underlineSelected(int32_t style);

public slots:
    void textStyleChanged();
    // A label with nothing but blanks keeps the window open with an alert; any other is
    // trimmed and ends the modal run with 1.
    void ok();
    void cancel();
    void reject() override;

private:
    void Layout();
    void InitializePageColorPopup();
    void InitializeEditor();
    void PickTextColor();
    // The style the controls show.
    int32_t ChosenStyle() const;

    QSRevisionObject& mRevisionObject;
    QSRevDlgAnalytics mAnalytics;
    QColor::Spec mTextColorspace = QColor::Rgb;
    QColor mTextColor;

    QLineEdit* mLabelField;
    QComboBox* mPageColorPopUp;
    QComboBox* mPageStylePopUp;
    QButtonGroup* mTextStyleControl;
    QPushButton* mColorPicker;
    QComboBox* mUnderlinePopUp;
    QLineEdit* mMarkField;
    QPushButton* mCancelButton;
    QPushButton* mOkButton;
};
