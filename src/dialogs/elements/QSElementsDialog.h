// The element settings window's model: a working copy of one script's element list, edited
// control by control under the rules on names, shortcuts and indents, and applied to the script
// only on OK. The window implements the display operations.
#pragma once

#include "script/elements/QSElementList.h"

#include <memory>
#include <string>

class QSDocument;
class QSFileSpec;
class QSFontDialogDataSource;
class QSSPDocument;

class QSElementsDialog {
public:
    // The first sixteen elements are the built-in ones: their names stay, they cannot be deleted
    // and they paginate as themselves.
    static constexpr int kLastBuiltInPosition = 15;
    // The gap the left indent keeps below the right one, and the gap the right indent must
    // exceed, in inches.
    static constexpr double kLeftIndentGap = 1.0;
    static constexpr double kRightIndentGap = 0.875;
    // Space before is a whole number from 0 to this.
    static constexpr int kMaxSpaceBefore = 30;

    explicit QSElementsDialog(const QSElementList& elements);
    virtual ~QSElementsDialog() = default;
    QSElementsDialog(const QSElementsDialog&) = delete;
    QSElementsDialog& operator=(const QSElementsDialog&) = delete;

    QSElementList& GetElements() { return mElements; }
    const QSElementList& GetElements() const { return mElements; }

    // Once the window is up: fills the list and the controls, the first element selected.
    void Initialize();
    void ElementSelectionChanged();

    // Each works on the selected element. False when the name was refused.
    bool ElementNameChanged();
    void ShortcutChanged(const std::string& shortcut);
    void NewPageChanged(bool newPage);
    void PaginateAsChanged(const std::string& name);
    void NextElementChanged(const std::string& name);
    // True when the indent, in inches, was refused.
    bool LeftIndentChanged(double inches);
    bool RightIndentChanged(double inches);
    void AlignmentChanged(int index);
    void SpacingChanged(int index);
    void SpaceBeforeChanged(int value);
    void ReportSpaceBeforeRange();

    void NewElement();
    void DeleteElement();
    // The font window over the document, its element rows made from the working list, with the
    // selected element's row alone editable; the element's font changes only when the writer
    // confirms it.
    void EditFont(const std::shared_ptr<QSDocument>& document);
    void ApplyFontToAll();
    // The file's element settings replace the working list; elements of the script's names keep
    // their style sheets. A file that is missing changes nothing; one that cannot be read is
    // reported in an alert and changes nothing. True when the list was replaced.
    bool ApplyElementsFromFile(const QSFileSpec& file);

    bool IsShortcutUnused(const std::string& shortcut) const;
    // Reports a name that an element has already.
    bool CheckNameUnique(const std::string& name) const;

    // OK: the working list becomes the script's elements, their styles are pushed into the
    // script text, which is redrawn, and the document is marked changed.
    void Apply(QSSPDocument& document);

    // The name a new element takes: the base name, then " " and one more than the highest
    // number that follows the base name in an element's name.
    static std::string MakeNewElementName(const QSElementList& elements, const std::string& base);

protected:
    // Runs the font window over the rows; true when the writer confirmed it. The default shows
    // no window.
    virtual bool RunFontDialog(const std::shared_ptr<QSFontDialogDataSource>&) { return false; }
    // What the window shows; the defaults show nothing.
    virtual void Beep() {}
    virtual void PopulateElementsList() {}
    virtual void EnableElementName(bool) {}
    virtual void FocusElementName() {}
    virtual void EnableDeleteButton(bool) {}
    virtual void SetElementName(const std::string&) {}
    virtual std::string GetElementName() { return {}; }
    virtual void SelectElement(int) {}
    // The selected row, -1 for none.
    virtual int GetSelectedElement() { return 0; }
    virtual void LoadPaginatePopup() {}
    virtual void LoadElementPopup() {}
    virtual void EnablePaginateAsPopup(bool) {}
    virtual void SetPaginateAs(const std::string&) {}
    virtual void SetShortcut(const std::string&) {}
    virtual void SetNextElement(const std::string&) {}
    virtual void SetStartNewPage(bool) {}
    virtual void SetFont(const std::string&) {}
    virtual void SetLeftIndent(const std::string&) {}
    virtual void SetLeftIndentStepper(double) {}
    virtual void SetRightIndent(const std::string&) {}
    virtual void SetRightIndentStepper(double) {}
    virtual void SetSpaceBefore(int) {}
    virtual void SetAlignment(int) {}
    virtual void SetSpacing(int) {}

private:
    // The selected element; null when no row is selected or the row is past the list.
    QSElement* Selected();
    void RefreshBehaviour(const QSElement& element, int position);
    void RefreshFont(const QSElement& element);
    void RefreshParagraph(const QSElement& element);
    std::string FirstUnusedShortcut() const;

    QSElementList mElements;
};
