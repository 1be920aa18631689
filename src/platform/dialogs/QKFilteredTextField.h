// A one-line field that keeps only the characters of its set: whatever is typed or pasted, the
// others are taken out as the text changes.
#pragma once

#include <QLineEdit>
#include <QString>

class QKFilteredTextField : public QLineEdit {
public:
    explicit QKFilteredTextField(QWidget* parent = nullptr);

    // The characters the field keeps; an empty set keeps every character.
    void SetCharacterSet(const QString& characters);
    const QString& GetCharacterSet() const { return mCharacters; }

private:
    void KeepOnlyTheSet();

    QString mCharacters;
};
