// The spelling-as-you-type checker of a pane, read through the pane's spelling part.
#pragma once

#include "editing/QSEditingPane.h"
#include "spelling/QSSpellCheckedTextPane.h"

#include <memory>

namespace qs::test {

// The pane's spelling part as the spelling area made it; null without one.
inline QSSpellCheckedTextPane* SpellingOf(QSEditingPane& pane) {
    return dynamic_cast<QSSpellCheckedTextPane*>(pane.GetSpelling());
}

// Null without a spelling part or without a checker.
inline std::shared_ptr<QSAutoSpellChecker> CheckerOf(QSEditingPane& pane) {
    QSSpellCheckedTextPane* spelling = SpellingOf(pane);
    return spelling != nullptr ? spelling->GetAutoSpellChecker() : nullptr;
}

} // namespace qs::test
