// Spelling as the writer types in the script: the names of the script's completion lists are
// words of its own, the columns of its dual dialogues are marked and cleared with it, and the
// checker stops when its script goes.
#pragma once

#include "spelling/QSAutoSpellChecker.h"

#include <functional>
#include <memory>

class QSRozavText;
class QSSPText;

class QSSPAutoSpellChecker : public QSAutoSpellChecker {
public:
    QSSPAutoSpellChecker(QSSPText* text, std::shared_ptr<QSRozavTextSpellMgr> manager);
    ~QSSPAutoSpellChecker() override;

    // "Update Spelling Cache" gives the engine the list names again; "Script Destroyed" ends
    // every later pass.
    void Notify(const QSNotification& notification) override;
    // The command delegate, when the script has one, decides.
    bool IsEnabled() const override;
    // Both columns of each dual dialogue of the range too, whatever part of it the range holds.
    void ClearMisspelledWords(const Range& range) override;
    void SpellCheckRange(const Range& range, std::vector<Range>* requeue,
                         QSSpellCheckContextType context) override;

    // Has the engine ignore each word of the six lists' entries, under the script's tag, and
    // those of the CONT'D mark while the script draws it by itself.
    static void IgnoreListWords(QSSPText& text, int64_t tag);

private:
    // Calls the visitor with each column text of each dual dialogue in the range, and writes a
    // dual dialogue back when the visitor answers that it changed a column.
    void VisitColumns(const Range& range,
                      const std::function<bool(const std::shared_ptr<QSRozavText>&)>& visitor);

    QSSPText* mScriptText; // not owned; the checker stops when its script goes
};
