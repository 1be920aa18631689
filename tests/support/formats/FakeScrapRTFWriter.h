// An RTF writer for the formats' tests: "{\rtf1 " and the scrap's plain text, paragraphs ended
// by "\par ", then "}"; it keeps where the last scrap said it came from and the page it was
// given.
#pragma once

#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/text/QSRozavText.h"
#include "formats/export/QSScrapRTFWriter.h"
#include "text/ranges/QSRangeConstants.h"

#include <string>

class FakeScrapRTFWriter : public QSScrapRTFWriter {
public:
    std::string MakeRTFFromScrap(QSRozavScrapText& scrap, const QSRTFPage& page) override {
        mSource = scrap.GetSourceRange();
        mPage = page;
        if (mAnswerNothing || scrap.GetText() == nullptr)
            return {};
        std::string rtf = "{\\rtf1 ";
        for (const char c : scrap.GetText()->GetText(qs::textinterface::range::DOCUMENT, 0)) {
            if (c == '\r')
                rtf += "\\par ";
            else
                rtf += c;
        }
        return rtf + "}";
    }

    QSRozavScrapText::SourceRange mSource;
    QSRTFPage mPage;
    bool mAnswerNothing = false;
};
