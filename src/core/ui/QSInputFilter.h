// What an input dialog asks before it takes the writer's entry: a filter may refuse it, tell the
// writer why, and keep the dialog open for another try.
#pragma once

#include <string>

class Filter {
public:
    virtual ~Filter() = default;

    // The text in the field when the writer confirms; a refusal has already told the writer why.
    virtual bool AcceptEntry(const std::string& text) const = 0;
};
