/*
 * Answers which language the keyboard is set to and whether a font can show a character, both from
 * Qt. Languages go through a fixed table to the program's numbers, and resolved fonts stay in a
 * map for the life of the object.
 */
#include "enginetext/qt/QKLanguageUtils.h"

#include <QFont>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QString>

#include <utility>

int QKLanguageUtils::LanguageOf(int qtLanguage) {
    static const std::map<int, int> languages = {
        {QLocale::Arabic, 1},      {QLocale::Bulgarian, 2},  {QLocale::Catalan, 3},
        {QLocale::Chinese, kChinese}, {QLocale::Czech, kCzech}, {QLocale::Danish, 6},
        {QLocale::German, 7},      {QLocale::Greek, 8},      {QLocale::English, kEnglish},
        {QLocale::Spanish, 10},    {QLocale::Finnish, 11},   {QLocale::French, 12},
        {QLocale::Hebrew, 13},     {QLocale::Hungarian, 14}, {QLocale::Icelandic, 15},
        {QLocale::Italian, 16},    {QLocale::Japanese, 17},  {QLocale::Korean, 18},
        {QLocale::Dutch, 19},      {QLocale::NorwegianBokmal, 20}, {QLocale::Polish, kPolish},
        {QLocale::Portuguese, kPortuguese}, {QLocale::Romanian, 24}, {QLocale::Russian, kRussian},
        {QLocale::Croatian, 26},   {QLocale::Slovak, 27},    {QLocale::Swedish, 29},
        {QLocale::Thai, 30},       {QLocale::Turkish, kTurkish}, {QLocale::Ukrainian, 34},
        {QLocale::Hindi, kHindi},  {QLocale::Tamil, kTamil},
        // The POSIX locale of a system set to no language speaks English.
        {QLocale::C, kEnglish}};
    // Looked up with find, because the table is constant and an unlisted language must give 0
    // without adding an entry.
    const auto found = languages.find(qtLanguage);
    return found != languages.end() ? found->second : 0;
}

int QKLanguageUtils::GetKeyboardLanguage() {
    const QInputMethod* input = QGuiApplication::inputMethod();
    // Without an input method the system's locale stands in for the keyboard's.
    const QLocale locale = input ? input->locale() : QLocale::system();
    return LanguageOf(locale.language());
}

bool QKLanguageUtils::FontHasCharacter(const std::string& font, uint16_t unit) {
    if (QChar::isSurrogate(unit))
        return true;
    auto found = mFonts.find(font);
    if (found == mFonts.end()) {
        QFont face(QString::fromStdString(font));
        face.setPointSize(12);
        // A font that Qt could not resolve to a valid face is kept too, so it is not tried again.
        found = mFonts.emplace(font, QRawFont::fromFont(face)).first;
    }
    // An invalid face cannot be asked, so it counts as showing the character.
    return !found->second.isValid() || found->second.supportsCharacter(QChar(unit));
}
