// A light handle on one paragraph of a script text, named by an offset inside it, and the
// iterator that walks the paragraphs of one scene. Handles hold no engine records: everything
// is read from the text when asked, so after an edit before it a handle names whatever
// paragraph then holds its offset.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/elements/QSElement.h"

#include <cstdint>
#include <memory>
#include <string>

class QSRozavText;
class QSScript;
class QSSPParagraphRun;
class QSSPText;
class QSTextInterface;

class QSSPParagraph {
public:
    // The end of a walk: offset 0, no text.
    QSSPParagraph() = default;
    QSSPParagraph(int offset, QSSPText* text) : mOffset(offset), mText(text), mEnd(false) {}
    virtual ~QSSPParagraph() = default;

    // A copy of the paragraph's element, or of the default element when it names none.
    virtual QSElement GetElement() const;
    virtual int32_t GetElementType() const;
    // The paragraph with its return.
    virtual QSGenericRange<int> GetRange() const;
    // The paragraph without its return.
    virtual std::u16string GetText16() const;
    virtual QSRozavText* GetTextObject() const;
    // The run that holds the offset; null when none does.
    virtual QSSPParagraphRun* GetParagraphRun() const;
    // The next paragraph of the same scene, or the end marker after the scene's last paragraph;
    // a paragraph that holds a dual dialogue is walked through its columns.
    virtual std::shared_ptr<QSSPParagraph> Next() const;
    virtual int GetKind() const { return 1; }
    // Whether the selection's start lies in the paragraph, its return left out, both ends
    // included.
    virtual bool ContainsCaret() const;

    bool IsEnd() const { return mEnd; }
    int GetOffset() const { return mOffset; }
    // End markers are equal; others when they name the same offset of the same text.
    bool operator==(const QSSPParagraph& other) const;

private:
    int mOffset = 0;
    QSSPText* mText = nullptr; // not owned
    bool mEnd = true;
};

class QSSPParagraphIterator {
public:
    // At the end, with no script.
    QSSPParagraphIterator();
    QSSPParagraphIterator(std::shared_ptr<QSSPParagraph> paragraph, QSScript* script)
        : mParagraph(std::move(paragraph)), mScript(script) {}

    const QSSPParagraph& operator*() const { return *mParagraph; }
    const QSSPParagraph* operator->() const { return mParagraph.get(); }
    QSSPParagraphIterator& operator++();
    bool operator==(const QSSPParagraphIterator& other) const {
        return *mParagraph == *other.mParagraph;
    }

    // The script's text; null without a script.
    QSTextInterface* GetTextInterface() const;

private:
    std::shared_ptr<QSSPParagraph> mParagraph;
    QSScript* mScript = nullptr; // not owned
};
