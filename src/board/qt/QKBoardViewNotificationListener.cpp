/*
 * Turns program-wide notifications into calls on one board view. Registration is for any subject,
 * so Notify does the sorting: it asks the view for its present board, compares the subject with
 * that board and its script, and drops the rest except a theme change. Without a board or script
 * nothing is done.
 */
#include "board/qt/QKBoardViewNotificationListener.h"

#include "board/model/QSDisplayBoard.h"
#include "board/qt/QKBoardView.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"

#include <string>

namespace {
constexpr QSListItemType kSceneListItem = 3;
}

QKBoardViewNotificationListener::QKBoardViewNotificationListener(QKBoardView& view)
    : mView(view) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name :
         {QSUpdateBoardMessage::kName, QSNotificationNames::kScriptDestroyed,
          QSNotificationNames::kScenePropertiesChanged,
          QSNotificationNames::kRuruRiredItemsChanged, QSNotificationNames::kThemeChanged,
          QSNotificationNames::kSceneColorChanged})
        center.AddObserver(this, name, nullptr);
}

QKBoardViewNotificationListener::~QKBoardViewNotificationListener() {
    // The centre may be gone before the listener is; then there is no registration left to remove.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QKBoardViewNotificationListener::Notify(const QSNotification& notification) {
    // Held for the whole call, so the board stays alive even if the view lets go of it while
    // handling the notification.
    const std::shared_ptr<QSDisplayBoard> board = mView.GetBoard();
    QSScript* script = board ? board->GetScript() : nullptr;
    if (script == nullptr)
        return;
    const std::string name = notification.GetName();
    QSSubject* subject = notification.GetSubject();
    if (subject != static_cast<QSSubject*>(board.get()) &&
        subject != static_cast<QSSubject*>(script)) {
        if (name == QSNotificationNames::kThemeChanged)
            mView.RefreshItemBoxCache(true);
        return;
    }
    if (name == QSUpdateBoardMessage::kName) {
        mView.HandleUpdateMessage(notification);
    } else if (name == QSNotificationNames::kScriptDestroyed) {
        // The focus is taken from whichever widget of the window holds it, not only from one of
        // this view.
        if (QWidget* focus = mView.window()->focusWidget())
            focus->clearFocus();
    } else if (name == QSNotificationNames::kScenePropertiesChanged) {
        mView.SyncData(false);
    } else if (name == QSNotificationNames::kRuruRiredItemsChanged) {
        emit mView.EmptyChanged();
    } else if (name == QSNotificationNames::kSceneColorChanged) {
        // Of the selected ids, those with no list item or of another type are passed over.
        for (const QSUUID& id : board->GetSelectedItemIDs()) {
            const std::shared_ptr<QSListItem> item = board->FindListItem(id);
            if (item && item->GetType() == kSceneListItem)
                mView.SyncCardToData(id);
        }
    }
}
