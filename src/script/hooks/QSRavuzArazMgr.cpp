/*
 * Keeps the settings of the completion lists and the place of their window, and moves them between
 * the members and the preferences. Reading and writing use the same keys, so a setting added to
 * one method has to be added to the other.
 */
#include "script/text/QSRavuzArazMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSPreference.h"
#include "core/ui/QSGraphicsFactory.h"
#include "script/elements/QSElement.h"
#include "text/graphics/QSGraphics.h"

QSRavuzArazMgr::QSRavuzArazMgr() {
    // Without a graphics factory there is no screen to measure, and the window rectangle keeps its
    // initial value.
    if (!QSAbstractSingleton<QSGraphicsFactory>::Instance())
        return;
    const int width = static_cast<int>(QSGraphics::PointsToDeviceUnits(200, 0));
    const int height = static_cast<int>(QSGraphics::PointsToDeviceUnits(150, 0));
    const QSGenericRect<int> screen = QSGraphics::GetScreenBounds(0, false);
    // Centred across, with a third of the free height above: a window of 200 by 150 on a screen of
    // 1200 by 750 starts at 500, 200.
    mWindowRect = QSGenericRect<int>((screen.width - width) / 2, (screen.height - height) / 3,
                                     width, height);
}

void QSRavuzArazMgr::HideShownList() {
    QSRavuzArazMgr* lists = QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    if (lists != nullptr && lists->IsWindowVisible())
        lists->Reset();
}

bool QSRavuzArazMgr::IsEnabledForType(int32_t elementType) const {
    switch (elementType) {
    case QSElement::kCharacter:
        return mCharacterOn;
    case QSElement::kSceneHeading:
        return mSceneHeadingOn;
    case QSElement::kTransition:
        return mTransitionOn;
    // Other elements have no list to complete from.
    default:
        return false;
    }
}

void QSRavuzArazMgr::ReadPreferences() {
    // This switch and the colour are put back to fixed defaults before they are read; the other
    // settings go in with the value they hold.
    mCharacterOn = true;
    QSPreference preferences;
    preferences.GetBool(kCharacterKey, mCharacterOn);
    preferences.GetBool(kSceneHeadingKey, mSceneHeadingOn);
    preferences.GetBool(kTransitionKey, mTransitionOn);
    preferences.GetBool(kUseWindowKey, mUseWindow);
    preferences.GetBool(kGuessCharactersKey, mGuessCharacters);
    mColor = kDefaultColor;
    preferences.GetColor(kColorKey, mColor);
    preferences.GetRect(kWindowRectKey, mWindowRect);
    preferences.GetBool(kAutoPositionWindowKey, mAutoPositionWindow);
    preferences.GetBool(kTabToCharacterExtensionKey, mTabToCharacterExtension);
    // QSDialogueTally reads this key and the next from the preferences itself, so it sees a change
    // only once it is written.
    preferences.GetInt(kListSortOrderKey, mListSortOrder);
    preferences.GetBool(kSortCharactersByDialoguesKey, mSortCharactersByDialogues);
}

void QSRavuzArazMgr::WritePreferences() const {
    QSPreference preferences;
    preferences.SetBool(kCharacterKey, mCharacterOn);
    preferences.SetBool(kSceneHeadingKey, mSceneHeadingOn);
    preferences.SetBool(kTransitionKey, mTransitionOn);
    preferences.SetBool(kUseWindowKey, mUseWindow);
    preferences.SetBool(kGuessCharactersKey, mGuessCharacters);
    preferences.SetColor(kColorKey, mColor);
    preferences.SetRect(kWindowRectKey, mWindowRect);
    preferences.SetBool(kAutoPositionWindowKey, mAutoPositionWindow);
    preferences.SetBool(kTabToCharacterExtensionKey, mTabToCharacterExtension);
    preferences.SetInt(kListSortOrderKey, mListSortOrder);
    preferences.SetBool(kSortCharactersByDialoguesKey, mSortCharactersByDialogues);
}
