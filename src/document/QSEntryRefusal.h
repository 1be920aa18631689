// Tells the writer why a dialog's entry was refused, in a note alert; nothing without a dialog
// factory.
#pragma once

#include <string>

void QSShowEntryRefusal(const std::string& reason);
