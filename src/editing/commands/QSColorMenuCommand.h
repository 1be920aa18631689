// The colour menus' commands on an engine text: the text colour of the selection, and its
// highlight (the background colour), each set as one undo step.
#pragma once

#include "core/commands/QSCommand.h"
#include "core/prefs/QSColor.h"

#include <memory>

class QSFontDesc;
class QSRozavText;

class QSColorMenuCommand : public QSCommandImp {
public:
    QSColorMenuCommand(std::weak_ptr<QSRozavText> text, const QSColor& color)
        : mText(std::move(text)), mColor(color) {}

    // Enabled for a writable text.
    bool IsEnabled() override;
    bool Execute() override;
    // Enabled as above; checked when the whole selection has the colour.
    bool Update(QSCommandUIObject& element) override;

protected:
    // The change that gives the selection the colour.
    virtual QSFontDesc MakeChange(const QSColor& color) const;
    // Whether the selection's format has the colour throughout.
    virtual bool HasColor(const QSFontDesc& format, const QSColor& color) const;

private:
    std::weak_ptr<QSRozavText> mText;
    QSColor mColor;
};

class QSHiliteColorMenuCommand : public QSColorMenuCommand {
public:
    using QSColorMenuCommand::QSColorMenuCommand;

protected:
    QSFontDesc MakeChange(const QSColor& color) const override;
    bool HasColor(const QSFontDesc& format, const QSColor& color) const override;
};
