// The paper sizes a paged text can be laid out on, and the paper of the default printer.
#pragma once

#include <string>
#include <vector>

struct QSPaperEntry {
    std::string mName;
    // In inches.
    double mWidth = 0;
    double mHeight = 0;
};

// "US Letter" first, the fallback of every look-up, then "A4".
const std::vector<QSPaperEntry>& QSGetPaperList();

// The first list entry within 7 points of the default printer's paper in both sizes; the first
// entry when none is, when there is no default printer or when no print factory is installed.
QSPaperEntry QSDefaultPaper();

// The last entry of exactly that size (name), or QSDefaultPaper().
QSPaperEntry QSFindPaperBySize(double width, double height);
QSPaperEntry QSFindPaperByName(const std::string& name);
