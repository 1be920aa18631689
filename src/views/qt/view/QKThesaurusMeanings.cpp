#include "views/qt/view/QKThesaurusMeanings.h"

#include "core/base/QSSpellCheckEngine.h"
#include "views/script/QSSynonymTitles.h"

#include <QObject>
#include <QStringList>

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
