// The dialog that adds one tag to whole scenes: the heading of the scene (or a text for
// several), the categories and their tags as in the popover, and the tag's name. OK answers
// the name and the category row; the Tags pane does the tagging.
#pragma once

#include "script/scenes/QSScene.h"
#include "tags/qt/QKTaggingViewController.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;

class QKTagSceneDialog : public QDialog, public QKTaggingDelegate {
    Q_OBJECT

public:
    static constexpr unsigned kSeveralScenesHeadingID = 42839;

    QKTagSceneDialog(QKTagDisplayMgr& manager, std::vector<QSScene> scenes, QWidget* parent);

    QTableView* catTable() const override { return mCatTable; }
    QTableView* existingDefsTable() const override { return mExistingDefsTable; }
    QLineEdit* tagLabelField() const override { return mLabelField; }
    QPushButton* okBtn() const override { return mOk; }
    QKTagDisplayMgr* tagDispMgr() const override { return &mManager; }
    void selectRow(int row, QTableView* table) override;
    void updateControls() override;

    void onSubmit();
    const std::string& label() const { return mLabel; }
    int catRow() const { return mCatRow; }
    const std::vector<QSScene>& selectedScenes() const { return mScenes; }
    QString headingText() const;

private:
    QKTagDisplayMgr& mManager;
    std::vector<QSScene> mScenes;
    QLabel* mHeading;
    QTableView* mCatTable;
    QTableView* mExistingDefsTable;
    QLineEdit* mLabelField;
    QPushButton* mOk;
    QKTaggingViewController* mTagging;
    std::string mLabel;
    int mCatRow = -1;
};
