/*
 * Carries one setting between the text and an attribute, with its sense turned round: the text
 * knows whether hidden text displays, the attribute whether it is hidden. ReadAttributes fills
 * mHidden and Apply hands it on, so the attributes have to be read first.
 */
#include "xml/nodes/QSXMLOutlinesNode.h"

#include "core/notify/QSNotificationCenter.h"
#include "enginetext/text/QSRozavText.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

namespace {
constexpr const char* kElement = "Outlines";
constexpr const char* kHidden = "Hidden";
} // namespace

QSXMLOutlinesWriter::QSXMLOutlinesWriter(QSXML& xml, QSRozavText& text)
    : QSXMLNodeWriter(xml, kElement), mText(text) {}

void QSXMLOutlinesWriter::Write() {
    GetNode()->SetAttribute(kHidden,
                            QSXMLUtils::BoolToText(!mText.Drawing().ShouldDisplayHiddenText()));
}

void QSXMLOutlinesReader::ReadNode() {
    // Has to live until the base call returns, because ReadAttributes reads from the element the
    // cursor is on.
    const QSXMLReadNode element(GetXML(), kElement);
    if (element.IsValid())
        QSXMLNodeReader::ReadNode();
}

void QSXMLOutlinesReader::ReadAttributes() {
    mHidden = QSXMLUtils::BoolFromText(GetXML().GetAttribute(kHidden), mHidden);
}

void QSXMLOutlinesReader::Apply() {
    const QSNotificationFilterScope quiet;
    mText.SetShouldDisplayHiddenText(mHidden ? QSRozavText::kHideHiddenText
                                             : QSRozavText::kShowHiddenText);
}
