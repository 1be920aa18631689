// The navigator's search text as a case-insensitive regular expression over a text: compiled
// once per search text; a text that is no valid pattern is searched for literally, and a
// match that runs past the time limit counts as no match.
#pragma once

#include <memory>
#include <string>

struct URegularExpression;

class QSRangeFilter {
public:
    QSRangeFilter();
    ~QSRangeFilter();
    QSRangeFilter(const QSRangeFilter&) = delete;
    QSRangeFilter& operator=(const QSRangeFilter&) = delete;

    // Whether the filter occurs anywhere in the UTF-8 text; an empty filter matches all.
    bool Matches(const std::string& filter, const std::string& text);
    // Whether the last filter compiled as a pattern (false: it is searched literally).
    bool IsPattern() const { return mIsPattern; }

private:
    void Compile(const std::string& filter);

    struct Closer {
        void operator()(URegularExpression* expression) const;
    };
    std::string mFilter;
    std::unique_ptr<URegularExpression, Closer> mExpression;
    bool mIsPattern = false;
};
