// The macros sheet of a script window: one row per macro, labelled with the Alt and digit keys
// that play it, and the selected macro's title, text, element and following element. The
// script's macros change only on OK, all at once; each row's edits are kept as the selection
// leaves it.
#pragma once

#include "script/text/QSMacroObject.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QKMacrosDialog;
class QLineEdit;
class QListWidget;
class QSSPDocument;

class QKMacrosDialogController : public QKWindowController {
    Q_OBJECT

public:
    // The dialog outlives the controller; it is not owned.
    QKMacrosDialogController(QKMacrosDialog& dialog, QWidget* parentWindow);

    // "Opt-" for rows 0 to 9, "Opt-Shift-" for the rest, then the digit (row + 1) mod 10, then
    // ": " and the name, or ":" alone for an empty name.
    static QString RowLabel(int row, const std::string& name);
    // "011" or "111" and the row's digit.
    static std::string RowShortcut(int row);

    void ok();
    void cancel();

    QListWidget* macroTable() const { return mMacroTable; }

protected:
    void windowDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTable();
    void buildElementsMenu(QComboBox& popUp);
    QString getObjectFromDataID(int row) const;
    QSMacroObject& macroAt(int row);
    void dataToControls(int row);
    void controlsToData(int row);
    void selectPopUpItem(QComboBox& popUp, const std::string& name);
    std::string popUpElementName(const QComboBox& popUp) const;
    void textDidChange(const QString& text);
    void selectionDidChange();

    QKMacrosDialog& mDialog;
    QListWidget* mMacroTable = nullptr;
    QLineEdit* mMacroTitle = nullptr;
    QLineEdit* mMacroText = nullptr;
    QComboBox* mMacroElementPopUp = nullptr;
    QComboBox* mTransitionElementPopUp = nullptr;
    QStringList mMacroListArray;
    // The row the controls show.
    int mShownRow = -1;
};

class QKMacrosDialog {
public:
    // The text of the pop-ups' first item, which names no element; the list stores "None".
    static constexpr const char* kNoElement = "None";

    // The document must have a script text and outlive the dialog.
    QKMacrosDialog(QSSPDocument& document, QWidget* scriptWindow);
    ~QKMacrosDialog();

    // The sheet on the script window, or application-modal without one; returns at once. The
    // dialog lives until the sheet ends.
    static std::shared_ptr<QKMacrosDialog> DoMacrosDialog(QSSPDocument& document,
                                                          QWidget* scriptWindow);

    std::vector<QSMacroObject>& GetWorkingList() { return mWorkingList; }
    QSSPDocument& GetDocument() const { return mDocument; }
    QKMacrosDialogController& GetController() const { return *mController; }
    // The script's list becomes the working list; the document is marked edited when it
    // changed.
    void StoreWorkingList();

private:
    std::vector<QSMacroObject> mWorkingList;
    QSSPDocument& mDocument;
    std::unique_ptr<QKMacrosDialogController> mController;
};
