#include "views/qt/view/QKThesaurusMeanings.h"

#include "core/spelling/QSSpellCheckEngine.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QSSynonymTitles.h"

#include <QObject>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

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
    QToolTip::showText(view.mapToGlobal(QPoint(at.x, at.y + at.height)), QKThesaurusMeanings(word),
                       &view);
}
