/*
 * Marks access keys (a letter after "&") in menu text. Oznacz strips old markers with
 * Bez_Znacznika, picks an untaken letter and records it. Oznacz_Menu shares one set of taken
 * letters among the bar's titles and gives each menu a fresh set for its items.
 */
#include "ui/Klawisze_Dostepu.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace Klawisze_Dostepu {

QString Bez_Znacznika(const QString &podpis)
{
    QString wynik;
    wynik.reserve(podpis.size());
    for (int i = 0; i < podpis.size(); ++i) {
        if (podpis.at(i) == QLatin1Char('&')) {
            // "&&" keeps one literal "&" and a lone "&" is dropped, e.g. "&Save && Exit" gives
            // "Save & Exit".
            if (i + 1 < podpis.size() && podpis.at(i + 1) == QLatin1Char('&'))
                wynik += podpis.at(++i);
            continue;
        }
        wynik += podpis.at(i);
    }
    return wynik;
}

QString Oznacz(const QString &podpis, QString &zajete)
{
    const QString tekst = Bez_Znacznika(podpis);
    auto wolna = [&](int i) {
        const QChar c = tekst.at(i);
        return c.isLetter() && !zajete.contains(c.toLower());
    };
    int wybrana = -1;
    // A word's first letter reads best; then any letter.
    for (int i = 0; i < tekst.size() && wybrana < 0; ++i)
        if ((i == 0 || !tekst.at(i - 1).isLetterOrNumber()) && wolna(i))
            wybrana = i;
    for (int i = 0; i < tekst.size() && wybrana < 0; ++i)
        if (wolna(i))
            wybrana = i;
    QString wynik = tekst;
    // Literal "&" are doubled so Qt does not read them as markers.
    wynik.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (wybrana < 0)
        return wynik;
    zajete += tekst.at(wybrana).toLower();
    // Every "&" before the chosen letter was doubled.
    const int przesuniecie = int(tekst.left(wybrana).count(QLatin1Char('&')));
    // E.g. "A & B" with "a" taken picks B at 4; one "&" precedes it, so the marker goes at 5 in "A
    // && B", giving "A && &B".
    wynik.insert(wybrana + przesuniecie, QLatin1Char('&'));
    return wynik;
}

void Oznacz_Menu(QMenuBar *pasek)
{
    QString tytuly;
    for (QAction *a : pasek->actions()) {
        if (!a->isVisible())
            continue;
        a->setText(Oznacz(a->text(), tytuly));
        if (QMenu *m = a->menu()) {
            QString pozycje;
            for (QAction *p : m->actions())
                if (p->isVisible() && !p->isSeparator())
                    p->setText(Oznacz(p->text(), pozycje));
        }
    }
}

} // namespace Klawisze_Dostepu
