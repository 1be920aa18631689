// Spoken dialogue for picture editors: one line of seven tab-separated fields per dialogue
// paragraph (title, file date, scene, character, parenthetical, number, dialogue), lines
// joined by return, line feed with none at the end.
#pragma once

#include "formats/export/QSExportObject.h"

#include <string>

class QSDocument;
class QSSPText;

class QSTabDelimitedExportObject : public QSExportObject {
public:
    static constexpr int32_t kFileKind = 19;

    // The document names the title and the date; it is not owned.
    QSTabDelimitedExportObject(QSMultiPageText* text, std::unique_ptr<QSOStream> stream,
                               QSMemObject* memory, std::string name, QSDocument& document);

    // The text from the position to the end of its paragraph without line feeds, trimmed of
    // tabs, returns and spaces, and with any tab inside it a space, so that it stays one field.
    std::string GetParagraphText(int position, int end);

protected:
    // One paragraph.
    bool DoIncrementalAction(int& position) override;

private:
    void BeginRecord(int position);
    // The character paragraph that the dialogue at the position belongs to, before its first
    // "(" and trimmed; empty when dialogue and parentheticals lead back to no character.
    std::string GetSpeakerAt(int position);

    QSSPText* mScript;
    std::string mTitle;
    std::string mDate;
    bool mFirstRecord = true;
    std::string mPendingParenthetical;
    bool mNumbered = false;
    bool mDialogueWritten = false;
    std::string mLastCharacter;
};
