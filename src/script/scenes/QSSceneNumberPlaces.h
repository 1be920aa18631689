// Where a scene's number stands on its page: the same places for the number beside a scene
// heading and beside the mark of a scene that runs on.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <optional>

class QSSceneNumberMgr;

struct QSSceneNumberPlaces {
    // Room between the right number and the right location.
    static constexpr int kRoom = 5;

    // Each side only while the manager shows numbers there. Within the band from top of that
    // height: the left number starts at the page's left plus the left location, and the right
    // one, as wide as the text, ends kRoom before the page's left plus the right location.
    QSSceneNumberPlaces(const QSSceneNumberMgr& numbers, int pageLeft, int top, int height,
                        int textWidth);

    std::optional<QSGenericRect<int>> mLeft;
    std::optional<QSGenericRect<int>> mRight;
};
