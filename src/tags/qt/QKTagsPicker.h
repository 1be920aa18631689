// The small modal picker of one tag or one category: a prompt over a pop-up of the active
// script's tags (a name shared by tags of several categories shows its category after " : ")
// or its categories, each in its category's look.
#pragma once

#include "tags/QSTagsPickerDlgFactory.h"
#include "tags/qt/QKTagDisplayMgr.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class QKTagsPicker : public QDialog {
    Q_OBJECT

public:
    QKTagsPicker(const std::string& title, const std::string& prompt,
                 const std::vector<QKTagDisplayMgr::StyledLabel>& items, QWidget* parent);

    // The chosen item's plain label; empty before OK.
    const std::string& stringValue() const { return mSelected; }
    QComboBox* listPopUpButton() const { return mList; }
    QPushButton* okButton() const { return mOk; }
    QLabel* promptText() const { return mPrompt; }

private:
    QLabel* mPrompt;
    QComboBox* mList;
    QPushButton* mOk;
    std::string mSelected;
};

class QKTagsPickerDlgFactory : public QSTagsPickerDlgFactory {
public:
    std::string ChooseTag() override;
    std::string ChooseCategory() override;

    // The labels the tag picker offers, in list order.
    static std::vector<QKTagDisplayMgr::StyledLabel> TagItems(const QSTagDisplayMgr& manager);
    static std::vector<QKTagDisplayMgr::StyledLabel> CategoryItems(const QSTagDisplayMgr& manager);

protected:
    // Runs the picker modally; the chosen label, or empty.
    virtual std::string RunPicker(const std::string& title, const std::string& prompt,
                                  const std::vector<QKTagDisplayMgr::StyledLabel>& items);
};
