#include "platform/printing/LPrintSpec.h"

#include <cmath>

namespace {
int Points(double value) {
    return static_cast<int>(std::lround(value));
}

// The paper turned to the orientation: a landscape sheet is the portrait one turned a quarter,
// its left margin on top.
LPrintSpec::Paper Oriented(const LPrintSpec::Paper& paper, bool landscape) {
    if (!landscape)
        return paper;
    return {paper.mHeight, paper.mWidth, paper.mLeft, paper.mBottom, paper.mRight, paper.mTop};
}
} // namespace

const std::shared_ptr<LPrintSpec>& LPrintSpec::GetDefault() {
    // A plain static: the default record, which no test replaces.
    static const std::shared_ptr<LPrintSpec> sDefault = std::make_shared<LPrintSpec>();
    return sDefault;
}

QSGenericRect<int> LPrintSpec::GetPaperRect() const {
    if (!mPaper)
        return {};
    const Paper sheet = Oriented(*mPaper, mLandscape);
    return {0, 0, Points(sheet.mWidth), Points(sheet.mHeight)};
}

QSGenericRect<int> LPrintSpec::GetPrintableRect() const {
    if (!mPaper)
        return {};
    const Paper sheet = Oriented(*mPaper, mLandscape);
    const int left = Points(sheet.mLeft);
    const int top = Points(sheet.mTop);
    return {left, top, Points(sheet.mWidth - sheet.mRight) - left,
            Points(sheet.mHeight - sheet.mBottom) - top};
}

int LPrintSpec::GetTopMargin() const {
    return mPaper ? static_cast<int>(Oriented(*mPaper, mLandscape).mTop) : 0;
}

int LPrintSpec::GetBottomMargin() const {
    return mPaper ? static_cast<int>(Oriented(*mPaper, mLandscape).mBottom) : 0;
}
