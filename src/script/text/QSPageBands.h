// The bands of one script page, in the coordinates of the text's view: its body, its header
// and footer, and the lines of the MORE and CONT'D marks above and below the text. All take the
// page's x and the page area's width.
#pragma once

#include "core/geometry/QSGenericRect.h"

struct QSPageBands {
    QSGenericRect<int> mBody;
    QSGenericRect<int> mHeader;
    QSGenericRect<int> mFooter;
    QSGenericRect<int> mDialogueTop;
    QSGenericRect<int> mSceneTop;
    QSGenericRect<int> mBottom;

    bool operator==(const QSPageBands&) const = default;
};
