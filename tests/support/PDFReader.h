// What a PDF file holds, read back with poppler: its pages' sizes, its words with their boxes,
// and its fonts.
#pragma once

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-font.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

struct PDFWord {
    std::string mText;
    // Counted from 0, as ReadPDF numbers the pages.
    int mPage = 0;
    // In points from the top left of the page.
    double mLeft = 0;
    // Distances grow downward, so the top is the smaller of the two.
    double mTop = 0;
    double mBottom = 0;
    double mRight = 0;
};

struct PDFFont {
    std::string mName;
    bool mEmbedded = false;
};

struct PDFContents {
    // Stays false when the file cannot be opened, which tells such a file from a PDF without
    // words.
    bool mLoaded = false;
    std::string mTitle;
    // Width and height of each page's media box, in page order.
    std::vector<std::pair<double, double>> mPageSizes;
    std::vector<PDFWord> mWords;
    std::vector<PDFFont> mFonts;
};

inline std::string ToUTF8(const poppler::ustring& text) {
    const poppler::byte_array bytes = text.to_utf8();
    // Poppler's bytes carry no terminating null, so the string is built from their range.
    return std::string(bytes.begin(), bytes.end());
}

inline PDFContents ReadPDF(const std::string& path) {
    PDFContents contents;
    // Poppler hands over ownership of the document, and a null pointer when loading fails.
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path));
    if (!document)
        return contents;
    contents.mLoaded = true;
    contents.mTitle = ToUTF8(document->get_title());
    for (int i = 0; i < document->pages(); ++i) {
        // Each page is also the caller's to free, and goes before the document it came from.
        const std::unique_ptr<poppler::page> page(document->create_page(i));
        const poppler::rectf box = page->page_rect(poppler::media_box);
        contents.mPageSizes.emplace_back(box.width(), box.height());
        for (const poppler::text_box& word : page->text_list()) {
            const poppler::rectf b = word.bbox();
            // The order follows PDFWord's fields, bottom before right. All four are doubles, so a
            // swap would still compile.
            contents.mWords.push_back(
                {ToUTF8(word.text()), i, b.left(), b.top(), b.bottom(), b.right()});
        }
    }
    for (const poppler::font_info& font : document->fonts())
        contents.mFonts.push_back({font.name(), font.is_embedded()});
    return contents;
}

// The words that read exactly the text, in the file's order.
inline std::vector<PDFWord> WordsReading(const PDFContents& pdf, const std::string& text) {
    std::vector<PDFWord> words;
    // Poppler lists single words, so a text with a space in it matches none.
    std::copy_if(pdf.mWords.begin(), pdf.mWords.end(), std::back_inserter(words),
                 [&](const PDFWord& word) { return word.mText == text; });
    return words;
}
