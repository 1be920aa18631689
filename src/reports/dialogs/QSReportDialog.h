// The model of a report's option dialog: it holds the report command, the script document and
// the report's settings, fills the dialog's controls from the settings and, on OK, stores the
// controls into them and makes the report. The platform binds the controls.
#pragma once

#include <memory>
#include <string>

class QSReportPrefs;
class QSSPDocument;

class QSReportDialog {
public:
    // The document must outlive the dialog.
    QSReportDialog(int command, QSSPDocument& document);
    virtual ~QSReportDialog() = default;
    QSReportDialog(const QSReportDialog&) = delete;
    QSReportDialog& operator=(const QSReportDialog&) = delete;

    // OK: the controls into the settings, then the report of the command.
    void DoReport();
    // Fills the controls from the settings.
    virtual void InitDialog() = 0;
    virtual void SaveDialog() = 0;
    virtual std::shared_ptr<QSReportPrefs> GetPrefs() const = 0;

    int GetCommand() const { return mCommand; }
    QSSPDocument& GetDocument() const { return mDocument; }

    // The font pop-up.
    virtual void AddFontItem(const std::string& title) = 0;
    virtual void SelectFontItem(const std::string& title) = 0;
    // Empty when nothing is selected.
    virtual std::string GetSelectedFont() const = 0;

protected:
    // Every family of the font table, in its order, with the settings' font selected.
    void FillFontCombo();
    // The selected font into the settings; nothing selected keeps the font they have.
    void SaveFont();

private:
    int mCommand;
    QSSPDocument& mDocument;
};
