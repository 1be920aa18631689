/*
 * Row edits and DisplayAll work on the list copied in the constructor and raise mDocumentIsDirty,
 * which OK reads to decide whether the script is touched. The flag is not lowered again, so a row
 * toggled on and back off still counts as a change.
 */
#include "characters/QSHighlightCharactersDlg.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

QSHighlightCharactersDlg::QSHighlightCharactersDlg(QSScript& script)
    : mScript(script), mCharacterHighlight(script.GetCharacterHighlights()) {
    TrackAnalyticsEvent(QSUsageEvents::kEventHighlightCharacters, "", "");
}

void QSHighlightCharactersDlg::ToggleHighlight(std::size_t row) {
    if (row >= mCharacterHighlight.Count())
        return;
    mCharacterHighlight.ToggleHighlight(row);
    mDocumentIsDirty = true;
}

void QSHighlightCharactersDlg::ChooseColor(std::size_t row, const QSColor& color) {
    if (row >= mCharacterHighlight.Count())
        return;
    // Tested before the colour is compared or stored, so that kNone is not set as a row's colour.
    // A row that is already off stays as it is and does not make the list dirty.
    if (color == QSColor::kNone) {
        if (mCharacterHighlight.At(row).mHighlighted)
            ToggleHighlight(row);
        return;
    }
    if (mCharacterHighlight.At(row).mHighlightColor == color)
        return;
    mCharacterHighlight.SetHighlightColor(row, color);
    mDocumentIsDirty = true;
}

void QSHighlightCharactersDlg::DisplayAll(bool on) {
    // Set without comparing, so the list is stored even when every row already stood that way.
    mDocumentIsDirty = true;
    if (on)
        mCharacterHighlight.HighlightAll();
    else
        mCharacterHighlight.UnhighlightAll();
}

int QSHighlightCharactersDlg::OK() {
    if (!mDocumentIsDirty)
        return kOK;
    // Stored first, so that whoever answers the notices below reads the new list.
    mScript.SetCharacterHighlights(mCharacterHighlight);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kTextChanged,
                                                 mScript.GetSPText().get());
    // The document takes the change and its views draw the speeches again.
    mScript.PostDocModified();
    mScript.GetSPText()->InvalidatePaintSurface();
    return kOK;
}
