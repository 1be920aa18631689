/*
 * Turns the macro list into elements and back, with the alias of each macro in a child of its own.
 * One table of switches drives both directions, so a switch added there is both written and read.
 * The elements an alias is active in are a single marked string in the macro but separate
 * "ActivateIn" children in the file; WriteAlias splits the string and ReadAlias joins it again.
 * Reading builds a fresh list and replaces the caller's list only at the end.
 */
#include "xml/nodes/QSXMLMacrosNode.h"

#include "script/elements/QSElementList.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kElement = "Macros";
constexpr const char* kMacro = "Macro";
constexpr const char* kAlias = "Alias";
constexpr const char* kActivateIn = "ActivateIn";
constexpr const char* kName = "Name";
constexpr const char* kShortcut = "Shortcut";
constexpr const char* kElementAttribute = "Element";
constexpr const char* kText = "Text";
constexpr const char* kTransition = "Transition";
constexpr const char* kNone = "None";

// The alias switches in the order they are written.
struct AliasFlag {
    const char* attribute;
    uint32_t flag;
};
// ReadAlias joins these flags with a bitwise or, so each entry needs a bit of its own.
constexpr AliasFlag kAliasFlags[] = {
    {"SmartReplace", QSMacroObject::kSmartReplace},
    {"Confirm", QSMacroObject::kConfirm},
    {"WordOnly", QSMacroObject::kWordOnly},
    {"MatchCase", QSMacroObject::kMatchCase},
};

// Only the shortcut is turned back on reading; an element or transition written as "None" comes
// back as that word.
std::string OrNone(const std::string& text) { return text.empty() ? kNone : text; }

template <class Read> class QSXMLEachChildReader : public QSXMLCollectionReader {
public:
    QSXMLEachChildReader(QSXML& xml, Read read) : QSXMLCollectionReader(xml), mRead(read) {}

protected:
    void ReadItem() override { mRead(); }

private:
    Read mRead;
};

// Runs the callable once per child of this name, with the cursor on that child. The reader holds a
// copy of the callable, so results must leave through what it captures by reference.
template <class Read> void ReadEachChild(QSXML& xml, const char* name, Read read) {
    QSXMLEachChildReader<Read>(xml, read).ReadCollection(name);
}

} // namespace

void QSXMLMacrosNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    for (const QSMacroObject& macro : mMacros)
        WriteMacro(macro);
}

void QSXMLMacrosNode::WriteMacro(const QSMacroObject& macro) {
    QSXMLNewNode element(mXML, kMacro);
    element.SetAttribute(kName, macro.GetName());
    element.SetAttribute(kShortcut, OrNone(macro.GetShortcutText()));
    element.SetAttribute(kElementAttribute, OrNone(macro.GetElement()));
    element.SetAttribute(kText, macro.GetText());
    element.SetAttribute(kTransition, OrNone(macro.GetTransition()));
    // Called while the macro's element is still open, which puts "Alias" inside it.
    WriteAlias(macro);
}

void QSXMLMacrosNode::WriteAlias(const QSMacroObject& macro) {
    QSXMLNewNode alias(mXML, kAlias);
    alias.SetAttribute(kText, macro.GetAlias());
    for (const AliasFlag& flag : kAliasFlags)
        alias.SetAttribute(flag.attribute, QSXMLUtils::BoolToText(macro.HasFlag(flag.flag)));
    // The element names of the list, each ended by its mark; without any, the alias is written
    // as active in every element of the script.
    const std::string& names = macro.GetActivateIn();
    bool wroteOne = false;
    // With "|" as the mark, "Action|Scene|" gives "Action" from 0 to 6 and "Scene" from 7 to 12;
    // at 13 nothing is left, and 14 ends the loop. Empty parts are skipped, and a last name
    // without its mark is still written.
    for (size_t at = 0; at <= names.size();) {
        size_t end = names.find(QSMacroObject::kActivateInEnd, at);
        if (end == std::string::npos)
            end = names.size();
        if (end > at) {
            QSXMLNewNode activate(mXML, kActivateIn);
            activate.SetAttribute(kElementAttribute, names.substr(at, end - at));
            wroteOne = true;
        }
        at = end + 1;
    }
    if (wroteOne)
        return;
    // After a save and a read such an alias holds the full list of names, so an element added to
    // the script later is not included by itself.
    for (const QSElement& element : mElements.GetElements()) {
        QSXMLNewNode activate(mXML, kActivateIn);
        activate.SetAttribute(kElementAttribute, element.GetName());
    }
}

void QSXMLMacrosNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    std::vector<QSMacroObject> macros;
    ReadEachChild(mXML, kMacro, [&] { macros.push_back(ReadMacro()); });
    mMacros = std::move(macros);
}

QSMacroObject QSXMLMacrosNode::ReadMacro() {
    QSMacroObject macro;
    macro.SetName(mXML.GetAttribute(kName));
    // Read whole: the key may be any character, kept whole.
    const std::string shortcut = mXML.GetAttribute(kShortcut);
    // "None" is what WriteMacro puts for an empty shortcut, so it must not be parsed as a key.
    if (shortcut != kNone)
        macro.SetShortcutFromText(shortcut);
    macro.SetElement(mXML.GetAttribute(kElementAttribute));
    macro.SetText(mXML.GetAttribute(kText));
    macro.SetTransition(mXML.GetAttribute(kTransition));
    ReadAlias(macro);
    return macro;
}

void QSXMLMacrosNode::ReadAlias(QSMacroObject& macro) {
    const QSXMLReadNode alias(mXML, kAlias);
    // Without the child the new macro keeps the alias, switches and element names it was built
    // with.
    if (!alias.IsValid())
        return;
    // The switches are gathered from zero and set in one go, so one that is missing or unreadable
    // counts as off.
    uint32_t flags = 0;
    for (const AliasFlag& flag : kAliasFlags)
        if (QSXMLUtils::BoolFromText(alias.GetAttribute(flag.attribute), false))
            flags |= flag.flag;
    macro.SetFlags(flags);
    macro.SetAlias(alias.GetAttribute(kText));
    std::string names;
    // The attribute is read through the tree because the cursor now stands on "ActivateIn", not on
    // "Alias". Each name gets its mark, the last one too; an empty name adds only a mark, which
    // WriteAlias skips.
    ReadEachChild(mXML, kActivateIn, [&] {
        names += mXML.GetAttribute(kElementAttribute);
        names += QSMacroObject::kActivateInEnd;
    });
    macro.SetActivateIn(names);
}
