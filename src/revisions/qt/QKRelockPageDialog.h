// The choice of a locked page to adjust, asked in the adjust-page dialog.
#pragma once

#include "script/pages/QSRelockPageDialog.h"

class QKRelockPageDialog : public QSRelockPageDialog {
public:
    Choice ChoosePage(const std::vector<std::string>& labels) override;
};
