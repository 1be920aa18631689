// The sort pop-up of a report dialog, which the platform binds.
#pragma once

#include <string>
#include <vector>

class QSReportDialogHasSortCombo {
public:
    virtual ~QSReportDialogHasSortCombo() = default;

    virtual void AddSortItem(const std::string& title) = 0;
    // Selects the item of the title; false when there is none.
    virtual bool SelectSortItem(const std::string& title) = 0;
    // Empty when nothing is selected.
    virtual std::string GetSelectedSortItem() const = 0;

    // Every choice in order, then the one to select; a title the pop-up lacks leaves the
    // selection as the pop-up has it.
    void FillSortCombo(const std::vector<std::string>& choices, const std::string& selected) {
        for (const std::string& choice : choices)
            AddSortItem(choice);
        SelectSortItem(selected);
    }
};
