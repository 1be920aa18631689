// Tag Characters: every character's first cue in each scene (and, when text stands before the
// first scene, in that text) gets a tag of the character's name in "Cast Members", in one undo
// step; cues inside dual dialogue are tagged in their column's text.
#pragma once

#include "core/commands/QSCommand.h"

class QSSPDocument;

class QSTagAllCharactersCommand : public QSCommandImp {
public:
    // The document is not owned.
    explicit QSTagAllCharactersCommand(QSSPDocument* document) : mDocument(document) {}

    // False without a document; true once every pass ran.
    bool Execute() override;
    // Enabled exactly while tag mode is on.
    bool Update(QSCommandUIObject& element) override;

private:
    QSSPDocument* mDocument;
};
