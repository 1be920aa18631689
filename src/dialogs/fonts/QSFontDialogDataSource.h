// The rows of the font window: the selected text, the scene numbers, the MORE and CONT'D marks,
// the index cards and every script element, each read into a working description and written
// back by Apply as one undo step. A window opened for one value of its caller names that row by
// its identifier and hands over a description of its own; every other row is then dimmed, and
// Apply writes only that description and records nothing.
#pragma once

#include "dialogs/fonts/QSFontDialogItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QSDocument;
class QSElementList;
class QSTextDisplay;

class QSFontDialogDataSource {
public:
    // The row identifiers.
    static constexpr uint64_t kHeadings = 0;
    static constexpr uint64_t kSelectedTextOnly = 1;
    static constexpr uint64_t kSelectedText = 2;
    static constexpr uint64_t kSceneNumbers = 4;
    static constexpr uint64_t kMoresAndContinueds = 5;
    static constexpr uint64_t kIndexCard = 6;
    // Element n of the list has the identifier kFirstElement + n.
    static constexpr uint64_t kFirstElement = 9;
    // Every row editable.
    static constexpr uint64_t kAllRows = ~uint64_t(0);

    // The display is the one whose selection the "Selected Text" row edits (null: none). The
    // external description, when given, must outlive the data source.
    QSFontDialogDataSource(std::shared_ptr<QSDocument> document, uint64_t identifier,
                           QSFontDesc* external, QSTextDisplay* display);
    virtual ~QSFontDialogDataSource() = default;

    size_t GetItemCount();
    // Throws std::runtime_error "Invalid index." at or past the count.
    QSFontDialogItem& GetItem(size_t index);
    // The first row of the identifier; -1 when none has it.
    int64_t IndexForIdentifier(uint64_t identifier);
    QSDocument* GetDocument() const { return mDocument.get(); }
    uint64_t GetIdentifier() const { return mIdentifier; }

    // Writes every modified row back, the selected text last, as one undo step on the
    // document's script text; the selected text of another text (a summary) is a step of its
    // own on that text. Works on the rows as they are: before any was asked for, nothing.
    void Apply();

protected:
    // The elements that become rows: the script's, none for a document that is no script.
    virtual QSElementList* GetElementList();

private:
    void BuildRowsOnce();
    void InitializeItems();
    void AddRow(std::string name, uint64_t identifier, QSFontDialogItem::Getter getter,
                QSFontDialogItem::Setter setter, QSFontDialogItem::ControlTest test = {});

    std::shared_ptr<QSDocument> mDocument;
    uint64_t mIdentifier;
    QSFontDesc* mExternal;
    QSTextDisplay* mDisplay;
    std::vector<std::unique_ptr<QSFontDialogItem>> mRows;
    bool mBuilt = false;
};
