// The paragraph list of a script text: script paragraphs with their elements, and the reader of
// everything met inside them.
#pragma once

#include "xml/paragraphs/QSXMLText.h"
#include "xml/script/QSXMLSPRunText.h"

class QSSPText;

// What script paragraphs hold that this program cannot keep yet (dual dialogue, alternates, scene
// properties, links, pictures, notes) is noted among the unread content. Omitted scenes are
// read with the paragraph that holds them. A
// dual dialogue's paragraphs are still read, as ordinary paragraphs after the one that holds
// them, left column then right, so that no text is lost; the rest is passed over.
class QSSPXMLText : public QSXMLText {
public:
    // The tree, the text and the change tracking (which may be null) must outlive this object.
    QSSPXMLText(QSXML& xml, QSSPText& text, QSXMLChangeTracking* tracking);

    [[nodiscard]] std::unique_ptr<QSXMLNodeReader> CreateReader() override;
    [[nodiscard]] std::unique_ptr<QSXMLNodeWriter>
    CreateWriter(const QSGenericRange<int>& paragraph) override;

    // For the readers of nested paragraphs, which read one paragraph at a time: the last
    // paragraph read takes its element's style.
    void FinishParagraphs() { FinishReading(); }
    // Notes what nested paragraphs held that cannot be kept.
    void NoteUnreadContent(const std::set<std::string>& names);

protected:
    // The last paragraph takes its element's style.
    void FinishReading() override { mSPRunText.StylePendingParagraph(); }

private:
    QSXMLSPRunText mSPRunText;
};
