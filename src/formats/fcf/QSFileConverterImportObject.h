// Reads a file-converter file into a script: its records, or, when the file has no header, its
// lines classified by their leading tabs and spaces. A file that does not fit its own lengths
// stops the import early, so that its caller throws the new document away.
#pragma once

#include "formats/import/QSImportObject.h"

#include <cstdint>
#include <string>

class QSSPText;

class QSFileConverterImportObject : public QSImportObject {
public:
    QSFileConverterImportObject(QSSPText* target, QSIStream* input, std::string sourceName);

    // What stopped the import early; empty while nothing did.
    const std::string& GetFailure() const { return mFailure; }

    // The element type of a line of a file without header, and its text without the leading
    // tabs or spaces that named the element.
    static int32_t ClassifyLine(std::string& line);

    int GetActionCount() override;

protected:
    bool DoTakeAction(int& position) override;

private:
    bool ReadHeader();
    bool ReadRecord();
    bool ReadTextLine();
    void AppendParagraph(std::string text, int32_t type);
    bool Fail(const std::string& reason);
    int Remaining() const;

    QSSPText* mScript;
    int mTotal = 0;
    bool mHeaderSeen = false;
    std::string mFailure;
};
