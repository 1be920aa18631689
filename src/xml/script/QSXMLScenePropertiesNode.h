// Reads and writes "SceneProperties", the child of a Scene Heading "Paragraph" that carries the
// scene's title, colour, summary, the arc beat of each cast member and its relation to a board
// item. The page and length it also names are derived, and not read.
#pragma once

#include "xml/base/QSXMLNodeReader.h"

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

// Reads the cursor's "SceneProperties" into the scene whose heading paragraph was begun last, at
// the end of the text. Whatever the element leaves out is cleared: reading replaces the scene's
// summary, colour, title and cast list.
class QSXMLScenePropertiesNodeReader : public QSXMLNodeReader {
public:
    // The factory, the tree and the text must outlive the reader.
    QSXMLScenePropertiesNodeReader(QSXMLNodeReaderFactory& factory, QSXML& xml, QSSPText& text)
        : QSXMLNodeReader(factory, xml), mText(text) {}

    // Reads the element's children itself; none is handed to the factory.
    void ReadNode() override;

protected:
    void ReadElement() override {}
    void ReadAttributes() override {}
    void Apply() override {}

private:
    QSSPText& mText;
};
