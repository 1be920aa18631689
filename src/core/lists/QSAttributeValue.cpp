/*
 * Gets the initial texts of text-valued attributes from the installed factory, or null when there
 * is none.
 */
#include "core/lists/QSAttributeValue.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/lists/QSAttributeTextFactory.h"

// Asked once, when a value is default-constructed: one made before the factory is installed stays
// null until it is set or assigned.
bool QSAttributeValueTraits<std::shared_ptr<QSRozavText>>::HasInitial() {
    return QSAbstractSingleton<QSAttributeTextFactory>::Instance() != nullptr;
}

std::shared_ptr<QSRozavText> QSAttributeValueTraits<std::shared_ptr<QSRozavText>>::Initial() {
    QSAttributeTextFactory* factory = QSAbstractSingleton<QSAttributeTextFactory>::Instance();
    return factory != nullptr ? factory->CreateText() : nullptr;
}

// Runs in the value's constructor, not on first read as for the engine text.
std::shared_ptr<QSSPScrapText> QSAttributeValueTraits<std::shared_ptr<QSSPScrapText>>::Initial() {
    QSAttributeTextFactory* factory = QSAbstractSingleton<QSAttributeTextFactory>::Instance();
    return factory != nullptr ? factory->CreateScrapText() : nullptr;
}
