// Makes the engine texts that the text-valued attributes of list items start with.
#pragma once

#include "core/lists/QSAttributeTextFactory.h"

class QSRozavAttributeTextFactory : public QSAttributeTextFactory {
public:
    // A new, empty engine text whose selection has the default font of new text values.
    std::shared_ptr<QSRozavText> CreateText() override;
    // Script scraps come with the script text; until then a scrap value starts empty.
    std::shared_ptr<QSSPScrapText> CreateScrapText() override { return nullptr; }
};
