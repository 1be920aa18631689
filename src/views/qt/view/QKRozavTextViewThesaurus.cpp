// The text view's thesaurus: the meanings of the selected word shown beside it, a synonym put in
// its place, and the Script menu's non-speaking character, which takes the selected name.
#include "views/qt/view/QKRozavTextView.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "enginetext/text/QSInsertSynonymCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/panes/QKRozavTextPP.h"
#include "views/qt/view/QKThesaurusMeanings.h"
#include "views/script/QSSynonymTitles.h"

#include <QToolTip>

void QKRozavTextView::insertNonSpeakingCharacter() {
    ExecuteCommand(kQSInsertNonSpeakingCharacterCommand);
}

void QKRozavTextView::lookUpSelectedWord() {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventThesaurusContextMenu, "", "");
    namespace range = qs::textinterface::range;
    const std::string word = QSSynonymTitles::SelectedWord(text->GetText(range::SELECTION, 0));
    if (word.empty())
        return;
    const QSGenericRect<int> at =
        text->GetCharRect(true, true, QSPositionSpec(text->GetSelection().start));
    QToolTip::showText(mapToGlobal(QPoint(at.x, at.y + at.height)), QKThesaurusMeanings(word),
                       this);
}

void QKRozavTextView::replaceSelectionWithString(const std::string& synonym) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text || text->IsReadOnly() || !mDisplayPane)
        return;
    QSInsertSynonymCommand(text, synonym).Execute();
    mDisplayPane->RedrawChanges();
}
