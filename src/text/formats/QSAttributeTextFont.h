// The font that the text-valued attributes of list items start with. The installed
// QSAttributeTextFactory applies it to the selection of every new text it makes.
#pragma once

class QSFontDesc;

// "Arial", 12 points, plain, black on white, every attribute valid. Built once, on first use.
const QSFontDesc& QSGetAttributeTextFontDesc();
