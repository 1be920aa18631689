// View ▸ Show Images / Hide Images: a text's pictures, and those of its header and footer,
// shown at their size or hidden so that they take no room.
#pragma once

#include "core/commands/QSCommand.h"

class QSRozavText;

class QSShowHideImagesCommand : public QSCommandImp {
public:
    // The text must outlive the command.
    explicit QSShowHideImagesCommand(QSRozavText& text) : mText(text) {}

    // Shows or hides the pictures of the text, its header and its footer, and lays them out
    // again; when a text's setting stays, only its pictures whose size their data gives.
    void Apply(bool show);
    // Turns the text's current setting over.
    bool Execute() override;
    // "Hide Images" while they are shown, "Show Images" while they are hidden.
    bool Update(QSCommandUIObject& element) override;

private:
    QSRozavText& mText;
};
