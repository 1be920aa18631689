// RTF that other programs put on the clipboard, read into an attributed string with the element
// names of its groups. What was read is written and read again: its RTF, which carries the text,
// the element names and the formats, must come back byte for byte. Laid out as the lines a
// script is imported from, it keeps every character of its text that is not blank.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "script/qt/QKAttributedString.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

namespace {

constexpr const char* kTarget = "RTF";

// Text documents take their fonts from a Qt application: one on the offscreen platform for the
// process, when the caller made none. It lives to the end of the process, past every static
// that might still hold a document.
void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qs_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* const application = new QGuiApplication(argc, argv);
    (void)application;
}

// The characters that the lines must hold, in order: blanks and line ends only move.
QString Printed(const QString& text) {
    QString printed;
    for (const QChar c : text)
        if (!c.isSpace() && c != QChar::LineSeparator)
            printed += c;
    return printed;
}

std::string ReadAndWrite(const std::string& rtf) {
    const QKAttributedString string = QKAttributedString::StringWithRTF(rtf);
    // Through UTF-8 both, which writes a lone surrogate as U+FFFD.
    QSFuzzRequire(Printed(QString::fromStdString(string.GetIndentedText())) ==
                      Printed(QString::fromStdString(string.GetString().toStdString())),
                  kTarget, "the laid-out lines lost or gained text");
    return string.RTFData();
}

} // namespace

int QSFuzzRTF(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    EnsureGuiApplication();
    return QSFuzzCheckRoundTrip(kTarget, data, size, ReadAndWrite);
}

std::vector<QSFuzzSeed> QSFuzzRTFSeeds() {
    QSFuzzEnvironment::Ensure();
    EnsureGuiApplication();
    QKAttributedString string;
    QTextCursor cursor(&string.GetDocument());
    QTextCharFormat heading;
    heading.setProperty(QKAttributedString::kElementNameProperty, QStringLiteral("Scene Heading"));
    heading.setFontFamilies({QStringLiteral("Courier Quillstone")});
    heading.setFontPointSize(12);
    heading.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("INT. CAF\u00C9 \u2013 DAY"), heading);
    QTextBlockFormat indented;
    indented.setLeftMargin(-32);
    indented.setTopMargin(12);
    indented.setAlignment(Qt::AlignRight);
    cursor.insertBlock(indented, heading);
    QTextCharFormat action;
    action.setProperty(QKAttributedString::kElementNameProperty, QStringLiteral("Act, \u00E9 }"));
    action.setFontItalic(true);
    action.setUnderlineStyle(QTextCharFormat::DotLine);
    action.setForeground(QColor(200, 10, 10));
    cursor.insertText(QStringLiteral("She waits {\\} \U0001F3AC\tthen\u2028goes."), action);
    return {
        {"script", string.RTFData()},
        {"other-program",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1 Courier "
         "New;}}{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Writer}{\\info{\\title "
         "T}}\n\\pard\\qc\\sb240\\f1\\fs24\\b Caf\\'e9\\b0\\par\\pard\\li720\\fi-360\\sl360"
         "\\slmult1 it\\u8217?s {\\i\\cf1 red}{\\pict 0102}\\uc2\\u8220\\'93\\'94 end\\par}"},
    };
}
