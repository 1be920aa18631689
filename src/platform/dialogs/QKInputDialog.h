// The one-line question of the dialog factory: a prompt, a field for text or one for digits
// only, and the confirming and Cancel buttons. The caller's filter checks the entry on
// confirmation and keeps the dialog open when it refuses.
#pragma once

#include <QDialog>

#include <string>

class Filter;
class QKFilteredTextField;
class QLabel;
class QLineEdit;
class QPushButton;

class QKInputDialog : public QDialog {
    Q_OBJECT

public:
    // The filter must outlive the dialog; null takes any text.
    explicit QKInputDialog(const Filter* filter, QWidget* parent = nullptr);

    void SetTitle(const std::string& title);
    void SetPrompt(const std::string& prompt);
    // An empty title keeps "OK".
    void SetDefaultButtonTitle(const std::string& title);
    // The text of the visible field: the digits field when the filter is numeric.
    void SetStringValue(const std::string& text);
    std::string GetStringValue() const;

    // Runs application-modal; true when the writer confirmed. The window that was active and
    // the widget that had its focus get both back.
    bool Run();

    void Confirm();

private:
    QLineEdit* VisibleField() const;

    const Filter* mFilter;
    QLabel* mPrompt;
    QLineEdit* mTextField;
    QKFilteredTextField* mNumberField;
    QPushButton* mDefaultButton;
};
