// The notes pane's controls on Qt, under the navigator's Script Notes table: the title field,
// the colour and type pop-ups, the body (a rich-text field whose edits are undone through the
// script's history) and the buttons that insert a note in the script, insert a general note and
// delete the current note.
#pragma once

#include "navigator/qt/QKNavPanelController.h"
#include "notes/QSNavScriptNoteController.h"
#include "views/qt/view/QKRTFNSTextView.h"
#include "views/qt/widgets/QKThemeObserver.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

class QKNavScriptNoteController : public QObject,
                                  public QSNavScriptNoteController,
                                  public QKNavPanelController,
                                  public QKRTFNSTextViewDelegate,
                                  public QKThemeObserverHandler {
    Q_OBJECT
public:
    QKNavScriptNoteController();
    ~QKNavScriptNoteController() override;

    QWidget* GetView() const override { return mView; }
    // The controls, then the buttons, which follow the active pane.
    void RefreshData() override {
        Refresh();
        UpdateButtons();
    }
    // The body takes the focus.
    void MakeFirstResponder() override { FocusBody(); }

    void SetNoteName(const std::string& name) override;
    std::string GetNoteName() const override;
    void SelectColorIndex(int index) override;
    int GetSelectedColorIndex() const override;
    void SetBodyText(QSRozavText* body) override;
    void SelectType(const std::string& type) override;
    std::string GetSelectedType() const override;
    std::shared_ptr<QSRozavText> GetBodyText() const override;
    void EnableName(bool enable) override;
    void EnableColor(bool enable) override;
    void EnableBody(bool enable) override;
    void EnableType(bool enable) override;
    void EnableInsertButton(bool enable) override;
    void EnableGeneralButton(bool enable) override;
    void EnableDeleteButton(bool enable) override;
    void FocusBody() override;
    // The note manager's types then "New Type...", and the body set up for the active script.
    void ReloadTypesAndBody() override;

    void rtfTextViewDidEndEditing() override { CommitBody(); }
    void refreshTheme() override { RefreshBody(); }

    // The colour pop-up's action: the custom entry asks the colour panel first.
    void ChangeColorFromPopup();

    QLineEdit* GetNameField() const { return mName; }
    QComboBox* GetColorPopup() const { return mColor; }
    QComboBox* GetTypePopup() const { return mType; }
    QKRTFNSTextView* GetBodyField() const { return mBody; }
    QPushButton* GetInsertButton() const { return mInsert; }
    QPushButton* GetGeneralButton() const { return mGeneral; }
    QPushButton* GetDeleteButton() const { return mDelete; }

protected:
    // A pop-up about to open takes the focus, so that a field being edited commits first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mView;
    QLineEdit* mName = nullptr;
    QComboBox* mColor = nullptr;
    QComboBox* mType = nullptr;
    QKRTFNSTextView* mBody = nullptr;
    QPushButton* mInsert = nullptr;
    QPushButton* mGeneral = nullptr;
    QPushButton* mDelete = nullptr;
    std::unique_ptr<QKThemeObserver> mThemeObserver;
};
