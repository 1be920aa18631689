// The script text's page insets: the MORE and CONT'D lines join the header and footer in the
// room above and below the page's text, so that the marks never overlap it.
#include "script/text/QSSPText.h"

#include "script/morecontinued/QSMoreContinued.h"
#include "text/graphics/QSFontMetrics.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>

QSPageInsets QSSPText::GetPageInsets() {
    QSPageInsets insets;
    GetHeaderFooterHeights(insets.mHeaderHeight, insets.mFooterHeight);
    if (mScript && !IsSpeedView()) {
        const QSMoreContinued& marks = GetMoreContinued();
        // Measured only when a mark needs its line.
        const auto line = [this] { return GetMoreContinuedLineHeight(); };
        if (marks.GetSceneTopEnabled())
            insets.mSceneTopHeight = line();
        if (marks.GetDialogueContinuedEnabled())
            insets.mDialogueTopHeight = line();
        if (marks.GetSceneBottomEnabled() || marks.GetDialogueMoreEnabled())
            insets.mBottomHeight = line();
    }
    insets.mTextTop = std::max(GetTopMargin(), insets.mHeaderHeight + insets.mSceneTopHeight +
                                                   insets.mDialogueTopHeight + GetHeaderMargin());
    insets.mTextBottom = std::max(GetBottomMargin(),
                                  insets.mBottomHeight + insets.mFooterHeight + GetFooterMargin());
    return insets;
}

int QSSPText::GetTextTop() {
    return GetPageInsets().mTextTop;
}

int QSSPText::GetTextBottom() {
    return GetPageInsets().mTextBottom;
}

int QSSPText::GetMoreContinuedLineHeight() {
    if (mMoreContinuedLineHeight == -1) {
        QSGraphics graphics = MakeGraphics();
        mMoreContinuedLineHeight =
            graphics.GetFontMetrics(GetMoreContinued().GetFontSpec()).GetHeight();
    }
    return mMoreContinuedLineHeight;
}
