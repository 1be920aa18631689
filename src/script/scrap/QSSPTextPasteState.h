// The state of one paste into a script text, from the moment its position is prepared until
// the pasted paragraphs have their elements: the scrap, the map from the scrap's paragraph
// styles to the script's, whether the position was prepared for whole paragraphs, and the
// actions left for the end.
#pragma once

#include "core/notify/QSNotificationCenter.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSRozavScrapText;

struct QSSPTextPasteState {
    using DeferredAction = std::function<void(QSSPTextPasteState& state, QSRozavScrapText& scrap)>;

    explicit QSSPTextPasteState(QSRozavScrapText& scrap) : mScrap(&scrap) {}

    QSRozavScrapText* mScrap; // not owned; outlives the paste
    std::map<int, int> mElementMap;
    // While it lives, no notification gets through.
    std::unique_ptr<QSNotificationFilterScope> mFilter;
    bool mPlaced = false;
    int mPastePosition = 0;
    std::vector<DeferredAction> mDeferredActions;
};
