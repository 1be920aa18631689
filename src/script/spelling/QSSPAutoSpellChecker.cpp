#include "script/spelling/QSSPAutoSpellChecker.h"

#include "core/base/QSSpellCheckEngine.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/spelling/QSRozavTextSpellMgr.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <cctype>
#include <string>

namespace {

// Words at white space; "(" and ")" belong to no word ("MARY (V.O.)" gives "MARY" and "V.O.").
template <typename Call> void ForEachWord(const std::string& entry, Call call) {
    std::string word;
    for (const char c : entry + ' ') {
        if (std::isspace(static_cast<unsigned char>(c)) != 0 || c == '(' || c == ')') {
            if (!word.empty())
                call(word);
            word.clear();
        } else {
            word += c;
        }
    }
}

} // namespace

QSSPAutoSpellChecker::QSSPAutoSpellChecker(QSSPText* text,
                                           std::shared_ptr<QSRozavTextSpellMgr> manager)
    : QSAutoSpellChecker(text, std::move(manager)), mScriptText(text) {
    if (text != nullptr && text->GetScript() != nullptr)
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kScriptDestroyed,
                                                text->GetScript());
}

QSSPAutoSpellChecker::~QSSPAutoSpellChecker() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, QSNotificationNames::kScriptDestroyed);
}

void QSSPAutoSpellChecker::IgnoreListWords(QSSPText& text, int64_t tag) {
    if (!QSSpellCheckEngine::IsEngineInitialized())
        return;
    const QSRavuzArazLists& lists = text.GetRavuzArazLists();
    const auto ignore = [tag](std::string word) {
        QSSpellCheckEngineImp::IgnoreWordInAllCases(word, tag);
    };
    for (const QSCharacter& entry : lists.mCharacters)
        ForEachWord(entry.GetName(), ignore);
    for (const auto* list : {&lists.mLocations, &lists.mSceneIntros, &lists.mExtensions,
                             &lists.mTimesOfDay, &lists.mTransitions})
        for (const QSRavuzArazListItem& entry : *list)
            ForEachWord(entry.GetName(), ignore);
}

void QSSPAutoSpellChecker::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kScriptDestroyed) {
        SetEnabled(false);
        mScriptText = nullptr;
        SetText(nullptr);
        return;
    }
    if (name == kQSUpdateSpellingCacheNotification) {
        if (IsEnabled() && mScriptText != nullptr)
            IgnoreListWords(*mScriptText, GetManager() ? GetManager()->GetDocumentTag() : 0);
        return;
    }
    QSAutoSpellChecker::Notify(notification);
}
