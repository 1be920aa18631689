// The RTF document of a text's scrap, with the names of its paragraphs' elements for a script
// scrap, laid out on the text's paper. Writing RTF needs the platform's rich-text writer, so the
// application installs the writer in its QSAbstractSingleton holder at start-up.
#pragma once

#include <string>

class QSRozavScrapText;

// The paper in points and the margins above and below the text; the writer takes the left and
// right margins from the paragraphs' indents, so that none of them lies outside its margins.
struct QSRTFPage {
    int mWidth = 0;
    int mHeight = 0;
    int mTopMargin = 0;
    int mBottomMargin = 0;
};

class QSScrapRTFWriter {
public:
    virtual ~QSScrapRTFWriter() = default;

    // The RTF as UTF-8; empty when the scrap holds no text.
    virtual std::string MakeRTFFromScrap(QSRozavScrapText& scrap, const QSRTFPage& page) = 0;
};
