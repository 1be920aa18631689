// The one-time notice a save panel shows before the first save in a file format, and the maker
// of the notices, held by its QSAbstractSingleton. The notices shown here say nothing: the
// first confirmed save in a format stores that its notice was seen, and none is shown again.
#pragma once

#include <memory>
#include <string>

class QSSaveAsFormatPrompt {
public:
    virtual ~QSSaveAsFormatPrompt() = default;

    virtual void Show() {}
    // Whether the writer asked not to see the notice again.
    virtual bool IsDontShowAgain() const { return true; }
};

class QSSaveAsFormatPromptFactory {
public:
    virtual ~QSSaveAsFormatPromptFactory() = default;

    // The notice of the format of that name; owned by the caller.
    virtual std::unique_ptr<QSSaveAsFormatPrompt> CreatePrompt(const std::string& formatName);
};

// Shows the notice of the format while its preference (default true) says it is due, and then
// stores whether it stays due.
void QSRunSaveAsFormatNotice(const std::string& formatName);
