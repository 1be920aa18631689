/*
 * Drives the grid of index cards: it sizes the cells, makes and refills them, moves the focus
 * between fields and answers the menu commands. Cards come from cellForIndex, and setCellValues
 * fills new, reused and refreshed ones alike. Tab and Backtab arrive as messages from the cards
 * and are resolved from the editing state and the display mode. The font is given to a card when
 * it is made, so a font change has the whole grid started again.
 */
#include "indexcards/qt/QKIndexCardPaneViewController.h"

#include "core/app/QSApp.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "indexcards/QSIndexCardPane.h"
#include "indexcards/qt/QKIndexCardCellView.h"
#include "outline/qt/QKScenePane.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextData.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

const std::string& kCardsCategory = QSUsageEvents::kCategoryCards;
// These numbers are compared with the tag of the command passed to updateCommand, so they have to
// agree with the menu's own.
constexpr int32_t kCutCommand = 1005;
constexpr int32_t kPrintCardsCommand = 1401;
constexpr int32_t kSendSummaryCommand = 1702;
constexpr int32_t kCardsAcrossItem = 17041;
constexpr int32_t kFontFamilyItem = 50001;
constexpr int32_t kFontSizeItem = 50011;

// A menu item's title without its mnemonic.
QString TitleOf(const QObject* sender) {
    const auto* action = qobject_cast<const QAction*>(sender);
    return action ? action->text().remove('&') : QString();
}

// The title read as a number; -1 for any other title.
int NumberOf(const std::string& title) {
    // The mnemonic mark is dropped before parsing, so "&3" gives 3, while a title with other words
    // in it gives -1.
    bool ok = false;
    const int number = QString::fromStdString(title).remove('&').toInt(&ok);
    return ok ? number : -1;
}

} // namespace

QKIndexCardPaneViewController::QKIndexCardPaneViewController(VZCollectionView* view,
                                                             QSScript* script,
                                                             QSIndexCardPane* corePane,
                                                             QKScenePaneBase* platformPane)
    : QKScenePaneViewController(view, script, corePane, platformPane), mCardPane(corePane) {
    if (view && view->enclosingScrollArea())
        view->enclosingScrollArea()->viewport()->installEventFilter(this);
}

bool QKIndexCardPaneViewController::eventFilter(QObject* watched, QEvent* event) {
    VZCollectionView* view = collectionView();
    // The event is not consumed: the cells are fitted first, and the base filter still sees it.
    if (view && view->enclosingScrollArea() &&
        watched == view->enclosingScrollArea()->viewport() && event->type() == QEvent::Resize)
        adjustCellsForView(*view);
    return QKScenePaneViewController::eventFilter(watched, event);
}

// The cards share the width the scroll area shows, each 5 wide to 3 high.
void QKIndexCardPaneViewController::adjustCellsForView(VZCollectionView& view) {
    const QAbstractScrollArea* area = view.enclosingScrollArea();
    const double width = area ? area->viewport()->width() : view.width();
    // Rounding down keeps a row within the width: 1000 for three cards gives 333 each, 999
    // together, and a height of 333 - 133.2 = 199.8. The lower bound of one avoids a division by
    // zero.
    const double cardWidth = std::floor(width / std::max(1, cardsAcross()));
    // A resize that leaves the card width alone, such as one in height only or from 1000 to 1001
    // with three across, does not set the size again.
    if (cardWidth != view.cellSize().width())
        view.setCellSize(QSizeF(cardWidth, cardWidth - 0.4 * cardWidth));
}

VZCollectionViewCell* QKIndexCardPaneViewController::cellForIndex(VZCollectionView& view,
                                                                  uint64_t index) {
    auto* card = qobject_cast<QKIndexCardCellView*>(
        view.dequeueReusableCellWithIdentifier(cellIdentifier()));
    // A reused card was connected when it was made and keeps the font it got then, so it needs
    // only its values.
    if (card == nullptr) {
        card = new QKIndexCardCellView(cellIdentifier(),
                                       mCardPane ? mCardPane->GetFont() : QSFontSpec());
        connectCell(*card);
    }
    setCellValues(*card, index);
    return card;
}

void QKIndexCardPaneViewController::refreshCell(VZCollectionView&, VZCollectionViewCell& cell) {
    auto* card = qobject_cast<QKIndexCardCellView*>(&cell);
    // A cell without an index has no scene to show.
    if (card == nullptr || card->index() < 0)
        return;
    // As a row does: a card being edited stays with its scene, and drops the edit once the scene
    // is gone.
    if (card->isEditing() && card->followEditedScene() < 0)
        card->abandonEdit();
    setCellValues(*card, uint64_t(card->index()));
}

// setScene comes last because it depends on what is set before it: the display mode decides
// between summary and script text, and the size decides the layout.
void QKIndexCardPaneViewController::setCellValues(QKIndexCardCellView& card, uint64_t index) {
    VZCollectionView* view = collectionView();
    if (mCardPane == nullptr || view == nullptr)
        return;
    card.setDisplayMode(mCardPane->GetDisplayMode());
    card.setSelected(view->isCellSelectedAtIndex(index));
    // A card may be reused or refreshed with an indicator still showing from an earlier drag.
    card.setDrawDropIndicatorOnSide(QKSceneCellView::kNoSide);
    card.resize(view->cellSize().toSize());
    QSScript* script = mCardPane->GetScript();
    // Without a script the card gets a default scene.
    card.setScene(script ? script->GetScene(int(index)) : QSScene());
}

QKIndexCardCellView* QKIndexCardPaneViewController::editedCard() const {
    VZCollectionView* view = collectionView();
    if (view == nullptr)
        return nullptr;
    // The search covers the cells the grid currently reports as visible, and the first one being
    // edited is returned.
    for (const auto& [index, cell] : view->visibleCells()) {
        auto* card = qobject_cast<QKIndexCardCellView*>(cell);
        if (card && card->isEditing())
            return card;
    }
    return nullptr;
}

void QKIndexCardPaneViewController::handleContextMenu(const QPoint& point) {
    VZCollectionView* view = collectionView();
    if (mCardPane == nullptr || view == nullptr)
        return;
    auto* card = qobject_cast<QKIndexCardCellView*>(view->cellAtIndex(view->indexOfCellAtMouse()));
    // The states are remembered because they differ from card to card: an omitted scene's heading
    // and a script card's text are read only to begin with and have to stay so afterwards.
    const bool headingEditable = card && !card->sceneHeading()->isReadOnly();
    const bool summaryEditable = card && !card->summaryView()->isReadOnly();
    if (card) {
        // Both fields are locked while the menu is open.
        card->sceneHeading()->setReadOnly(true);
        card->summaryView()->setReadOnly(true);
    }
    const QPoint global = view->window()->mapToGlobal(point);
    const QSContextMenuItem chosen = mCardPane->ShowContextMenu({global.x(), global.y()});
    // The menu's command may have rebuilt the cards.
    if (card && view->cellAtIndex(uint64_t(card->index())) == card) {
        card->sceneHeading()->setReadOnly(!headingEditable);
        card->summaryView()->setReadOnly(!summaryEditable);
    }
    // The command runs after the fields have their own states back, so it does not meet them
    // locked by the menu. An id of zero means there is no command to run.
    if (chosen.mCommandId != 0)
        if (QSApp* app = QSApp::Instance())
            app->PerformCommandWithID(chosen.mCommandId, true);
}

bool QKIndexCardPaneViewController::updateCommand(QSCommandUIObject& command) {
    if (mCardPane == nullptr)
        return QKScenePaneViewController::updateCommand(command);
    switch (command.GetTag()) {
    case kCutCommand:
        // Cut is disabled first and then passed to the base class, which has the last word on it.
        command.SetEnabled(false);
        return QKScenePaneViewController::updateCommand(command);
    case kPrintCardsCommand:
        // Printing cards comes with the print-cards dialog.
        command.SetEnabled(false);
        return true;
    case kSendSummaryCommand: {
        // One selected scene with a summary is enough to enable the command. On script cards it
        // stays disabled whatever the scenes hold.
        bool any = false;
        if (mCardPane->GetDisplayMode() == QSScenePane::kSummaryCards)
            for (const QSScene& scene : mCardPane->GetSelectedScenes())
                any = any || !scene.GetSummaryText().empty();
        command.SetEnabled(any);
        return true;
    }
    case kCardsAcrossItem: {
        QSSPText* text = mCardPane->GetSPText();
        command.SetEnabled(true);
        // The tick compares the item's title with the count stored in the script's text data, so
        // without a text no item is ticked.
        command.SetChecked(text &&
                           NumberOf(command.GetTitle()) == text->GetTextData().GetCardsAcross());
        return true;
    }
    case kFontFamilyItem:
        command.SetEnabled(true);
        command.SetChecked(QString::fromStdString(command.GetTitle()).remove('&').toStdString() ==
                           mCardPane->GetFont().GetName());
        return true;
    case kFontSizeItem:
        command.SetEnabled(true);
        // Sizes are compared as whole numbers, since the titles are read as such.
        command.SetChecked(NumberOf(command.GetTitle()) == int(mCardPane->GetFont().GetSize()));
        return true;
    default:
        return QKScenePaneViewController::updateCommand(command);
    }
}

// The card is scrolled to before the cell is asked for, and selected before the caller gives it
// the focus: a summary on an unselected card would send the focus back to the grid. The result is
// null for an index outside the grid.
QKIndexCardCellView* QKIndexCardPaneViewController::showCard(int64_t index) {
    VZCollectionView* view = collectionView();
    if (view == nullptr || index < 0 || uint64_t(index) >= view->numberOfCells())
        return nullptr;
    view->scrollToCellAtIndex(index);
    view->selectCellAtIndex(uint64_t(index), true);
    return qobject_cast<QKIndexCardCellView*>(view->cellAtIndex(uint64_t(index)));
}

void QKIndexCardPaneViewController::sceneViewEditNextField(int64_t, const QString& identifier) {
    VZCollectionView* view = collectionView();
    // The test for kNotFound has to come before the index is turned into a signed number and
    // counted up below.
    if (!shouldRespondToSceneViewNotification(QKSceneCellView::kTab, identifier) || !view ||
        !platformPane() || !mCardPane || view->currentIndex() == VZCollectionView::kNotFound)
        return;
    const auto current = int64_t(view->currentIndex());
    // The state is read before any focus moves, since a move ends the current edit.
    const int state = platformPane()->GetEditingState();
    const int mode = mCardPane->GetDisplayMode();
    // On summary cards the order is heading, summary, next card's heading; on script cards it runs
    // from heading to heading. With five cards, Tab from index 4 finds 5 < 5 false and the focus
    // stays where it is.
    if (state == QSScenePane::kHeadingField && mode == QSScenePane::kSummaryCards) {
        if (auto* card = qobject_cast<QKIndexCardCellView*>(view->cellAtIndex(uint64_t(current))))
            card->summaryView()->setFocus(Qt::TabFocusReason);
    } else if ((state == QSScenePane::kSummaryField || mode == QSScenePane::kScriptCards) &&
               uint64_t(current + 1) < view->numberOfCells()) {
        if (QKIndexCardCellView* card = showCard(current + 1))
            card->sceneHeading()->setFocus(Qt::TabFocusReason);
    }
}

void QKIndexCardPaneViewController::sceneViewEditPreviousField(int64_t,
                                                               const QString& identifier) {
    VZCollectionView* view = collectionView();
    if (!shouldRespondToSceneViewNotification(QKSceneCellView::kBacktab, identifier) || !view ||
        !platformPane() || !mCardPane || view->currentIndex() == VZCollectionView::kNotFound)
        return;
    const auto current = int64_t(view->currentIndex());
    const int state = platformPane()->GetEditingState();
    // This is the reverse of the Tab order: from a summary to its own heading, from a heading to
    // the card before. At the first card's heading nothing happens.
    if (state == QSScenePane::kSummaryField) {
        if (auto* card = qobject_cast<QKIndexCardCellView*>(view->cellAtIndex(uint64_t(current))))
            card->sceneHeading()->setFocus(Qt::BacktabFocusReason);
    } else if (state == QSScenePane::kHeadingField && current > 0) {
        QKIndexCardCellView* card = showCard(current - 1);
        if (card == nullptr)
            return;
        // The last field of the previous card is its summary on summary cards. A script card's
        // text refuses the focus, so there the heading is taken.
        if (mCardPane->GetDisplayMode() == QSScenePane::kSummaryCards)
            card->summaryView()->setFocus(Qt::BacktabFocusReason);
        else
            card->sceneHeading()->setFocus(Qt::BacktabFocusReason);
    }
}

void QKIndexCardPaneViewController::changeCardsAcross(QObject* sender) {
    bool ok = false;
    const int count = TitleOf(sender).toInt(&ok);
    // A title that is not a number is passed on as -1, leaving its handling to the pane.
    if (mCardPane)
        mCardPane->SetCardsAcross(ok ? count : -1);
}

// One property changes per call: a family that is not empty sets the name and the size is ignored,
// while an empty family sets the size.
void QKIndexCardPaneViewController::changeFont(const QString& family, int size) {
    if (mCardPane == nullptr)
        return;
    const bool summary = mCardPane->GetDisplayMode() == QSScenePane::kSummaryCards;
    const std::string& event = family.isEmpty() ? (summary ? QSUsageEvents::kEventChangeSummarySize
                                                           : QSUsageEvents::kEventChangeScriptSize)
                                                : (summary ? QSUsageEvents::kEventChangeSummaryFont
                                                           : QSUsageEvents::kEventChangeScriptFont);
    TrackAnalyticsEvent(event, kCardsCategory, "");
    // The edit is ended while its card still exists, before the grid is restarted.
    endEditing();
    // Working on the pane's current font keeps the properties that are not being changed.
    QSFontSpec font = mCardPane->GetFont();
    if (!family.isEmpty())
        font.SetName(family.toStdString());
    else
        font.SetSize(size);
    // The font has to be in the pane before the restart, because cellForIndex reads it from there
    // for each new card.
    mCardPane->SetFontAndStore(font);
    // Every card made again in the new font.
    if (VZCollectionView* view = collectionView())
        view->restart();
    mCardPane->SetModified();
}

void QKIndexCardPaneViewController::performSetFont(QObject* sender) {
    const QString family = TitleOf(sender);
    // An empty title must not get through: changeFont would take it for a size change and set the
    // size to 0.
    if (!family.isEmpty())
        changeFont(family, 0);
}

void QKIndexCardPaneViewController::setSize(QObject* sender) {
    bool ok = false;
    const int size = TitleOf(sender).toInt(&ok);
    // Only a positive whole number goes on, so "&12" sets 12 while "0" or a word does nothing.
    if (ok && size > 0)
        changeFont(QString(), size);
}

void QKIndexCardPaneViewController::sendToScript() {
    if (mCardPane)
        mCardPane->DoCommand(kSendSummaryCommand);
}
