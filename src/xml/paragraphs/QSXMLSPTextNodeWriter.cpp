/*
 * Writes a run's attributes only when its stored format differs from the font of its paragraph's
 * element.
 */
#include "xml/paragraphs/QSXMLSPTextNodeWriter.h"

#include "xml/paragraphs/QSXMLScriptRunText.h"

QSXMLSPTextNodeWriter::QSXMLSPTextNodeWriter(QSXMLScriptRunText& text,
                                             const QSGenericRange<int>& range, QSXML& xml)
    : QSXMLRozavTextNodeWriter(text, range, xml), mScriptText(text) {}

void QSXMLSPTextNodeWriter::WriteAttributes() {
    const QSFontDesc desc = GetFontSpec();
    // GetFontSpec has already taken the spelling mark out, so the mark itself is not compared.
    if (desc != QSFontDesc(mScriptText.GetElementFont(GetRange().start)))
        WriteFormat(desc);
}
