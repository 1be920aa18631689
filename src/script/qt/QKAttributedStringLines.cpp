// The attributed string laid out as plain text, its indents written as spaces, for the
// importer that recognises a script's elements by where its lines stand.
#include "script/qt/QKAttributedString.h"

#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Twelve-point script type sets ten characters to the inch.
constexpr double kColumnPoints = 7.2;
// The width of a script's line, which no indent goes beyond however far a paragraph stands in.
constexpr int kLineColumns = 60;
// Word processors stop tabs every half inch.
constexpr int kTabColumns = 5;
// Space before a paragraph of at least half a line reads as the empty line that it stands for.
constexpr double kBlankLinePoints = 6.0;

bool HasText(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return !c.isSpace() && c != QChar::LineSeparator;
    });
}

double FirstLineStart(const QTextBlockFormat& format) {
    return format.leftMargin() + format.textIndent();
}

int Columns(double points) {
    const double columns = std::round(points / kColumnPoints);
    return columns <= 0 ? 0 : columns >= kLineColumns ? kLineColumns : int(columns);
}

// The line without its leading blanks, and the column its text reaches after them.
QString TakeLeadingBlanks(const QString& line, int& column) {
    qsizetype first = 0;
    for (; first < line.size(); ++first) {
        if (line[first] == QLatin1Char('\t'))
            column = (column / kTabColumns + 1) * kTabColumns;
        else if (line[first] == QLatin1Char(' '))
            ++column;
        else
            break;
    }
    column = std::min(column, kLineColumns);
    return line.mid(first);
}

int AlignedColumn(Qt::Alignment alignment, int column, qsizetype length) {
    const int room = kLineColumns - column - int(std::min<qsizetype>(length, kLineColumns));
    if (room <= 0)
        return column;
    if (alignment & Qt::AlignRight)
        return column + room;
    if (alignment & Qt::AlignHCenter)
        return column + room / 2;
    return column;
}

} // namespace

std::string QKAttributedString::GetIndentedText() const {
    double leftmost = std::numeric_limits<double>::max();
    for (QTextBlock block = mDocument->begin(); block.isValid(); block = block.next())
        if (HasText(block.text()))
            leftmost = std::min(leftmost, FirstLineStart(block.blockFormat()));
    if (leftmost == std::numeric_limits<double>::max())
        leftmost = 0;

    QString text;
    bool afterEmptyLine = true;
    for (QTextBlock block = mDocument->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const QStringList lines = block.text().split(QChar::LineSeparator);
        if (format.topMargin() >= kBlankLinePoints && !afterEmptyLine && HasText(block.text()))
            text += QLatin1String("\r\n");
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const double start = n == 0 ? FirstLineStart(format) : format.leftMargin();
            int column = Columns(start - leftmost);
            const QString words = TakeLeadingBlanks(lines[n], column);
            if (!words.isEmpty())
                text += QString(AlignedColumn(format.alignment(), column, words.size()), u' ');
            text += words;
            if (n + 1 < lines.size())
                text += QLatin1Char('\n');
        }
        text += QLatin1String("\r\n");
        afterEmptyLine = !HasText(block.text());
    }
    return text.toStdString();
}
