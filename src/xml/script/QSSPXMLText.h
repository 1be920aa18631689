// The paragraph list of a script text: script paragraphs with their elements, and the reader of
// everything met inside them.
#pragma once

#include "xml/paragraphs/QSXMLText.h"
#include "xml/script/QSXMLSPRunText.h"

class QSSPText;

// What script paragraphs hold that this program cannot keep yet (dual dialogue, omitted scenes,
// alternates, scene properties, links, pictures, notes) is noted among the unread content. A
// dual dialogue's paragraphs are still read, as ordinary paragraphs after the one that holds
// them, left column then right, so that no text is lost; the rest is passed over.
class QSSPXMLText : public QSXMLText {
public:
    // The tree, the text and the change tracking (which may be null) must outlive this object.
    QSSPXMLText(QSXML& xml, QSSPText& text, QSXMLChangeTracking* tracking);

    [[nodiscard]] std::unique_ptr<QSXMLNodeReader> CreateReader() override;
    [[nodiscard]] std::unique_ptr<QSXMLNodeWriter>
    CreateWriter(const QSGenericRange<int>& paragraph) override;

protected:
    // The last paragraph takes its element's style.
    void FinishReading() override { mSPRunText.StylePendingParagraph(); }

private:
    QSXMLSPRunText mSPRunText;
};
