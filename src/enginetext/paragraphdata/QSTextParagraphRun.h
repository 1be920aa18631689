// The run a rich text keeps beside each of its paragraphs: the paragraph's stretch and the user
// data the file stored with it.
#pragma once

#include "xmltree/QSAbstractParagraphRun.h"

class QSTextParagraphRun : public QSAbstractParagraphRun {
public:
    using QSAbstractParagraphRun::QSAbstractParagraphRun;
    QSTextParagraphRun(const QSTextParagraphRun&) = default;
    QSTextParagraphRun& operator=(const QSTextParagraphRun& other) {
        QSAbstractParagraphRun::operator=(other);
        return *this;
    }
    // Throws std::bad_cast for a run of another kind.
    QSAbstractParagraphRun& operator=(const QSAbstractParagraphRun& other) override {
        return AssignFrom<QSTextParagraphRun>(other);
    }
};
