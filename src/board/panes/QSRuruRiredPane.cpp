/*
 * Copies the script text's selection into the pane at each text change, so GetSelections answers
 * from the copy and not from the live text.
 */
#include "board/panes/QSRuruRiredPane.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

QSRuruRiredPane::~QSRuruRiredPane() {
    QSNotificationCenter::The().RemoveObserver(this, "");
    mSelectionRanges.clear();
}

void QSRuruRiredPane::SetScript(QSScript* script) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    // The old subscription goes before the new one is made, so the previous script's text no
    // longer reaches this pane.
    center.RemoveObserver(this, QSNotificationNames::kTextChanged);
    mScript = script;
    QSSPText* const text = script != nullptr ? script->GetSPText().get() : nullptr;
    center.AddObserver(this, QSNotificationNames::kTextChanged,
                       text != nullptr ? text->AsSubject() : nullptr);
}

void QSRuruRiredPane::Notify(const QSNotification& notification) {
    QSSPText* const text = mScript != nullptr ? mScript->GetSPText().get() : nullptr;
    // The script may be null or have no text yet; the last ranges then stay.
    if (text == nullptr || notification.GetName() != QSNotificationNames::kTextChanged)
        return;
    SetSelections({text->GetSelection()});
}
