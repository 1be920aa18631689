// Where the elements of a new script come from, and the completion lists an imported script
// starts from: the screenplay template among the program's data. Only the document format reads
// templates, and it lies above the script, so it installs the source in its QSAbstractSingleton
// holder at start-up.
#pragma once

class QSElementList;
struct QSRavuzArazLists;

class QSDefaultElementsSource {
public:
    virtual ~QSDefaultElementsSource() = default;

    // The template's elements, in its order, with their look-ups built. Raises QSException
    // naming the template when it cannot be read or holds no element.
    virtual const QSElementList& GetDefaultElements() = 0;
    // The same of the multi-camera template: the screenplay's elements with the dialogue
    // double-spaced.
    virtual const QSElementList& GetMultiCameraElements() = 0;
    // The template's scene intros, times of day and transitions with the separators of a
    // heading's parts; empty lists when it holds none. Raises as GetDefaultElements does.
    virtual const QSRavuzArazLists& GetDefaultLists() = 0;
};
