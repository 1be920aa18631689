// The font window: the rows of a font dialog data source in a table, and the controls that
// show and edit the font of the selected row (font, size, text and highlight colour, bold,
// italic, underline, strike-out and capitalisation) over a sample, an engine text drawn as the
// script draws its own. OK writes the rows back
// through the data source; Cancel leaves every target as it was.
#pragma once

#include "core/prefs/QSColor.h"

#include <QObject>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialog;
class QKRozavTextView;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;
class QSFontDesc;
class QSFontDialogDataSource;
class QSFontDialogItem;
class QSRozavText;

class QKFontDialog : public QObject {
    Q_OBJECT

public:
    explicit QKFontDialog(std::shared_ptr<QSFontDialogDataSource> dataSource,
                          QWidget* parent = nullptr);
    ~QKFontDialog() override;

    // Runs the window application-modal; true, with the rows written back, after OK.
    bool DoFontDialog();

    QDialog& GetWindow() { return *mWindow; }
    // The row selected, -1 for none.
    int GetSelectedRow() const;
    void SelectRow(int row);
    // OK: refuses a size outside 1 to 200 with an alert and stays open.
    void Ok();

    // The capitalisation values, in menu order.
    static const std::array<uint64_t, 3>& GetCapStyleBits();

    // The sample and the view that shows it.
    QSRozavText& GetSampleText() { return *mSampleText; }
    QKRozavTextView& GetSampleView() { return *mSampleView; }

private:
    void UpdateDisplayWithItem(QSFontDialogItem& row);
    void UpdateStyleOptionsWithFontDesc(const QSFontDesc& desc);
    // The description of the controls, stored in the selected row.
    void FontDescFromStyleOptions();
    void UpdateSampleText(QObject* sender);
    void ShowColor(QPushButton& well, const QSColor& color);
    void PickColor(QPushButton& well, QSColor& color);

    std::shared_ptr<QSFontDialogDataSource> mDataSource;
    // Declared before the window, whose view lets the text go before the text goes.
    std::shared_ptr<QSRozavText> mSampleText;
    std::unique_ptr<QDialog> mWindow;
    QTableView* mTable;
    QStandardItemModel* mModel;
    QComboBox* mFontPopup;
    QComboBox* mSizePopup;
    QPushButton* mColorWell;
    QPushButton* mHighlightWell;
    std::array<QCheckBox*, 4> mStyleBoxes;
    QComboBox* mCapitalization;
    QKRozavTextView* mSampleView;
    std::array<QWidget*, 13> mControls{};
    QSColor mTextColor;
    QSColor mHighlightColor;
    bool mUpdating = false;
};
