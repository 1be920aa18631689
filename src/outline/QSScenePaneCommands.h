// The commands of the scene panes that act on whole scenes: cut, copy, paste and clear of the
// selected scenes, select all, a new scene and the scene colour. Each is made for one request and
// reads the pane's selection when it runs.
#pragma once

#include "core/commands/QSCommand.h"
#include "editing/commands/QSInsertNonSpeakingCharacterCommand.h"

#include <cstdint>

class QSOutlinePane;
class QSScenePane;

class QSScenePaneCommand : public QSCommandImp {
public:
    explicit QSScenePaneCommand(QSScenePane* pane) : mPane(pane) {}
    bool Execute() override { return false; }
    bool Update(QSCommandUIObject&) override { return false; }

protected:
    QSScenePane* mPane;
};

// Enabled for a selection whose first scene has text.
class QSScenePaneCutCommand : public QSScenePaneCommand {
public:
    using QSScenePaneCommand::QSScenePaneCommand;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;
};

class QSScenePaneCopyCommand : public QSScenePaneCommand {
public:
    using QSScenePaneCommand::QSScenePaneCommand;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;
};

class QSScenePaneClearCommand : public QSScenePaneCommand {
public:
    using QSScenePaneCommand::QSScenePaneCommand;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;
};

// Enabled while the clipboard holds scenes and a scene is selected, or the pane has none; the
// pasted scenes are selected.
class QSScenePanePasteCommand : public QSScenePaneCommand {
public:
    using QSScenePaneCommand::QSScenePaneCommand;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;
};

// Only enables its menu item: the platform half changes the font.
class QSScenePaneFontCommand : public QSScenePaneCommand {
public:
    using QSScenePaneCommand::QSScenePaneCommand;
    bool Update(QSCommandUIObject& element) override;
};

class QSScenePaneInsertNewSceneCommand : public QSScenePaneCommand {
public:
    using QSScenePaneCommand::QSScenePaneCommand;
    bool IsEnabled() override { return true; }
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;
};

class QSScenePaneSelectAllCommand : public QSScenePaneCommand {
public:
    using QSScenePaneCommand::QSScenePaneCommand;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;
};

// A named colour of the colour menu, or the colour picker for the custom colour, for every
// selected scene in one step.
class QSSceneColorCommand : public QSScenePaneCommand {
public:
    QSSceneColorCommand(QSScenePane* pane, int32_t colorId)
        : QSScenePaneCommand(pane), mColorId(colorId) {}
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    int32_t mColorId;
};

// Enabled with no scene or one selected; it proposes a new character's name for the pane's
// current scene.
class QSInsertScenePaneNonSpeakingCharacterCommand : public QSInsertNonSpeakingCharacterCommand {
public:
    explicit QSInsertScenePaneNonSpeakingCharacterCommand(QSScenePane* pane);
    bool IsEnabled() override;
    bool Update(QSCommandUIObject& element) override;
    std::string GetProposedName(const QSScene& scene) override;
    QSScene GetTargetScene() override;

private:
    QSScenePane* mPane;
};

// Hides a shown field of the outline's rows, or shows a hidden one, and stores the choice with
// the script; the scene first in view stays in view.
class QSHideShowOutlineFieldCommand : public QSCommandImp {
public:
    // The field is one of QSOutlinePane's toggles; the pane may be null.
    QSHideShowOutlineFieldCommand(QSOutlinePane* pane, int32_t field)
        : mPane(pane), mField(field) {}
    bool IsEnabled() override;
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    QSOutlinePane* mPane;
    int32_t mField;
};
