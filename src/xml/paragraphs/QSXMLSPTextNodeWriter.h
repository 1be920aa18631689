// The writer of a "Text" run of a script: a run in the exact font of its paragraph's element
// carries no attributes, since reading gives it that font anyway.
#pragma once

#include "xml/paragraphs/QSXMLRozavTextNodeWriter.h"

class QSXMLScriptRunText;

class QSXMLSPTextNodeWriter : public QSXMLRozavTextNodeWriter {
public:
    // The text must outlive the writer.
    QSXMLSPTextNodeWriter(QSXMLScriptRunText& text, const QSGenericRange<int>& range, QSXML& xml);

protected:
    // A run that differs from its element's font in anything, tracked changes included,
    // carries all its valid attributes.
    void WriteAttributes() override;

private:
    QSXMLScriptRunText& mScriptText;
};
