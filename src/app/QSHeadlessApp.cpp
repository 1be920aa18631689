/*
 * Answers each request to open a file with false, without reading its specification.
 */
#include "app/QSHeadlessApp.h"

bool QSHeadlessApp::OpenFile(const QSFileSpec& /*spec*/) {
    return false;
}
