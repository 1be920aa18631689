// What the header and footer margin check asks of a paged text: its header and footer margins,
// in points, which it may enlarge.
#pragma once

class QSHeaderFooterMargins {
public:
    virtual ~QSHeaderFooterMargins() = default;

    virtual int GetHeaderMargin() = 0;
    virtual int GetFooterMargin() = 0;
    // Also for the text linked to it.
    virtual void SetHeaderMargin(int margin) = 0;
    virtual void SetFooterMargin(int margin) = 0;
};
