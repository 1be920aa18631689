// An input filter that says why it refuses an entry: the writer is told the reason in a note
// alert, and the dialog stays open for another try.
#pragma once

#include "core/ui/QSInputFilter.h"

#include <string>

class QSCheckedEntryFilter : public Filter {
public:
    // Why the entry cannot be taken; empty when it can.
    virtual std::string CheckEntry(const std::string& entry) const = 0;
    // A refusal alerts with the reason, when there is a dialog factory to show it.
    bool AcceptEntry(const std::string& entry) const final;
};
