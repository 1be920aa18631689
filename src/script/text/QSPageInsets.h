// The room a script page gives, from the paper's top and bottom edges, to what surrounds its
// text: the header and footer, and the lines that carry the MORE and CONT'D marks.
#pragma once

struct QSPageInsets {
    int mHeaderHeight = 0;
    int mFooterHeight = 0;
    // The line above the text for a continued speech's cue.
    int mDialogueTopHeight = 0;
    // The line under the header for a continued scene's mark.
    int mSceneTopHeight = 0;
    // The line under the text for a broken speech's or scene's mark.
    int mBottomHeight = 0;
    int mTextTop = 0;
    int mTextBottom = 0;

    bool operator==(const QSPageInsets&) const = default;
};
