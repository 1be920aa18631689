/*
 * Turns the manager's left and right locations into one box per shown side; a side not shown stays
 * empty. The right box includes kRoom, so its text ends short of the right location.
 */
#include "script/scenes/QSSceneNumberPlaces.h"

#include "script/text/QSSceneNumberMgr.h"

QSSceneNumberPlaces::QSSceneNumberPlaces(const QSSceneNumberMgr& numbers, int pageLeft, int top,
                                         int height, int textWidth) {
    const int width = textWidth + kRoom;
    if (numbers.GetShowNumbersOnLeft())
        mLeft = QSGenericRect<int>{pageLeft + numbers.GetLeftLocation(), top, width, height};
    if (numbers.GetShowNumbersOnRight())
        mRight =
            QSGenericRect<int>{pageLeft + numbers.GetRightLocation() - width, top, width, height};
}
