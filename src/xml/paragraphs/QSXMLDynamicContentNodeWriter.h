// The writer of a paragraph of a header, a footer or a watermark: a plain text's paragraph whose
// dynamic labels are written as "DynamicLabel" elements among its runs.
#pragma once

#include "xml/paragraphs/QSXMLTextParagraphNodeWriter.h"

class QSXMLDynamicContentNodeWriter : public QSXMLTextParagraphNodeWriter {
public:
    // Opens the "Paragraph" element; the text must outlive the writer.
    QSXMLDynamicContentNodeWriter(QSXMLRozavRunText& text, const QSGenericRange<int>& range,
                                  QSXML& xml)
        : QSXMLTextParagraphNodeWriter(text, range, xml, nullptr) {}

    // Whether paragraphs written into the element of that name hold dynamic labels.
    static bool HoldsDynamicContent(const std::string& elementName);

protected:
    // A label becomes a "DynamicLabel" with its type and its font; any other object is written
    // as the plain paragraph writes it.
    std::unique_ptr<QSXMLNodeWriter> CreateEmbedWriter(const QSStyleRun& run) override;
};
