// The script views' capitalisation policy: a parenthetical ("(quietly)") is no sentence, so a
// word that starts it in lower case is meant.
#pragma once

#include "spelling/QSIgnoreUncapPolicy.h"

#include <memory>

class QSSPText;

class QSIgnoreUncapInParentheticals : public QSIgnoreUncapPolicy {
public:
    explicit QSIgnoreUncapInParentheticals(std::weak_ptr<QSSPText> text)
        : mText(std::move(text)) {}

    // Whether the paragraph at the range's start is a parenthetical; false once the text is gone.
    bool ShouldIgnore(const QSGenericRange<int>& range) override;

private:
    std::weak_ptr<QSSPText> mText;
};
