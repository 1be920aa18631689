// What an input dialog asks before it takes the writer's entry: a filter may refuse it, tell the
// writer why, and keep the dialog open for another try. The plain filter takes any text.
#pragma once

#include <cstdint>
#include <string>

class Filter {
public:
    // What the dialog's field takes: any text, decimal digits only, or a file name.
    enum Kind : int32_t { kText = 0, kNumber = 1, kFileName = 2 };

    explicit Filter(Kind kind = kText) : mKind(kind) {}
    virtual ~Filter() = default;

    bool IsNumeric() const { return mKind == kNumber; }

    // Whether the current text with the characters from start to end (exclusive) replaced by
    // the replacement is acceptable. While typing (final false) every entry is; on
    // confirmation (final true) the proposed text goes to AcceptEntry.
    bool IsValid(const std::string& current, int32_t start, int32_t end,
                 const std::string& replacement, bool final) const;

    // The text in the field when the writer confirms; a refusal has already told the writer why.
    virtual bool AcceptEntry(const std::string& /*text*/) const { return true; }

private:
    Kind mKind;
};
