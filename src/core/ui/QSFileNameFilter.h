// Whether a text the writer typed can be the name of a file in a folder: it is not empty and
// holds no "/" and no NUL, so it can neither name another folder nor be cut short.
#pragma once

#include <string_view>

class QSFileNameFilter {
public:
    static bool IsAcceptable(std::string_view name);
};
