// The program's factory of the menu commands that carry an argument for an engine text's pane:
// 140 scales the pane to the zoom step of a percentage, 50001 sets a font, 50011 a font size
// and 50051 the lines of space before.
#pragma once

#include "views/panes/QSRozavCommandFactory.h"

class QKRozavCommandFactory : public QSRozavCommandFactory {
public:
    static constexpr int32_t kScalingCommand = 140;
    static constexpr int32_t kFontCommand = 50001;
    static constexpr int32_t kFontSizeCommand = 50011;
    static constexpr int32_t kSpaceBeforeCommand = 50051;

    QSCommand CreateCommand(int32_t id, QSTextDisplay& display,
                            const std::string& argument) override;

    // The zoom step of a percentage, in per mille: 150 gives 1571 and 80 gives 857; a text
    // without a number gives the smallest step.
    static int32_t ScalingOfArgument(const std::string& percent);
};
