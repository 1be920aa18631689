/*
 * Upper-cases the paragraph the base has read, and answers kTransition for every position.
 */
#include "script/text/QSTransition.h"

QSTransition::QSTransition(QSSPText& text) : QSTextElement(text) {
    QSStringUtils::ToUpper(mText);
}

int QSTransition::GetPartAt(int) const {
    return kTransition;
}

int QSTransition::GetNextPart(int) const {
    return kTransition;
}
