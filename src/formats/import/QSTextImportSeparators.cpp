/*
 * Builds the table of characters that separate words: fixed ASCII marks, 0x85 and the given line
 * break.
 */
#include "formats/import/QSTextImportSeparators.h"

QSTextImportSeparators::QSTextImportSeparators(char16_t lineBreak) {
    for (const char c : std::string_view("\t\r \"#&()*+,./:;=@[]^`{|}~"))
        mTable[static_cast<unsigned char>(c)] = true;
    mTable[0x85] = true;
    // A line break beyond the table's range is left out.
    if (lineBreak < mTable.size())
        mTable[lineBreak] = true;
}
