#include "views/qt/view/QKThesaurusMeanings.h"

#include "core/spelling/QSSpellCheckEngine.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QSSynonymTitles.h"

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

QString QKThesaurusMeanings(const std::string& word) {
    const std::vector<QSThesaurusEntry> meanings =
        QSSpellCheckEngine::GetThesaurusEntries(QSSynonymTitles::WordToLookUp(word));
    if (meanings.empty())
        return QObject::tr("“%1” is not in the thesaurus.").arg(QString::fromStdString(word));
    QStringList lines;
    for (const QSThesaurusEntry& meaning : meanings) {
        QStringList synonyms;
        for (const std::string& synonym : meaning.mSynonyms)
            synonyms.append(QString::fromStdString(synonym));
        lines.append(QString::fromStdString(meaning.mDefinition) + QStringLiteral(": ") +
                     synonyms.join(QStringLiteral(", ")));
    }
    return lines.join(u'\n');
}

void QKShowThesaurusMeanings(QSRozavText& text, QWidget& view) {
    namespace range = qs::textinterface::range;
    const std::string word = QSSynonymTitles::SelectedWord(text.GetText(range::SELECTION, 0));
    if (word.empty())
        return;
    const QSGenericRect<int> at =
        text.GetCharRect(true, true, QSPositionSpec(text.GetSelection().start));
    // A popup of its own stays until the writer clicks elsewhere or presses Escape, unlike a tip,
    // which the pointer's leaving a closing menu takes away at once.
    auto* panel = new QFrame(&view, Qt::Popup);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setFrameShape(QFrame::Box);
    panel->setBackgroundRole(QPalette::ToolTipBase);
    panel->setAutoFillBackground(true);
    auto* meanings = new QLabel(QKThesaurusMeanings(word));
    meanings->setTextFormat(Qt::PlainText);
    meanings->setForegroundRole(QPalette::ToolTipText);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(meanings);
    panel->adjustSize();
    // On the screen whole: above the word when there is no room below it, and moved left at its
    // right edge.
    const QRect screen = view.screen()->availableGeometry();
    QPoint origin = view.mapToGlobal(QPoint(at.x, at.y + at.height));
    if (origin.y() + panel->height() > screen.bottom() + 1)
        origin.setY(view.mapToGlobal(QPoint(at.x, at.y)).y() - panel->height());
    origin.setX(std::max(screen.left(), std::min(origin.x(), screen.right() + 1 - panel->width())));
    origin.setY(std::max(origin.y(), screen.top()));
    panel->move(origin);
    panel->show();
}
