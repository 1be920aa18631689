// A checked-in listing of a PDF's words, one to a line: page, left edge and bottom in points,
// then the text; read back to compare with a PDF, and written from one to make a new listing.
#pragma once

#include "support/PDFReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct ListedWord {
    int mPage = 0;
    double mLeft = 0;
    double mBottom = 0;
    std::string mText;
};

inline std::vector<ListedWord> ReadListing(const std::filesystem::path& path) {
    std::vector<ListedWord> words;
    std::ifstream in(path);
    for (ListedWord word; in >> word.mPage >> word.mLeft >> word.mBottom >> word.mText;)
        words.push_back(word);
    return words;
}

inline std::string ListingOf(const std::vector<PDFWord>& words) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed;
    for (const PDFWord& word : words)
        out << word.mPage << ' ' << word.mLeft << ' ' << word.mBottom << ' ' << word.mText << '\n';
    return out.str();
}
