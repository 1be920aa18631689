// Makes the menu commands of an engine text's pane that carry an argument: the scaling of its
// zoom menu, and the font, font size and space before of its format menus. The platform
// installs the factory at start-up.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>
#include <string>

class QSTextDisplay;

class QSRozavCommandFactory {
public:
    virtual ~QSRozavCommandFactory() = default;

    // The display outlives the command. An empty command (not handled) for any other id.
    virtual QSCommand CreateCommand(int32_t id, QSTextDisplay& display,
                                    const std::string& argument) = 0;
};
