// The format menu commands that carry their value: a font name, a size and the lines of space
// before, applied to the selection of an engine text as one undo step each. Every one does
// nothing once the text is gone or while it is read-only, and answers that it handled the
// request.
#pragma once

#include "core/commands/QSCommand.h"

#include <memory>
#include <string>

class QSRozavText;

class QSFontMenuCommand : public QSCommandImp {
public:
    QSFontMenuCommand(std::weak_ptr<QSRozavText> text, std::string fontName)
        : mText(std::move(text)), mFontName(std::move(fontName)) {}
    // An empty name changes nothing.
    bool Execute() override;
    // Checked when the item's title is the selection's font name.
    bool Update(QSCommandUIObject& element) override;

private:
    std::weak_ptr<QSRozavText> mText;
    std::string mFontName;
};

class QSFontSizeMenuCommand : public QSCommandImp {
public:
    // The size as a menu title names it ("12"); one that names no size from 1 to 200 changes
    // nothing.
    QSFontSizeMenuCommand(std::weak_ptr<QSRozavText> text, std::string sizeText)
        : mText(std::move(text)), mSizeText(std::move(sizeText)) {}
    bool Execute() override;
    // Checked when the item's title names the selection's size.
    bool Update(QSCommandUIObject& element) override;

private:
    std::weak_ptr<QSRozavText> mText;
    std::string mSizeText;
};

class QSSpaceBeforeMenuCommand : public QSCommandImp {
public:
    QSSpaceBeforeMenuCommand(std::weak_ptr<QSRozavText> text, int lines)
        : mText(std::move(text)), mLines(lines) {}
    // Lines outside 0-100 change nothing.
    bool Execute() override;
    // Checked when the selection's paragraphs have that many lines before them.
    bool Update(QSCommandUIObject& element) override;

private:
    std::weak_ptr<QSRozavText> mText;
    int mLines;
};
