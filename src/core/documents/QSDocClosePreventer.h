// A scope during which one document may not close.
#pragma once

class QSDocument;

class QSDocClosePreventer {
public:
    explicit QSDocClosePreventer(QSDocument* document);
    virtual ~QSDocClosePreventer();

    QSDocClosePreventer(const QSDocClosePreventer&) = delete;
    QSDocClosePreventer& operator=(const QSDocClosePreventer&) = delete;

    // True while no preventer for the document lives.
    static bool CanClose(QSDocument* document);

private:
    QSDocument* mDocument; // not owned
};
