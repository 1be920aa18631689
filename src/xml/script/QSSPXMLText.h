// The paragraph list of a script text: script paragraphs with their elements, and the reader of
// everything met inside them.
#pragma once

#include "xml/paragraphs/QSXMLText.h"
#include "xml/script/QSXMLSPRunText.h"
#include "xml/script/QSXMLScenePropertiesNode.h"

class QSSPText;

// Omitted scenes, dual dialogues, scene properties, links, notes and the identifiers of
// alternates are read with the paragraph that holds them. Paragraphs written into a header, a
// footer or a watermark are written as those are, with their dynamic labels.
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

    QSSPText& GetSPText() const { return mSPRunText.GetSPText(); }
    // The list of nested paragraphs hands its warnings to the list it is nested in.
    void SetEnclosingList(QSSPXMLText* enclosing) { mEnclosing = enclosing; }
    // Writes the line on standard error the first time the reading of a document meets it.
    void WarnOnce(const std::string& line);

protected:
    // The last paragraph takes its element's style.
    void FinishReading() override { mSPRunText.StylePendingParagraph(); }

private:
    QSXMLSPRunText mSPRunText;
    QSSPXMLText* mEnclosing = nullptr;
    std::set<std::string> mWarnings;
    QSXMLPlainSceneRun mPlainSceneRun;
};
