// One row of the font window: a target whose font the window reads, edits as a working
// description and writes back, with the controls that make sense for it.
#pragma once

#include "text/formats/QSFontDesc.h"

#include <cstdint>
#include <functional>
#include <string>

enum class QSFontDialogItemType { Unavailable = 0, Header = 1, Editable = 2 };

enum class QSFontDialogControlID {
    FontLabel = 0,
    FontPopup = 1,
    SizeLabel = 2,
    SizePopup = 3,
    ColorLabel = 4,
    ColorWell = 5,
    HighlightLabel = 6,
    HighlightWell = 7,
    Bold = 8,
    Italic = 9,
    Underline = 10,
    StrikeOut = 11,
    Capitalization = 12,
};

class QSFontDialogItem {
public:
    using Getter = std::function<QSFontDesc()>;
    using Setter = std::function<void(const QSFontDesc&)>;
    using ControlTest = std::function<bool(QSFontDialogControlID)>;

    QSFontDialogItem(std::string name, uint64_t identifier, Getter getter = {}, Setter setter = {},
                     ControlTest controlTest = {});
    virtual ~QSFontDialogItem() = default;
    QSFontDialogItem(const QSFontDialogItem&) = default;
    QSFontDialogItem& operator=(const QSFontDialogItem&) = default;

    virtual QSFontDialogItemType GetType() const { return QSFontDialogItemType::Unavailable; }

    const std::string& GetName() const { return mName; }
    uint64_t GetIdentifier() const { return mIdentifier; }
    const Getter& GetGetter() const { return mGetter; }
    const Setter& GetSetter() const { return mSetter; }
    const ControlTest& GetControlTest() const { return mControlTest; }

    // The working description; while it holds no valid attribute it is first loaded from the
    // target, and from then on it counts as modified.
    const QSFontDesc& GetFontDesc();
    // The working description as it is, never loaded.
    const QSFontDesc& GetWorkingFontDesc() const { return mWorking; }
    void SetFontDesc(const QSFontDesc& desc) { mWorking = desc; }
    // The target's font now; the default description when there is no getter.
    QSFontDesc GetTargetFontDesc() const;
    // True once the working description holds a valid attribute.
    bool IsModified() const { return mWorking.IsAnyValid(); }
    // Writes the working description when it was modified and there is a setter.
    void ApplyIfModified() const;
    // Empty control test: every control is usable.
    bool IsControlEnabled(QSFontDialogControlID control) const;

private:
    std::string mName;
    Getter mGetter;
    Setter mSetter;
    ControlTest mControlTest;
    QSFontDesc mWorking;
    uint64_t mIdentifier = 0;
};

// The three kinds of rows differ only in what GetType answers.
template <QSFontDialogItemType N> class QSFontDialogItemBase : public QSFontDialogItem {
public:
    using QSFontDialogItem::QSFontDialogItem;
    QSFontDialogItemType GetType() const override { return N; }
};

using QSFontDialogUnavailableItem = QSFontDialogItemBase<QSFontDialogItemType::Unavailable>;
using QSFontDialogHeaderItem = QSFontDialogItemBase<QSFontDialogItemType::Header>;
using QSFontDialogEditableItem = QSFontDialogItemBase<QSFontDialogItemType::Editable>;
