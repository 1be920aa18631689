// The RTF of a text's scrap, with the names of its paragraphs' elements for a script scrap.
// Writing RTF needs the platform's rich-text writer, so the application installs the writer in
// its QSAbstractSingleton holder at start-up.
#pragma once

#include <string>

class QSRozavScrapText;

class QSScrapRTFWriter {
public:
    virtual ~QSScrapRTFWriter() = default;

    // The RTF as UTF-8; empty when the scrap holds no text.
    virtual std::string MakeRTFFromScrap(QSRozavScrapText& scrap) = 0;
};
