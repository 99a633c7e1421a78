#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

// Captions that follow the language: each control with its string index, written again
// in the current slot by zastosuj().
class Podpisy
{
public:
    // spaced: one blank, the text, one blank.
    void dodaj(QObject *control, int index, bool spaced = false);
    // The text of an action or button, the title of a menu or group box, the text of a
    // label, or the tab caption of a tab page.
    void zastosuj() const;

private:
    struct Podpis {
        QPointer<QObject> control;
        int index;
        bool spaced;
    };
    std::vector<Podpis> m_lista;
};
