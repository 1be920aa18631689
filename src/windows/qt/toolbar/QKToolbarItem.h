// An item of a document window's toolbar that decides its own enabled state. The toolbar asks
// every item whenever it refreshes.
#pragma once

class QKToolbarItem {
public:
    virtual ~QKToolbarItem() = default;

    virtual void validate() = 0;
};
