// Reads and writes "SceneProperties", the child of a Scene Heading "Paragraph" that carries the
// scene's title, colour, summary, the arc beat of each cast member and its relation to a board
// item. The page and length it also names are derived, and not read.
#pragma once

#include "text/formats/QSFontDesc.h"
#include "xml/base/QSXMLNodeReader.h"

#include <optional>

class QSScene;
class QSSPText;
class QSXML;

class QSXMLScenePropertiesNodeWriter {
public:
    // Both must outlive the writer.
    QSXMLScenePropertiesNodeWriter(QSXML& xml, QSSPText& text) : mXML(xml), mText(text) {}

    // Adds "SceneProperties" of the scene to the cursor's element.
    void Write(const QSScene& scene);

private:
    QSXML& mXML;
    QSSPText& mText;
};

// The format a summary or an arc beat of one plain run takes in the text of its own it is read
// into, learnt from the first such run of a file: the runs of plain characters after it take the
// same one, and their texts need not be made. Lives as long as the paragraphs being read.
struct QSXMLPlainSceneRun {
    std::optional<QSFontDesc> mFormat;
};

// Reads the cursor's "SceneProperties" into the scene whose heading paragraph was begun last, at
// the end of the text. Whatever the element leaves out is cleared: reading replaces the scene's
// summary, colour, title and cast list.
class QSXMLScenePropertiesNodeReader : public QSXMLNodeReader {
public:
    // The factory, the tree, the text and the plain run's format must outlive the reader.
    QSXMLScenePropertiesNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSSPText& text,
                                   QSXMLPlainSceneRun& plainRun)
        : QSXMLNodeReader(factory, xml), mText(text), mPlainRun(plainRun) {}

    // Reads the element's children itself; none is handed to the factory.
    void ReadNode() override;

protected:
    void ReadElement() override {}
    void ReadAttributes() override {}
    void Apply() override {}

private:
    QSSPText& mText;
    QSXMLPlainSceneRun& mPlainRun;
};
