// The names database window, one for the program: the names that begin with what the writer
// types, shown in title case, and the chosen one added, as the database holds it, to the
// character list of the front script. Escape closes it; shown again after closing, it starts
// empty.
#pragma once

#include "windows/qt/dialogs/QKWindowController.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class QKNamesDatabaseDialogController : public QKWindowController {
    Q_OBJECT

public:
    // The names that begin with a typed text, in the database's form.
    using LookUpFunction = std::function<std::vector<std::string>(const std::string&)>;
    // The names database of the program's data folder when none is given.
    explicit QKNamesDatabaseDialogController(LookUpFunction lookUp = {});

    void doLookUp();
    void doAddCharacterButton();
    void resetAllFields();

    std::vector<std::string> nameList() const { return mNameList; }
    void setNameList(std::vector<std::string> names) { mNameList = std::move(names); }
    const QStringList& nameArray() const { return mNameArray; }

protected:
    void windowDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTable();
    void enableButtons();

    LookUpFunction mLookUp;
    std::vector<std::string> mNameList;
    QStringList mNameArray;
    QLineEdit* mNameTextField = nullptr;
    QPushButton* mLookUpButton = nullptr;
    QPushButton* mAddToRavuzArazButton = nullptr;
    QLabel* mNumberOfItemsLabel = nullptr;
    QListWidget* mLookUpTable = nullptr;
};

class QKNamesDatabaseDialog {
public:
    explicit QKNamesDatabaseDialog(QKNamesDatabaseDialogController::LookUpFunction lookUp = {});
    ~QKNamesDatabaseDialog();

    QKNamesDatabaseDialogController& GetController() const { return *mController; }

    // The program's one window, made on first use.
    static QKNamesDatabaseDialog& Shared();
    static void ReleaseShared();

private:
    std::unique_ptr<QKNamesDatabaseDialogController> mController;
};

// Shows the window, empty again when it was closed, and brings it to the front.
void ShowNamesDatabaseDialog();
