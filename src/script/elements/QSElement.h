// One element of a script: a named paragraph style (Scene Heading, Action, Dialogue, ...) with
// its font and paragraph format, its shortcut and the elements Return and Tab lead to.
#pragma once

#include "core/streams/QSNameObject.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphSpec.h"

#include <cstdint>
#include <string>

class QSElement : public QSNameObject {
public:
    // The type ids. The type is not stored: it follows from the element's name, and any name
    // that is not built in is User Defined.
    enum Type : int32_t {
        kInvalid = 0,
        kUserDefined = 1,
        kAct = 2,
        kGeneral = 4,
        kSceneHeading = 5,
        kAction = 6,
        kCharacter = 7,
        kParenthetical = 8,
        kDialogue = 9,
        kTransition = 10,
        kShot = 11,
        kCastList = 12,
        kNewAct = 13,
        kEndOfAct = 14,
        kOutline1 = 15,
        kOutline2 = 16,
        kOutline3 = 17,
        kOutline4 = 18,
        kOutlineBody = 19
    };

    // The behaviour of one type id (QSElementType.h).
    class QSElementType;

    // No name, the application's default font at 12 points, black on white, the default
    // paragraph format and no shortcut or behaviour names.
    QSElement();
    // Copies everything but the stored Tab element name, which a new copy starts without and an
    // assigned-to element keeps.
    QSElement(const QSElement& other);
    QSElement& operator=(const QSElement& other);
    // Moves everything, the Tab element name included, so that elements read into a container
    // keep it.
    QSElement(QSElement&& other);
    QSElement& operator=(QSElement&& other);
    ~QSElement() override;

    // The name, the font and the paragraph format as framed objects, then the return key,
    // paginate-as, shortcut, other platform's shortcut and Tab element names.
    void Read(QSIStream& stream) override;
    // Writes the type's default Tab element name in place of an empty one or "dummy".
    void Write(QSOStream& stream) const override;

    void SetName(const std::string& name) override;

    // One of the Type ids.
    int32_t GetType() const;
    const QSElementType& GetTypeObject() const;
    // The name the user sees: the string table's text for the seven basic elements.
    std::string GetLocalizedName() const;
    // The type Tab (with Shift held or not) gives in a paragraph of this element.
    int32_t GetNextElementType(bool shiftDown, bool paragraphEmpty) const;

    // Callers change the font and the paragraph format in place.
    QSFontSpec& GetFontSpec() { return mFontSpec; }
    const QSFontSpec& GetFontSpec() const { return mFontSpec; }
    QSParagraphSpec& GetParagraphSpec() { return mParagraphSpec; }
    const QSParagraphSpec& GetParagraphSpec() const { return mParagraphSpec; }

    // "Ctrl" and the key name joined by "+", "Shift+" and the key name, or the bare key name.
    std::string GetShortcut() const { return mShortcut; }
    void SetShortcut(const std::string& shortcut) { mShortcut = shortcut; }
    // Kept for the other platform's files; never matched.
    std::string GetWinShortcut() const { return mWinShortcut; }
    void SetWinShortcut(const std::string& shortcut) { mWinShortcut = shortcut; }
    // The name of the element that Return starts after a paragraph of this one.
    std::string GetReturnKey() const { return mReturnKey; }
    void SetReturnKey(const std::string& name) { mReturnKey = name; }
    // The name of the element whose pagination rules this one follows; empty for its own.
    std::string GetPaginateAs() const { return mPaginateAs; }
    void SetPaginateAs(const std::string& name);
    // Resolved once and kept until the paginate-as name changes: renaming the element alone
    // does not change it.
    int32_t GetPaginateAsType() const;

    // Names equal ignoring case, fonts, paragraph formats and behaviour names equal exactly.
    bool operator==(const QSElement& other) const;
    bool operator!=(const QSElement& other) const { return !(*this == other); }

    // The name shown for an element of this name: the string table's text for the seven basic
    // elements (the name itself when the table has none), any other name as it is.
    static std::string GetDisplayName(const std::string& name);
    // The element handed out for text that has none: default-made, without a name.
    static const QSElement& GetNoElement();

private:
    // The stored fields in stream order, for reading and for writing (Self is const to write).
    template <typename Coder, typename Self> static void CodeFields(const Coder& coder, Self& self);

    void ForgetTypes();

    QSFontSpec mFontSpec = QSFontSpec::MakeApplicationFont();
    QSParagraphSpec mParagraphSpec;
    std::string mShortcut;
    std::string mWinShortcut;
    std::string mReturnKey;
    std::string mTabElementName;
    std::string mPaginateAs;
    // Resolved on first use; the Invalid type means not resolved yet.
    mutable const QSElementType* mType;
    mutable const QSElementType* mPaginateAsType;
};
