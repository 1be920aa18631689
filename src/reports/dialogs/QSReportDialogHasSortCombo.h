// The sort pop-up of a report dialog, which the platform binds.
#pragma once

#include <string>

class QSReportDialogHasSortCombo {
public:
    virtual ~QSReportDialogHasSortCombo() = default;

    virtual void AddSortItem(const std::string& title) = 0;
    // Selects the item of the title; false when there is none.
    virtual bool SelectSortItem(const std::string& title) = 0;
    // Empty when nothing is selected.
    virtual std::string GetSelectedSortItem() const = 0;
};
