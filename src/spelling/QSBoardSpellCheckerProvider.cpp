#include "spelling/QSBoardSpellCheckerProvider.h"

#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "spelling/QSAutoSpellChecker.h"
#include "spelling/QSIgnoreUncapPolicy.h"
#include "spelling/QSSPTextSpellMgr.h"

QSBoardSpellCheckerProvider::~QSBoardSpellCheckerProvider() = default;

void QSBoardSpellCheckerProvider::AttachToScript(QSScript* script) {
    if (script != nullptr)
        Attach(script->GetSPText());
}

void QSBoardSpellCheckerProvider::Attach(const std::weak_ptr<QSRozavText>& text) {
    mChecker.reset();
    mManager = std::make_shared<QSSPTextSpellMgr>(text, std::make_shared<QSIgnoreUncapPolicy>());
    mChecker = std::make_shared<QSAutoSpellChecker>(nullptr, mManager);
    // A card's text is short and shown whole: it is checked whole, drawn or not yet.
    mChecker->SetVisibleOnly(false);
}

std::shared_ptr<QSAutoSpellChecker>
QSBoardSpellCheckerProvider::GetAutoSpellChecker(std::weak_ptr<QSRozavText> text) {
    // The editor's text keeps no spelling data of its own: the script's stays the manager's.
    QSSpellCheckDocData* scriptData = mManager ? mManager->GetDocData() : nullptr;
    if (mManager) {
        mManager->SetText(text);
        mManager->SetDocData(scriptData);
    }
    if (const std::shared_ptr<QSRozavText> shown = text.lock(); mChecker && shown)
        mChecker->SetText(shown.get());
    return mChecker;
}
