// The writer of one paragraph of a script text as a "Paragraph" element: its format where it
// differs from its element's, its number, bookmark and label, and "Type" last; a scene heading's
// scene properties first among its children, then its links, its runs and its user data.
#pragma once

#include "xml/paragraphs/QSXMLTextParagraphNodeWriter.h"

class QSElement;
class QSSPParagraphRun;
class QSXMLSPRunText;

class QSXMLSPParagraphNodeWriter : public QSXMLTextParagraphNodeWriter {
public:
    // Opens the "Paragraph" element. The range is the paragraph without its break. The text
    // must outlive the writer.
    QSXMLSPParagraphNodeWriter(QSXMLSPRunText& text, const QSGenericRange<int>& range, QSXML& xml);

protected:
    // A paragraph in its element's exact format has no format attribute; a differing one has
    // all of them, its space before counted in lines of its style.
    void WriteAttributes() override;
    // The run's links to cards ("Links") when one of them has its card, then the paragraph's
    // runs.
    void WriteContent() override;
    // The user data of the paragraph's run and, last, its alternates ("Alts").
    void WriteUserData() override;
    // Script paragraphs keep no tab stops.
    void WriteTabStops() override {}
    // A run in its element's exact font has no attribute.
    std::unique_ptr<QSXMLNodeWriter> CreateTextWriter(const QSGenericRange<int>& range) override;
    // An omitted scene writes its element; other objects are written as the base writes them.
    std::unique_ptr<QSXMLNodeWriter> CreateEmbedWriter(const QSStyleRun& run) override;

private:
    // The tracked changes of the break before the paragraph, which no "Text" element holds.
    void WriteParagraphBreakMarkup();
    // Null when the paragraph has none.
    QSSPParagraphRun* GetParagraphRun();

    QSXMLSPRunText& mSPText;
};
