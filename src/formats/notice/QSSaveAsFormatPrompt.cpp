/*
 * Makes the plain notice, the same for every format since the name is not used.
 */
#include "formats/notice/QSSaveAsFormatPrompt.h"

std::unique_ptr<QSSaveAsFormatPrompt>
QSSaveAsFormatPromptFactory::CreatePrompt(const std::string& /*formatName*/) {
    return std::make_unique<QSSaveAsFormatPrompt>();
}
