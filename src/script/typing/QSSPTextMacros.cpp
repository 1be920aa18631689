// Macros in the script text: a shortcut key plays its macro, a typed character is offered to
// the macro aliases, and a proposed macro waits at the caret for Return.
#include "script/text/QSSPTextTyping.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSKeyMap.h"
#include "core/ui/QSUserLiason.h"
#include "script/text/QSMacroObject.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSMacroParser.h"
#include "script/typing/QSTextKeyEvent.h"
#include "text/ranges/QSPositionSpec.h"

namespace {

// The UTF-16 unit a key types, for the aliases; 0 for a key that types none.
char16_t TypedUnit(const QSKey& key) {
    if (key.GetKeyCode() == QSKeyMap::kEnter)
        return u'\r';
    if (key.GetKeyCode() == QSKeyMap::kTab)
        return u'\t';
    if (!key.IsPlainCharacter())
        return 0;
    const std::u16string units = QSStringUtils::ToU16String(key.GetCharacters());
    return units.size() == 1 ? units[0] : 0;
}

} // namespace

bool QSSPTextTyping::HandleMacroShortcut(QSTextKeyEvent& event) {
    if (!event.GetKey().IsFunctionKey() && !event.IsCommandDown() && !event.IsAltDown())
        return false;
    if (mText.IsReadOnly())
        return false;
    for (const QSMacroObject& macro : mText.GetTextData().GetMacros()) {
        if (macro.MatchesKey(event.GetKey(), event.IsShiftDown(), event.IsCommandDown(),
                             event.IsAltDown())) {
            // A copy: playing it may change the list.
            RunMacro(QSMacroObject(macro), std::string());
            return true;
        }
    }
    return false;
}

bool QSSPTextTyping::HandleMacroAbbreviation(QSTextKeyEvent& event) {
    if (event.IsCommandDown())
        return false;
    const char16_t unit = TypedUnit(event.GetKey());
    if (unit == 0)
        return false;
    return QSMacroParser::Instance().HandleTypedChar(mText, unit);
}

void QSSPTextTyping::SetPendingMacro(const QSMacroObject& macro, const QSGenericRange<int>& range) {
    mPendingMacro.mShown = true;
    mPendingMacro.mMacro = macro;
    mPendingMacro.mRange = range;
    mPendingMacro.mByte = 0;
}

void QSSPTextTyping::ClearPendingMacro() {
    const bool shown = mPendingMacro.mShown;
    mPendingMacro = PendingMacro();
    if (!shown)
        return;
    if (QSUserLiason* liaison = QSAbstractSingleton<QSUserLiason>::Instance())
        liaison->HideMacroProposal();
}

void QSSPTextTyping::ShowPendingMacro() {
    QSUserLiason* liaison = QSAbstractSingleton<QSUserLiason>::Instance();
    if (!liaison || !mPendingMacro.mShown)
        return;
    const QSGenericRect<int> caret =
        mText.GetCharRect(true, true, QSPositionSpec(mText.GetSelection().start));
    liaison->ShowMacroProposal(
        mPendingMacro.mMacro.GetText(),
        mText.GetPaintSurface().ViewToScreen(QSGenericPoint<int>(caret.x, caret.y + caret.height)));
}
