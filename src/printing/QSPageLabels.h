// What the page navigator asks of the paged text whose pages it chooses: how many pages it has
// and which page a label that the user typed names.
#pragma once

#include <string>

class QSPageLabels {
public:
    virtual ~QSPageLabels() = default;

    // The number of pages once the whole text is paginated.
    virtual int GetPageCount() = 0;
    // The zero-based page that the label names, as the text numbers its pages ("12", "12A" for
    // a locked page); -1 when no page has that label.
    virtual int ParsePageNumber(const std::string& label) = 0;
};
