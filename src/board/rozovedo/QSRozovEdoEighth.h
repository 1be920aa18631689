// One eighth of a page of the Rozov Edo's strip: the page it belongs to, how that page is
// numbered and where the eighth begins across the strip.
#pragma once

#include <cstdint>
#include <string>

struct QSRozovEdoEighth {
    // The page's index in the script text, 0 first.
    uint64_t mPageIndex = 0;
    // On the first eighth of a page only.
    std::string mLabel;
    // The running number of numbered pages; -1 for a page that a locked page's level makes.
    int64_t mPageNumber = -1;
    // The running index over the whole strip.
    int mEighthIndex = 0;
    // The left edge across the strip; -1 until laid out.
    double mX = -1.0;
    // The page has no number of its own.
    bool mUnnumbered = false;
    // A further page of a locked page.
    bool mInsertedPage = false;
};
