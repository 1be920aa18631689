// The thesaurus's meanings of the selected word, shown in a popup below it: what Thesaurus does in
// the context menus of the script and of the cards' texts.
#pragma once

#include <QString>

#include <string>

class QSRozavText;
class QWidget;

// One line per meaning: its definition, then its synonyms; a line saying so when the thesaurus
// does not have the word. A word written in capitals is looked up in lower case.
QString QKThesaurusMeanings(const std::string& word);
// Shows the meanings of the word the text's selection holds below its start, in a popup over the
// view that shows the text, until the writer clicks elsewhere or presses Escape; nothing for a
// blank selection.
void QKShowThesaurusMeanings(QSRozavText& text, QWidget& view);
