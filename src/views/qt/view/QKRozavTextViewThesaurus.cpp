// The text view's thesaurus: the meanings of the selected word shown beside it, a synonym put in
// its place, and the Script menu's non-speaking character, which takes the selected name.
#include "views/qt/view/QKRozavTextView.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "enginetext/text/QSInsertSynonymCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "views/qt/panes/QKRozavTextPP.h"
#include "views/qt/view/QKThesaurusMeanings.h"

void QKRozavTextView::insertNonSpeakingCharacter() {
    ExecuteCommand(kQSInsertNonSpeakingCharacterCommand);
}

void QKRozavTextView::lookUpSelectedWord() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventThesaurusContextMenu, "", "");
    QKShowThesaurusMeanings(*text, *this);
}

void QKRozavTextView::replaceSelectionWithString(const std::string& synonym) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text || text->IsReadOnly() || !mDisplayPane)
        return;
    QSInsertSynonymCommand(text, synonym).Execute();
    mDisplayPane->RedrawChanges();
}
