#include "views/qt/view/QSSynonymTitles.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"

namespace {

// Equal to its upper-case form: a word without letters counts too.
bool IsAllCapitals(const std::string& word) {
    std::string upper = word;
    QSStringUtils::ToUpper(upper);
    return upper == word;
}

// Whether the word's first byte, as a character of its own, is a capital letter.
bool StartsWithCapital(const std::string& word) {
    if (word.empty())
        return false;
    const std::string first(1, word.front());
    std::string lower = first;
    QSStringUtils::ToLower(lower);
    return IsAllCapitals(first) && lower != first;
}

} // namespace

namespace QSSynonymTitles {

std::string SelectedWord(const std::string& selection) {
    return QSStringUtils::Trim(selection, "\t\r ");
}

std::string WordToLookUp(const std::string& word) {
    std::string asked = word;
    if (IsAllCapitals(asked))
        QSStringUtils::ToLower(asked);
    return asked;
}

std::vector<std::string> Of(const std::string& word,
                            const std::vector<QSThesaurusEntry>& meanings) {
    const bool capitals = IsAllCapitals(word);
    // An all-capitals word is asked in lower case, and so does not also count as capitalised.
    const bool capitalised = !capitals && StartsWithCapital(word);
    std::vector<std::string> titles;
    for (const QSThesaurusEntry& meaning : meanings) {
        for (std::string synonym : meaning.mSynonyms) {
            if (titles.size() == kMostSynonyms)
                return titles;
            if (capitals)
                QSStringUtils::ToUpper(synonym);
            else if (capitalised)
                QSStringUtils::ToTitle(synonym, QSStringUtils::kWordBreak);
            titles.push_back(std::move(synonym));
        }
    }
    return titles;
}

} // namespace QSSynonymTitles
