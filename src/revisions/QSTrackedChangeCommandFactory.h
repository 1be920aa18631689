// The commands behind the tracking, accept and reject items, as menu and toolbar validation
// builds them: for an item, not for a view.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSDocument;

class QSTrackedChangeCommandFactory {
public:
    // The command of the tracking switch (its menu and toolbar tags), of accepting or rejecting
    // one change (with no popover and no view) or all of them, for the document; an empty
    // command for any other tag.
    [[nodiscard]] static QSCommand CreateCommand(QSDocument* document, int32_t tag);
};
