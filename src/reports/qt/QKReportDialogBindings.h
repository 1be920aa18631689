// The report dialog models made concrete for their sheets: the font pop-up, and the sort pop-up,
// of the controller bound to the model's operations. Strings pass as UTF-8.
#pragma once

#include "reports/qt/QKReportDialogController.h"

#include <QComboBox>
#include <QString>

#include <string>
#include <utility>

// Implements a dialog model's pop-up operations on Qt combo boxes by deriving from the model,
// given as Core. The font layer holds the controller reference, and the sort layer builds on it
// for sheets whose controller also has sortBy(). Items are identified by their titles, not by
// index.
template <typename Core, typename Controller> class QKReportDialogWithFontCombo : public Core {
public:
    // The arguments after the controller go to Core, which is built before mController is bound.
    // These operations therefore cannot be used from Core's constructor; InitDialog is a separate,
    // later step.
    template <typename... Args>
    explicit QKReportDialogWithFontCombo(Controller& controller, Args&&... args)
        : Core(std::forward<Args>(args)...), mController(controller) {}

    void AddFontItem(const std::string& title) override {
        mController.selectFont()->addItem(QString::fromStdString(title));
    }
    // findText gives -1 for a title the pop-up lacks, which leaves no current item, and
    // GetSelectedFont then returns an empty string.
    void SelectFontItem(const std::string& title) override {
        QComboBox* popUp = mController.selectFont();
        popUp->setCurrentIndex(popUp->findText(QString::fromStdString(title)));
    }
    std::string GetSelectedFont() const override {
        return mController.selectFont()->currentText().toStdString();
    }

protected:
    Controller& mController;
};

template <typename Core, typename Controller>
class QKReportDialogWithSortCombo : public QKReportDialogWithFontCombo<Core, Controller> {
public:
    using QKReportDialogWithFontCombo<Core, Controller>::QKReportDialogWithFontCombo;

    void AddSortItem(const std::string& title) override {
        this->mController.sortBy()->addItem(QString::fromStdString(title));
    }
    // Unlike the font selection, an unknown title leaves the current item as it was, and false
    // tells the model so.
    bool SelectSortItem(const std::string& title) override {
        QComboBox* popUp = this->mController.sortBy();
        const int index = popUp->findText(QString::fromStdString(title));
        if (index < 0)
            return false;
        popUp->setCurrentIndex(index);
        return true;
    }
    std::string GetSelectedSortItem() const override {
        return this->mController.sortBy()->currentText().toStdString();
    }
};
