/*
 * Draws the name-card and code-table sheets with QPainter in millimetres. Ustaw_Milimetry maps a
 * device rectangle onto A4 millimetres, and Rysuj_Strone draws the code table, one page of a
 * multi-page card run, or the single card sheet. Text goes through napis, which scales to
 * hundredths of a millimetre so that whole-pixel font sizes stay exact. napis_dopasowany shrinks a
 * font until the text fits its field. Zapisz_PDF writes every page through a QSaveFile.
 * Drukuj_Arkusz draws one page onto a printer's pixel area and adds a fold line to the code table.
 */
#include "print/Arkusze.h"
#include "lang/Teksty_WJ.h"
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Text is drawn in hundredths of a millimetre: a font's pixel size is a whole number,
// so sizes come out exact to 0.01 mm whatever the device's resolution.
constexpr double Setne = 100.0;
// A typographic point is 1/72 inch, that is 25.4/72 mm.
constexpr double Mm_Na_Punkt = 25.4 / 72.0;

// Pens, in millimetres.
constexpr double Linia_Cienka = 0.15;
constexpr double Linia_Ramki = 0.25;
constexpr double Linia_Reguly = 0.4;
constexpr double Linia_Gruba = 0.7;

// Name-card sheet: margins, card size, and the places on a card.
constexpr double Margines_Wizytowek = 10.0;
// Two columns of 95 mm and five rows of 55 mm span 190 × 275 mm from the 10 mm margin.
constexpr double Szerokosc_Wizytowki = 95.0, Wysokosc_Wizytowki = 55.0;
// One place for each of the sheet's seven Opisy texts, in the same order.
constexpr QPointF Miejsce_Opisu[7] = {{3.2, 1.3}, {3.2, 6.6}, {3.2, 16.4}, {3.2, 22.8},
                                      {3.2, 29.1}, {3.2, 35.5}, {3.2, 41.8}};
constexpr QPointF Miejsce_Nazwy{76.5, 2.1};
constexpr QRectF Ramka_Numeru{79.1, 14.0, 12.2, 9.0};
constexpr QRectF Ramka_Kluczyka{34.4, 21.2, 9.3, 7.1};
constexpr double Cyfry_X[4] = {56.9, 65.6, 74.3, 83.1};
constexpr double Cyfry_Y = 25.1, Cyfra_Szerokosc = 8.2, Cyfra_Wysokosc = 10.1;
constexpr QRectF Ramka_Chasza{59.8, 39.2, 9.3, 7.1};
// The address line runs from its place to as far from the card's right edge.
constexpr QRectF Pole_Adresu_Karty{3.2, 48.2, 95.0 - 2 * 3.2, 6.0};
// The resident's line: right of the clear picture, below the code digits, where the card
// carries nothing else.
constexpr QRectF Pole_Mieszkanca{70.4, 39.2, 95.0 - 1.2 - 70.4, 7.1};
// Below this size a text that still does not fit is cut with an ellipsis.
constexpr double Najmniejsze_Pt = 5.0;
constexpr QRectF Ramka_Nieobslugiwany{2.9, 1.3, 90.0, 52.9};

// Code-table sheet: margins, bands, and the table's grid.
constexpr double Margines_Tabeli_Lewy = 8.0, Margines_Tabeli_Gorny = 10.0;
constexpr double Pasek_Naglowka = 10.1;
constexpr QRectF Ramka_Naglowka{48.7, 0.0, 135.7, 8.7};
constexpr QPointF Miejsce_Tytulu{50.8, 0.5};
constexpr QPointF Miejsce_Numeru_Tabeli{74.1, 1.6};
constexpr QRectF Pole_Adresu{93.1, 1.9, 84.9, 6.0};
constexpr QPointF Miejsce_Nazwy_Tabeli{50.8, 4.8};
constexpr QRectF Ramka_Tabeli{48.7, 0.0, 135.7, 129.6};
// Column j starts at 62.4 + 12.2 j mm. The ten columns end at 184.4 mm, which is the frame's right
// edge (48.7 + 135.7).
constexpr double Kolumna_0_Prawa = 62.4, Szerokosc_Kolumny = 12.2;
// The header plus 26 rows take 4.8 + 26 × 4.76 = 128.56 mm, within the frame's 129.6 mm height.
constexpr double Wysokosc_Glowki = 4.8, Wysokosc_Wiersza = 4.76;
// 26 rows of 10 give cells 0 to 259. Cell i sits at row i / 10 and column i % 10.
constexpr int Liczba_Wierszy = 26, Liczba_Kolumn = 10;
constexpr double Srednica_Otworu = 6.6;
constexpr QPointF Otwory[2] = {{2.1, 13.5}, {2.1, 106.6}};
constexpr QRectF Pasek_Noty{184.7, 38.6, 4.8, 90.8};
// The residents' column below the fold: two blocks of rows (apartment, code, resident),
// and the footer at the foot of the page; millimetres from the margins like the bands.
constexpr double Mieszkancy_Y = 147.0, Wiersz_Mieszkanca = 3.7;
constexpr int Wierszy_w_Bloku = 32;
constexpr double Blok_Szerokosc = 135.7 / 2;
// The resident column takes what is left of the half-width block: 67.85 - 28 = 39.85 mm.
constexpr double Kolumny_Mieszkancow[3] = {16.0, 12.0, Blok_Szerokosc - 28.0};
// The footer's top is 297 - 10 - 10 - 4.5 = 272.5 mm below the top margin.
constexpr QRectF Pole_Stopki{48.7, 297.0 - 10.0 - 10.0 - 4.5, 135.7, 4.0};

// Pixels of the printed page's inset and of the fold line, as the printout places them.
constexpr int Wciecie_Lewe_Gorne = 10, Wciecie_Prawe_Dolne = 20;

QFont czcionka(const QStringList &rodziny, double pt, bool pogrubiona, bool kursywa)
{
    QFont f;
    f.setFamilies(rodziny);
    // Example: 10 pt is 3.528 mm, so the pixel size becomes 353 hundredths of a millimetre.
    f.setPixelSize(qRound(pt * Mm_Na_Punkt * Setne));
    f.setBold(pogrubiona);
    f.setItalic(kursywa);
    // Without hinting, glyph outlines are not snapped to the device grid, so text keeps the same
    // proportions on screen, in PDF and on paper.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A label: text in a box given in millimetres, with the box's alignment flags.
void napis(QPainter &p, const QRectF &mm, int flagi, const QFont &f, const QString &tekst, const QColor &kolor = Qt::black)
{
    if (tekst.isEmpty())
        return;
    p.save();
    // The scale turns the font's hundredths back into millimetres, so the box is multiplied by 100
    // to match. save and restore undo the scale, font and pen.
    p.scale(1.0 / Setne, 1.0 / Setne);
    p.setFont(f);
    p.setPen(kolor);
    p.drawText(QRectF(mm.x() * Setne, mm.y() * Setne, mm.width() * Setne, mm.height() * Setne), flagi, tekst);
    p.restore();
}

// A one-line label in a field: the font shrinks until the text fits the field's width, so a
// long text is neither cut nor run over what stands beside it.
void napis_dopasowany(QPainter &p, const QRectF &mm, int flagi, QFont f, const QString &tekst)
{
    if (tekst.isEmpty())
        return;
    const double szerokosc = mm.width() * Setne;
    const int najmniejszy = qRound(Najmniejsze_Pt * Mm_Na_Punkt * Setne);
    for (;;) {
        const double w = QFontMetricsF(f).horizontalAdvance(tekst);
        if (w <= szerokosc || f.pixelSize() <= najmniejszy)
            break;
        // The new size follows the width ratio but is always at least one pixel smaller, so the
        // loop ends, and never below the minimum. Example: 400 px with the text 1200 wide in a
        // field 900 wide gives 300 px.
        f.setPixelSize(qMax(najmniejszy, qMin(f.pixelSize() - 1, int(f.pixelSize() * szerokosc / w))));
    }
    // At the minimum size, text still too wide is cut with a trailing ellipsis.
    const QString t = QFontMetricsF(f).elidedText(tekst, Qt::ElideRight, szerokosc);
    napis(p, mm, flagi | Qt::TextSingleLine, f, t);
}

// A label that sizes itself to its text, its top-left corner at the place.
void napis(QPainter &p, QPointF mm, const QFont &f, const QString &tekst)
{
    // A page-sized box lets a short label lie on one line from its corner without clipping.
    napis(p, QRectF(mm, QSizeF(Szerokosc_A4, Wysokosc_A4)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, f, tekst);
}

void ramka(QPainter &p, const QRectF &r, double grubosc)
{
    p.setPen(QPen(Qt::black, grubosc));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QImage obrazek(bool kluczyk)
{
    // The 91 × 68 pixel picture is drawn into 9.3 × 7.1 mm frames, about ten pixels per
    // millimetre.
    QImage im(91, 68, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(QPen(Qt::black, 3));
    p.drawRoundedRect(QRectF(3, 3, 85, 62), 14, 14);
    if (kluczyk) {
        p.setPen(QPen(Qt::black, 4));
        p.drawEllipse(QPointF(29, 34), 9, 9);
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(38, 34), QPointF(70, 34));
        p.drawLine(QPointF(60, 34), QPointF(60, 44));
        p.drawLine(QPointF(68, 34), QPointF(68, 42));
    } else {
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(40, 16), QPointF(36, 52));
        p.drawLine(QPointF(55, 16), QPointF(51, 52));
        p.drawLine(QPointF(28, 28), QPointF(64, 28));
        p.drawLine(QPointF(26, 40), QPointF(62, 40));
    }
    p.end();
    // The threshold conversion leaves only pure black and white pixels.
    return im.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QString linie(QString tekst)
{
    // drawText breaks lines on LF, so each CR LF becomes a single LF.
    return tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void wizytowka(QPainter &p, const Arkusz_Wizytowek &a, const Wizytowka &w)
{
    // A blank place draws nothing, not even its frame.
    if (w.Pusta)
        return;
    const QFont naglowek = czcionka(Rodzina_Calibri(), 14, true, true);
    const QFont krok = czcionka(Rodzina_Arial_Narrow(), 10, true, false);

    // Every non-blank card gets its outline, notice cards included.
    ramka(p, QRectF(0, 0, Szerokosc_Wizytowki, Wysokosc_Wizytowki), Linia_Cienka);
    if (!w.Nieobslugiwany.isEmpty()) {
        // The notice's white box hides the card; what it hides is not drawn at all, so a
        // PDF's text holds only what can be seen.
        p.fillRect(Ramka_Nieobslugiwany, Qt::white);
        napis(p, Ramka_Nieobslugiwany, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
              czcionka(Rodzina_Calibri(), 14, true, true), linie(w.Nieobslugiwany), Qt::red);
        return;
    }
    napis(p, Miejsce_Opisu[0], naglowek, a.Opisy[0]);
    napis(p, Miejsce_Opisu[1], naglowek, a.Opisy[1]);
    for (int i = 2; i < 7; ++i)
        napis(p, Miejsce_Opisu[i], krok, a.Opisy[i]);
    napis(p, Miejsce_Nazwy, czcionka(Rodzina_Arial_Narrow(), 18, true, false), Nazwa_Urzadzenia);

    ramka(p, Ramka_Numeru, Linia_Ramki);
    napis(p, Ramka_Numeru, Qt::AlignCenter | Qt::TextSingleLine, czcionka(Rodzina_Arial(), 18, true, false), w.Numer);

    const QFont cyfra = czcionka(Rodzina_Arial(), 24, true, false);
    for (int c = 0; c < 4; ++c) {
        const QRectF r(Cyfry_X[c], Cyfry_Y, Cyfra_Szerokosc, Cyfra_Wysokosc);
        ramka(p, r, Linia_Ramki);
        napis(p, r, Qt::AlignCenter | Qt::TextSingleLine, cyfra, w.Cyfry[c]);
    }
    // Both pictures are built once and shared by every card.
    p.drawImage(Ramka_Kluczyka, Obrazek_Kluczyk());
    p.drawImage(Ramka_Chasza, Obrazek_Chasz());
    // The address and the resident's name shrink to fit their fields instead of running into the
    // neighbouring card.
    napis_dopasowany(p, Pole_Adresu_Karty, Qt::AlignLeft | Qt::AlignTop, czcionka(Rodzina_Arial_Narrow(), 12, false, false), w.Adres);
    napis_dopasowany(p, Pole_Mieszkanca, Qt::AlignLeft | Qt::AlignVCenter, czcionka(Rodzina_Arial_Narrow(), 10, true, false),
                     w.Mieszkaniec);
}

QPointF miejsce_karty(int k)
{
    // Cards fill left to right, then downwards. Example: k = 3 is column 1, row 1, at (105, 65)
    // mm.
    return {Margines_Wizytowek + (k % 2) * Szerokosc_Wizytowki, Margines_Wizytowek + (k / 2) * Wysokosc_Wizytowki};
}

void mieszkancy(QPainter &p, const Arkusz_Tabeli_Kodow &t)
{
    if (t.Mieszkancy.isEmpty())
        return;
    const QFont glowka = czcionka(Rodzina_Arial(), 8, true, false);
    const QFont zwykla = czcionka(Rodzina_Arial(), 8, false, false);
    // This is rounding-up division. Example: 40 residents give two blocks of 32 and 8. At most 64
    // rows come from Przygotuj_Tabele_Kodow, so two blocks cover them.
    const int bloki = int((t.Mieszkancy.size() + Wierszy_w_Bloku - 1) / Wierszy_w_Bloku);
    for (int b = 0; b < bloki; ++b) {
        // The blocks stand side by side, each half the table's width.
        const double x0 = Ramka_Tabeli.left() + b * Blok_Szerokosc;
        double x = x0;
        for (int c = 0; c < 3; ++c) {
            // A 0.8 mm inset on each side keeps the text off the neighbouring column.
            const QRectF r(x + 0.8, Mieszkancy_Y, Kolumny_Mieszkancow[c] - 1.6, Wiersz_Mieszkanca);
            napis_dopasowany(p, r, (c == 2 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, glowka, t.Naglowki_Mieszkancow[c]);
            x += Kolumny_Mieszkancow[c];
        }
        p.setPen(QPen(Qt::black, Linia_Reguly));
        // The rule stops 1 mm short of the block's width, so the rules of the two blocks do not
        // join.
        p.drawLine(QPointF(x0, Mieszkancy_Y + Wiersz_Mieszkanca), QPointF(x0 + Blok_Szerokosc - 1.0, Mieszkancy_Y + Wiersz_Mieszkanca));
        p.setPen(QPen(Qt::black, Linia_Cienka));
        for (int r = 0; r < Wierszy_w_Bloku; ++r) {
            const qsizetype i = qsizetype(b) * Wierszy_w_Bloku + r;
            if (i >= t.Mieszkancy.size())
                break;
            const auto &m = t.Mieszkancy.at(i);
            // Row r lies one line below the header, whose rule is at the first row's top.
            const double y = Mieszkancy_Y + (r + 1) * Wiersz_Mieszkanca;
            const QString pola[3] = {QString::number(m.lokal), m.kod, m.nazwisko};
            x = x0;
            for (int c = 0; c < 3; ++c) {
                const QRectF k(x + 0.8, y, Kolumny_Mieszkancow[c] - 1.6, Wiersz_Mieszkanca);
                napis_dopasowany(p, k, (c == 2 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, zwykla, pola[c]);
                x += Kolumny_Mieszkancow[c];
            }
            p.drawLine(QPointF(x0, y + Wiersz_Mieszkanca), QPointF(x0 + Blok_Szerokosc - 1.0, y + Wiersz_Mieszkanca));
        }
    }
}

} // namespace

// QFont tries the families in list order, so the first name is used when installed and the second
// otherwise.
QStringList Rodzina_Calibri() { return {QStringLiteral("Carlito"), QStringLiteral("Calibri")}; }
QStringList Rodzina_Arial() { return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}; }
QStringList Rodzina_Arial_Narrow() { return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")}; }

const QImage &Obrazek_Kluczyk()
{
    static const QImage im = obrazek(true);
    return im;
}

const QImage &Obrazek_Chasz()
{
    static const QImage im = obrazek(false);
    return im;
}

void Ustaw_Milimetry(QPainter &p, const QRectF &cel)
{
    // Any rectangle maps onto A4 millimetres; a different aspect ratio scales x and y unequally.
    p.translate(cel.topLeft());
    p.scale(cel.width() / Szerokosc_A4, cel.height() / Wysokosc_A4);
}

void Rysuj_Arkusz_Wizytowek(QPainter &p, const Arkusz_Wizytowek &a)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < Liczba_Wizytowek; ++k) {
        p.save();
        p.translate(miejsce_karty(k));
        wizytowka(p, a, a.Karty[k]);
        p.restore();
    }
    p.restore();
}

void Rysuj_Arkusz_Tabeli_Kodow(QPainter &p, const Arkusz_Tabeli_Kodow &t)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // All positions below are millimetres from the table's margins.
    p.translate(Margines_Tabeli_Lewy, Margines_Tabeli_Gorny);

    ramka(p, Ramka_Naglowka, Linia_Ramki);
    napis(p, Miejsce_Tytulu, czcionka(Rodzina_Arial(), 8, false, false), t.Tytul);
    napis(p, Miejsce_Numeru_Tabeli, czcionka(Rodzina_Arial(), 16, true, true), t.Numer);
    napis_dopasowany(p, Pole_Adresu, Qt::AlignHCenter | Qt::AlignTop, czcionka(Rodzina_Arial(), 12, true, false), t.Adres);
    napis(p, Miejsce_Nazwy_Tabeli, czcionka(Rodzina_Arial(), 8, false, false), Nazwa_Urzadzenia);

    // The grid, cells, holes and note are placed below the header band; the shift is undone before
    // the residents and footer, which measure from the margins.
    p.translate(0, Pasek_Naglowka);
    const double lewa = Ramka_Tabeli.left(), prawa = Ramka_Tabeli.right();
    const double dol = Ramka_Tabeli.bottom();
    p.setPen(QPen(Qt::black, Linia_Cienka));
    // Inner verticals j = 1 to 9 are thin. The line at column 0's right edge is drawn thicker
    // below.
    for (int j = 1; j < Liczba_Kolumn; ++j) {
        const double x = Kolumna_0_Prawa + j * Szerokosc_Kolumny;
        p.drawLine(QPointF(x, 0), QPointF(x, dol));
    }
    for (int r = 1; r < Liczba_Wierszy; ++r) {
        const double y = Wysokosc_Glowki + r * Wysokosc_Wiersza;
        p.drawLine(QPointF(lewa, y), QPointF(prawa, y));
    }
    p.setPen(QPen(Qt::black, Linia_Reguly));
    p.drawLine(QPointF(Kolumna_0_Prawa, 0), QPointF(Kolumna_0_Prawa, dol));
    p.drawLine(QPointF(lewa, Wysokosc_Glowki), QPointF(prawa, Wysokosc_Glowki));
    ramka(p, Ramka_Tabeli, Linia_Gruba);

    const QFont glowka = czcionka(Rodzina_Arial(), 8, true, false);
    const QFont kod = czcionka(Rodzina_Arial(), 10, false, false);
    const int srodek = Qt::AlignCenter | Qt::TextSingleLine;
    for (int j = 0; j < Liczba_Kolumn; ++j)
        napis(p, QRectF(Kolumna_0_Prawa + j * Szerokosc_Kolumny, 0, Szerokosc_Kolumny, Wysokosc_Glowki), srodek, glowka,
              QString::number(j));
    for (int r = 0; r < Liczba_Wierszy; ++r) {
        const double y = Wysokosc_Glowki + r * Wysokosc_Wiersza;
        // The row labels read 0, 10, ..., 250, so a cell's address is its row label plus its
        // column label.
        napis(p, QRectF(lewa, y, Kolumna_0_Prawa - lewa, Wysokosc_Wiersza), srodek, glowka, QString::number(10 * r));
    }
    // Example: address 37 lands in column 7, row 3.
    for (int i = 1; i < int(t.Kody.size()); ++i) {
        const QRectF komorka(Kolumna_0_Prawa + (i % 10) * Szerokosc_Kolumny, Wysokosc_Glowki + (i / 10) * Wysokosc_Wiersza,
                             Szerokosc_Kolumny, Wysokosc_Wiersza);
        napis(p, komorka, srodek, kod, t.Kody[i]);
    }

    p.setPen(QPen(Qt::black, Linia_Cienka));
    for (const QPointF &o : Otwory)
        p.drawEllipse(QRectF(o, QSizeF(Srednica_Otworu, Srednica_Otworu)));

    // The strip's note reads upwards along the table's right edge.
    p.save();
    // Rotating by -90 degrees about the strip's bottom-left corner makes x run upwards, so the box
    // takes the strip's height as its width.
    p.translate(Pasek_Noty.left(), Pasek_Noty.bottom());
    p.rotate(-90);
    napis(p, QRectF(0, 0, Pasek_Noty.height(), Pasek_Noty.width()), srodek, czcionka(Rodzina_Arial(), 7, false, true), t.Nota);
    p.restore();
    p.translate(0, -Pasek_Naglowka);

    mieszkancy(p, t);
    // The footer tells two printouts apart: the day on the left, the description on the right.
    const QFont stopka = czcionka(Rodzina_Arial(), 8, false, false);
    napis_dopasowany(p, Pole_Stopki, Qt::AlignLeft | Qt::AlignVCenter, stopka, t.Data);
    // The description's field starts past the date's width plus 4 mm. Example: a 20 mm date moves
    // it 24 mm right. With no date it keeps the whole field.
    const double data = t.Data.isEmpty() ? 0.0 : QFontMetricsF(stopka).horizontalAdvance(t.Data) / Setne + 4.0;
    napis_dopasowany(p, Pole_Stopki.adjusted(data, 0, 0, 0), Qt::AlignRight | Qt::AlignVCenter, stopka, t.Opis);
    p.restore();
}

QRectF Pole_Adresu_Tabeli()
{
    // The table's address field in the page's millimetres, with the sheet margins added.
    return Pole_Adresu.translated(Margines_Tabeli_Lewy, Margines_Tabeli_Gorny);
}

QRectF Pole_Adresu_Wizytowki(int k)
{
    // Card k's address field in page millimetres.
    return Pole_Adresu_Karty.translated(miejsce_karty(k));
}

QRectF Pole_Mieszkanca_Wizytowki(int k)
{
    return Pole_Mieszkanca.translated(miejsce_karty(k));
}

int Liczba_Stron(const Arkusz &a)
{
    // Only a card run split into pages has more than one page; the code table and the single card
    // sheet count as one.
    return a.tryb == Arkusz_Wizytowki && !a.strony.isEmpty() ? int(a.strony.size()) : 1;
}

void Rysuj_Strone(QPainter &p, const Arkusz &a, int strona)
{
    if (a.tryb == Arkusz_Tabela_Kodow)
        Rysuj_Arkusz_Tabeli_Kodow(p, a.tabela);
    else if (!a.strony.isEmpty())
        Rysuj_Arkusz_Wizytowek(p, a.strony.value(strona));
    else
        Rysuj_Arkusz_Wizytowek(p, a.wizytowki);
}

void Rysuj_Arkusz(QPainter &p, const Arkusz &a)
{
    Rysuj_Strone(p, a, 0);
}

void Drukuj_Arkusz(QPainter &p, int szerokosc, int wysokosc, const Arkusz &a, int strona)
{
    p.save();
    // The page is inset 10 px at the top left and 20 px at the bottom right of the device area.
    Ustaw_Milimetry(p, QRectF(QPointF(Wciecie_Lewe_Gorne, Wciecie_Lewe_Gorne),
                              QPointF(szerokosc - Wciecie_Prawe_Dolne, wysokosc - Wciecie_Prawe_Dolne)));
    Rysuj_Strone(p, a, strona);
    p.restore();
    if (a.tryb == Arkusz_Tabela_Kodow) {
        // This is drawn after restore, so it is in device pixels. A pen width of 0 draws a
        // one-pixel cosmetic line across the middle of the page.
        const int y = wysokosc / 2 + Wciecie_Lewe_Gorne;
        p.save();
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(QPoint(0, y), QPoint(szerokosc - Wciecie_Prawe_Dolne, y));
        p.restore();
    }
}

QString Zapisz_PDF(const QString &sciezka, const Arkusz &a)
{
    const auto blad = [&](const QFileDevice &f) { return QDir::toNativeSeparators(sciezka) + QStringLiteral(": ") + f.errorString(); };
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return blad(plik);
    {
        QPdfWriter pdf(&plik);
        // Zero margins make the millimetre mapping cover the whole A4 page.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setCreator(Tytul_Programu);
        QPainter p;
        if (!p.begin(&pdf)) {
            // cancelWriting discards the temporary file, and the target stays as it was. The
            // painter gives no reason, so only the path is returned.
            plik.cancelWriting();
            return QDir::toNativeSeparators(sciezka);
        }
        for (int s = 0; s < Liczba_Stron(a); ++s) {
            if (s > 0)
                pdf.newPage();
            p.save();
            // The PDF's width and height in its device units become the A4 rectangle.
            Ustaw_Milimetry(p, QRectF(0, 0, pdf.width(), pdf.height()));
            Rysuj_Strone(p, a, s);
            p.restore();
        }
        p.end();
    }
    // commit replaces the target file only after every page has been written.
    if (!plik.commit())
        return blad(plik);
    return QString();
}
