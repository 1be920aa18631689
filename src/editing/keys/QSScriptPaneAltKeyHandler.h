// "<" and ">" in a script pane while the caret stands in a dialogue paragraph with alternates:
// the paragraph shows its previous or next alternate, and the key is not typed.
#pragma once

#include "editing/keys/QSKeyHandler.h"

#include <memory>

class QSSPText;

class QSScriptPaneAltKeyHandler : public QSKeyHandler {
public:
    QSScriptPaneAltKeyHandler(std::weak_ptr<QSSPText> text, bool next)
        : mText(std::move(text)), mNext(next) {}

    // Whether the key is one of the two and the paragraph at the caret can cycle.
    static bool Takes(QSSPText& text, const std::string& characters);
    // Always true: the factory makes the handler only for a key it takes.
    bool HandleKey() override;

private:
    std::weak_ptr<QSSPText> mText;
    bool mNext;
};
