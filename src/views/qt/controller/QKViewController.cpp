/*
 * Makes the named root widget and deletes it unless something else already did.
 */
#include "views/qt/controller/QKViewController.h"

QKViewController::QKViewController(const QString& nibName) : mView(new QWidget) {
    mView->setObjectName(nibName);
}

QKViewController::~QKViewController() {
    delete mView.data();
}
