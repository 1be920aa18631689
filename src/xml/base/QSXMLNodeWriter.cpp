/*
 * Opens the writer's element through a shared handle, whose last release closes it.
 */
#include "xml/base/QSXMLNodeWriter.h"

#include "xml/base/QSXMLNewNode.h"

QSXMLNodeWriter::QSXMLNodeWriter(QSXML& xml, const std::string& elementName)
    : mNode(std::make_shared<QSXMLNewNode>(xml, elementName)), mXML(xml) {}

QSXMLNodeWriter::~QSXMLNodeWriter() = default;
