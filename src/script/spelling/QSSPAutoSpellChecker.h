// Spelling as the writer types in the script: the names of the script's completion lists are
// words of its own, and the checker stops when its script goes.
#pragma once

#include "script/spelling/QSAutoSpellChecker.h"

class QSSPText;

class QSSPAutoSpellChecker : public QSAutoSpellChecker {
public:
    QSSPAutoSpellChecker(QSSPText* text, std::shared_ptr<QSRozavTextSpellMgr> manager);
    ~QSSPAutoSpellChecker() override;

    // "Update Spelling Cache" gives the engine the list names again; "Script Destroyed" ends
    // every later pass.
    void Notify(const QSNotification& notification) override;

    // Has the engine ignore each word of the six lists' entries, under the script's tag.
    static void IgnoreListWords(QSSPText& text, int64_t tag);

private:
    QSSPText* mScriptText; // not owned; the checker stops when its script goes
};
