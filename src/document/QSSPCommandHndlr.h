// What the script document's menu commands do to its script, each at the selection of the
// script text: alternates of a speech, omitting a scene, scene numbers, paragraph labels, locked
// pages and the extensions of a character cue. Each edit is one undo step; without a script text
// every command does nothing.
#pragma once

#include <string>

class QSCommandUIObject;
class QSSPText;

class QSSPCommandHndlr {
public:
    virtual ~QSSPCommandHndlr() = default;

    // The script text the commands act on; null while there is none.
    virtual QSSPText* GetSPText() const = 0;

    // Sets the state of the item of one of the handler's commands: true when the command is the
    // handler's, false for any other, which is left as it is.
    bool Update(QSCommandUIObject& command);

    // The speech at the selection is kept as a new alternate and its paragraph emptied; the
    // alternate shown goes, and the next one takes its place.
    void AddAlternate();
    void RemoveAlternate();
    // Omits the scene at the selection, or gives an omitted one its text back.
    void OmitScene();
    // Asks for the number of the scene at the selection; an empty entry takes the number away.
    // Outside a scene it beeps.
    void EditSceneNumber();
    // Asks for the label of the paragraph at the selection; an empty entry takes it away.
    void Label();
    // The paragraph at the selection takes the format and font of its element again, as one
    // step; with everySelected, each paragraph the selection touches takes its own element's.
    void RevertParagraph(bool everySelected);

    void LockPages();
    void UnlockAPages();
    void UnlockAllPages();
    // Numbers the pages after the selection's page anew.
    void RelockPages();
    // Lets the writer move the start of the locked page at the selection, or of the next one, to
    // the selection's paragraph.
    void AdjustCurrentLockedPage();
    // Locks a page starting at the selection; unlocks the locked page that holds it.
    void AddLockedPage();
    void UnlockPage();
    // Asks for the number of the locked page that holds the selection.
    void EditLockedPageNumber();

    // Revision mode on or off; turned on, the script has a set to mark with.
    void ToggleRevisionMode();
    // The selection, with the columns of its dual dialogues, is marked with the active set.
    void MarkRevised();
    // The selection loses its revision marks and the places of text deleted in it.
    void ClearRevised();

    // The cue at the selection gets the CONT'D mark of the script's settings ("(CONT'D)" when
    // they have none) at its end, unless it has it.
    void AddContinuedExtension();
    // The cue at the selection gets the extension ("V.O.") in parentheses after its name, in
    // place of an O.S. or V.O. extension it had; a cue that has it already stays as it is.
    void AddExtension(const std::string& extension);

    // A new script note over the selection; with openDialog its dialog opens at once. Answers
    // the note's identifier, -1 when the script text refused the command.
    int AddNote(bool openDialog);
    // Shows the script notes' markers when they are hidden, and hides them otherwise.
    void ToggleScriptNotes();

private:
    // The script text when the selection starts in a paragraph of the element type, else null.
    QSSPText* TextInElement(int elementType) const;
    // The number of alternates of the speech at the selection; -1 outside a speech.
    int AlternatesAtSelection() const;
};
