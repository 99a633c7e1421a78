#pragma once
#include "model/Wizytowki.h"
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// The two printed sheets, drawn in millimetres on any paint device: the preview, the
// printer and a PDF file all get the same drawing.

constexpr double Szerokosc_A4 = 210.0;
constexpr double Wysokosc_A4 = 297.0;

// The families the sheets ask for, the installed one of the same metrics first.
QStringList Rodzina_Calibri();
QStringList Rodzina_Arial();
QStringList Rodzina_Arial_Narrow();

// The pictures of the entrance panel's buttons, 91 x 68, monochrome.
const QImage &Obrazek_Kluczyk();
const QImage &Obrazek_Chasz();

// Which sheet: 1 the name cards, 2 the code table (the dialog's Tryb_Podgladu).
enum Tryb_Arkusza { Arkusz_Wizytowki = 1, Arkusz_Tabela_Kodow = 2 };

struct Arkusz
{
    Tryb_Arkusza tryb = Arkusz_Wizytowki;
    Arkusz_Wizytowek wizytowki;
    Arkusz_Tabeli_Kodow tabela;
    // Name cards of a whole run, ten a page; when empty the cards are the one sheet above.
    QList<Arkusz_Wizytowek> strony;
};

// Pages of the sheet (at least 1), and page `strona` (from 0) of it.
int Liczba_Stron(const Arkusz &a);
void Rysuj_Strone(QPainter &p, const Arkusz &a, int strona);

// Each paints one whole A4 page; the painter's units must be millimetres from the
// paper's top-left corner (see Ustaw_Milimetry).
void Rysuj_Arkusz_Wizytowek(QPainter &p, const Arkusz_Wizytowek &a);
void Rysuj_Arkusz_Tabeli_Kodow(QPainter &p, const Arkusz_Tabeli_Kodow &t);
// The first page.
void Rysuj_Arkusz(QPainter &p, const Arkusz &a);

// Fields whose text shrinks to fit (millimetres on the page): the code list's address,
// and the address line and the resident's line of card k (0 to 9).
QRectF Pole_Adresu_Tabeli();
QRectF Pole_Adresu_Wizytowki(int k);
QRectF Pole_Mieszkanca_Wizytowki(int k);

// Maps the A4 page onto cel, a rectangle in the painter's present units.
void Ustaw_Milimetry(QPainter &p, const QRectF &cel);

// The printed page: the sheet stretched into the printable area (0, 0, szerokosc,
// wysokosc device pixels) less 10 pixels at the left and top and 20 at the right and
// bottom; the code table gets a fold line across the middle as well.
void Drukuj_Arkusz(QPainter &p, int szerokosc, int wysokosc, const Arkusz &a, int strona = 0);

// Writes the sheet as a vector PDF, every page of it. Returns the platform's message naming the
// file when it cannot be written, and then leaves no file behind; empty on success.
QString Zapisz_PDF(const QString &sciezka, const Arkusz &a);
