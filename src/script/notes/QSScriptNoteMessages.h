// The messages that name one script note by its number.
#pragma once

#include "core/notify/QSMessage.h"

#include <cstdint>
#include <string>

// The common shape of the script-note messages; each kind gives its own name.
template <const char* const* Name> class QSScriptNoteMessageOf : public QSMessage {
public:
    // The template argument is the address of a name constant, and the name is read through it at
    // compile time. It must therefore point to a constexpr variable with static storage; a string
    // literal cannot be passed directly.
    static constexpr const char* kName = *Name;
    explicit QSScriptNoteMessageOf(int note) : mNote(note) {}
    std::string GetName() const override { return kName; }
    int GetNote() const { return mNote; }

private:
    std::int32_t mNote;
};

namespace QSScriptNoteMessageNames {
// Being inline, each constant has one address across the program, so a message class built on that
// address is the same type in every source file that includes it.
inline constexpr const char* kSelect = "Select ScriptNote";
inline constexpr const char* kNavigate = "Navigate ScriptNote";
inline constexpr const char* kNavigateNoScroll = "Navigate ScriptNote, no scroll";
inline constexpr const char* kDeleted = "ScriptNote Deleted";
inline constexpr const char* kDidShowDialog = "Did Show ScriptNote Dialog";
inline constexpr const char* kClosePopover = "Close Script Note Popover";
} // namespace QSScriptNoteMessageNames

// The inherited constructor is explicit and takes the note's number, so a plain int does not turn
// into a message by itself. A new kind needs a name constant above and a class of this shape.
class QSSelectScriptNoteMessage : public QSScriptNoteMessageOf<&QSScriptNoteMessageNames::kSelect> {
    using QSScriptNoteMessageOf::QSScriptNoteMessageOf;
};
class QSNavigateScriptNoteMessage
    : public QSScriptNoteMessageOf<&QSScriptNoteMessageNames::kNavigate> {
    using QSScriptNoteMessageOf::QSScriptNoteMessageOf;
};
class QSNavigateScriptNoteNoScrollMessage
    : public QSScriptNoteMessageOf<&QSScriptNoteMessageNames::kNavigateNoScroll> {
    using QSScriptNoteMessageOf::QSScriptNoteMessageOf;
};
class QSScriptNoteDeletedMessage
    : public QSScriptNoteMessageOf<&QSScriptNoteMessageNames::kDeleted> {
    using QSScriptNoteMessageOf::QSScriptNoteMessageOf;
};
class QSDidShowScriptNoteDialogMessage
    : public QSScriptNoteMessageOf<&QSScriptNoteMessageNames::kDidShowDialog> {
    using QSScriptNoteMessageOf::QSScriptNoteMessageOf;
};
class QSCloseScriptNotePopoverMessage
    : public QSScriptNoteMessageOf<&QSScriptNoteMessageNames::kClosePopover> {
    using QSScriptNoteMessageOf::QSScriptNoteMessageOf;
};
