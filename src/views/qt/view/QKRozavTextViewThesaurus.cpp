// The text view's thesaurus: the meanings of the selected word shown beside it, from the Edit
// menu or the context menu, a synonym put in its place, and the Script menu's non-speaking
// character, which takes the selected name.
#include "views/qt/view/QKRozavTextView.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandNumbers.h"
#include "enginetext/text/QSInsertSynonymCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKThesaurusMeanings.h"
#include "views/qt/view/QSSynonymTitles.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <algorithm>

void QKRozavTextView::insertNonSpeakingCharacter() {
    ExecuteCommand(kQSInsertNonSpeakingCharacterCommand);
}

// Works out where the request came from by its sender. An action that sits in a menu counts as the
// menu even when a toolbar shows the same action; an action in no menu, or a plain button, counts
// as the toolbar. A null or other sender still gets the look-up, but no event is recorded.
void QKRozavTextView::lookupWord(QObject* sender) {
    const auto* item = qobject_cast<const QAction*>(sender);
    const QList<QObject*> shownIn = item != nullptr ? item->associatedObjects() : QList<QObject*>();
    const bool inMenu = std::any_of(shownIn.begin(), shownIn.end(), [](const QObject* owner) {
        return qobject_cast<const QMenu*>(owner) != nullptr;
    });
    if (inMenu)
        lookUpSelectedWord(LookUpSource::kMenu);
    else if (item != nullptr || qobject_cast<const QAbstractButton*>(sender) != nullptr)
        lookUpSelectedWord(LookUpSource::kToolbar);
    else
        lookUpSelectedWord(LookUpSource::kUncounted);
}

// False without a text, and false when SelectedWord makes nothing of the selection. The context
// menu puts the same test before its Thesaurus entry, so the two agree.
bool QKRozavTextView::hasSelectedWord() const {
    const std::shared_ptr<QSRozavText> text = rozavText();
    return text && !QSSynonymTitles::SelectedWord(
                        text->GetText(qs::textinterface::range::SELECTION, 0))
                        .empty();
}

void QKRozavTextView::lookUpSelectedWord(LookUpSource source) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    if (!text)
        return;
    // The event goes out before the look-up, so it is recorded whatever QKShowThesaurusMeanings
    // then finds.
    switch (source) {
    case LookUpSource::kMenu:
        TrackAnalyticsEvent(QSUsageEvents::kEventThesaurusMenu, "", "");
        break;
    case LookUpSource::kToolbar:
        TrackAnalyticsEvent(QSUsageEvents::kEventThesaurusToolbar, "", "");
        break;
    case LookUpSource::kContextMenu:
        TrackAnalyticsEvent(QSUsageEvents::kEventThesaurusContextMenu, "", "");
        break;
    case LookUpSource::kUncounted:
        break;
    }
    QKShowThesaurusMeanings(*text, *this);
}

void QKRozavTextView::replaceSelectionWithString(const std::string& synonym) {
    const std::shared_ptr<QSRozavText> text = rozavText();
    // The pane is tested before the edit, so the text is not changed when there is nothing to
    // redraw it afterwards.
    if (!text || text->IsReadOnly() || !mDisplayPane)
        return;
    QSInsertSynonymCommand(text, synonym).Execute();
    mDisplayPane->RedrawChanges();
}
