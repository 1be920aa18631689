// Asks the writer for one tag or one category of the active script, for the navigator's tags
// table; the platform installs the picker. The answer is the chosen item's label, empty when
// the writer cancelled or nothing could be offered.
#pragma once

#include <string>

class QSTagsPickerDlgFactory {
public:
    virtual ~QSTagsPickerDlgFactory() = default;
    virtual std::string ChooseTag() = 0;
    virtual std::string ChooseCategory() = 0;
};
