// Insert ▸ Non-Speaking Character: a character who appears in a scene without a line joins the
// scene's cast. The base proposes the selected script text for the scene at the selection; a
// scene pane proposes its own name for its current scene.
#pragma once

#include "core/commands/QSCommand.h"
#include "script/scenes/QSScene.h"

#include <string>

class QSScript;

class QSInsertNonSpeakingCharacterCommand : public QSCommandImp {
public:
    // The script, which may be null, must outlive the command.
    explicit QSInsertNonSpeakingCharacterCommand(QSScript* script) : mScript(script) {}

    // A script whose text may be changed, with a scene to add to.
    bool IsEnabled() override;
    bool Update(QSCommandUIObject& element) override;
    // Adds the proposed name (the next free "NEW CHARACTER" for none or the placeholder) to
    // the target scene's silent members as one undo step; a name the scene has is refused
    // with an alert. Answers whether it added the character.
    bool Execute() override;

    // The selected text of the script, upper-cased, without the white space around it.
    virtual std::string GetProposedName(const QSScene& scene);
    // The scene that holds the start of the selection.
    virtual QSScene GetTargetScene();

protected:
    QSScript* GetScript() const { return mScript; }

private:
    QSScript* mScript;
};
