// Whether a text the writer typed can be the name of a file in a folder.
#pragma once

#include "core/ui/QSInputFilter.h"

#include <string_view>

class QSFileNameFilter : public Filter {
public:
    // The characters a name the writer confirms may not hold.
    static constexpr std::string_view kRefusedCharacters = "!?><:\"\\/|*";

    QSFileNameFilter() : Filter(kFileName) {}

    // Not empty and no "/" or NUL, so it can neither name another folder nor be cut short.
    static bool IsAcceptable(std::string_view name);

    // Refuses an empty name with "Please provide a file name." and one that holds a refused
    // character with a message that lists them all, the double quote included.
    bool AcceptEntry(const std::string& text) const override;
};
