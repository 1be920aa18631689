// The spelling parts this area gives the panes, boards and commands under it: the spelling part
// of a text pane, the board cards' shared checker, the fixes' commands and the word menu of a
// small editor.
#pragma once

#include "core/spelling/QSSpellingParts.h"

class QSSpellingPartsMaker : public QSSpellingParts {
public:
    std::unique_ptr<QSTextPaneSpelling> MakePaneSpelling() override;
    std::shared_ptr<QSAutoSpellCheckerProvider> MakeCardsProvider() override;
    QSCommand MakeCommand(int32_t id, QSEditingPane& pane) override;
    QSContextMenuItems GetWordContextMenuItems(const std::string& word) override;
};
