// The writer of one paragraph of a plain text as a "Paragraph" element: its element type and
// format as attributes, then one child per style run, its user data and its tab stops.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "text/formats/QSParagraphDesc.h"
#include "xml/base/QSXMLNodeWriter.h"

#include <memory>

class QSElementList;
class QSStyleRun;
class QSXMLRozavRunText;

class QSXMLTextParagraphNodeWriter : public QSXMLNodeWriter {
public:
    // Opens the "Paragraph" element. The range is the paragraph without its break. The text
    // and the element list (which may be null) must outlive the writer.
    QSXMLTextParagraphNodeWriter(QSXMLRozavRunText& text, const QSGenericRange<int>& range,
                                 QSXML& xml, const QSElementList* elementList)
        : QSXMLNodeWriter(xml, "Paragraph"), mText(text), mRange(range), mElementList(elementList) {
    }

    void Write() override;

protected:
    // "Type" when the element list knows the paragraph's style sheet, then the format.
    virtual void WriteAttributes();
    // One child per style run, the run of the paragraph's break included, so that an empty
    // paragraph still writes the format of its break. Runs that differ only in their spelling
    // marks are written as one, as they were before the checker marked them.
    virtual void WriteContent();
    // The "UserParagraphData" elements of the paragraph's run, when the text keeps runs.
    virtual void WriteUserData();
    // A "Tabstops" child when the paragraph has any stop.
    virtual void WriteTabStops();
    // The range lies within the paragraph.
    virtual std::unique_ptr<QSXMLNodeWriter> CreateTextWriter(const QSGenericRange<int>& range);
    // No embedded object has an element of its own in a plain text yet, so each is written as
    // a run of its placeholder, which writes no characters.
    virtual std::unique_ptr<QSXMLNodeWriter> CreateEmbedWriter(const QSStyleRun& run);
    // The format the whole paragraph has in common.
    QSParagraphDesc GetParagraphSpec();

    QSXMLRozavRunText& GetText() const { return mText; }
    const QSGenericRange<int>& GetRange() const { return mRange; }
    // The run's range clipped to the paragraph, which leaves its break out.
    QSGenericRange<int> ClipToParagraph(const QSStyleRun& run) const;

private:
    QSXMLRozavRunText& mText;
    QSGenericRange<int> mRange;
    const QSElementList* mElementList;
};
