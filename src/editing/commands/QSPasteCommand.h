// Paste of the general clipboard into an engine text, at its selection.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>
#include <memory>

class QSRozavText;

class QSPasteCommand : public QSCommandImp {
public:
    static constexpr int32_t kPasteAction = 5;

    explicit QSPasteCommand(std::weak_ptr<QSRozavText> text) : mText(std::move(text)) {}

    // Enabled for a writable text while the clipboard holds a script scrap, RTF the text takes,
    // plain text or board items.
    bool IsEnabled() override;
    // One undo step. An item that cannot be read changes nothing and beeps; a paste with
    // nothing to paste does nothing, as its disabled menu item would.
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

protected:
    std::shared_ptr<QSRozavText> GetText() const { return mText.lock(); }
    // Whether RTF goes into the text: when its accepted kinds name RTF.
    virtual bool TakesRichText(const QSRozavText& text) const;
    // The paste in one undo step of the action.
    void PasteInStep(QSRozavText& text, int32_t action, bool useElementMapping);

private:
    // Board items, each item's text in turn; else the script scrap through the text's paste
    // from memory; else the RTF made into a scrap first, when the text takes it; else the plain
    // text.
    void PasteClipboard(QSRozavText& text, bool useElementMapping);

    std::weak_ptr<QSRozavText> mText;
};

// Paste into a script text: one step of the script's paste action, with the elements of RTF
// from other programs mapped to the script's. The script text keeps a snapshot of the selection
// while the paste runs.
class QSScriptPasteCommand : public QSPasteCommand {
public:
    static constexpr int32_t kScriptPasteAction = 1005;

    using QSPasteCommand::QSPasteCommand;

    bool Execute() override;

protected:
    // A script takes RTF as script text, though it takes no dropped RTF.
    bool TakesRichText(const QSRozavText&) const override { return true; }
};
