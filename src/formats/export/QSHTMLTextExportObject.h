// One HTML5 page titled after the script: a fixed head with a credit line and a link to the
// bottom, the text laid out line by line with its scene numbers inside a preformatted block, and
// a fixed foot. Every line ends in a return and a line feed, as the laid-out lines do.
#pragma once

#include "formats/export/QSLayoutTextExportObject.h"

#include <string>

class QSHTMLTextExportObject : public QSLayoutTextExportObjectBase {
public:
    QSHTMLTextExportObject(QSMultiPageText* text, std::unique_ptr<QSOTextStream> stream,
                           QSMemObject* memory, std::string name, std::string title);

    // "&", "<" and ">" as character references, so that script text never reads as markup.
    static std::string EscapeMarkup(const std::string& text);

protected:
    bool DoIncrementalAction(int& position) override;
    std::string Encode(const std::string& text) const override { return EscapeMarkup(text); }

private:
    std::string Head() const;
    std::string Foot() const;
    std::string Credit() const;

    // The document's title; the page is titled after the first head comment without one.
    std::string mTitle;
};
