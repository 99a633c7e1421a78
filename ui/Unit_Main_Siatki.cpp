// The settings tab at work: drawing, selection and keys of the three grids, and the
// handlers of the option lists.
#include "model/Sila_Kodow.h"
#include "lang/Teksty_WJ.h"
#include "model/Reguly_Ustawien.h"
#include "ui/Pole_Cyfr.h"
#include "ui/Rysowanie_Siatek.h"
#include "ui/SiatkaDelegate.h"
#include "ui/Unit_Main.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace {
// The codes and ringing grids paint their selected cells in this green while they hold focus and
// in the grey below otherwise. m_fokus, kept by the focus handlers, chooses between them.
const QColor Kolor_Zaznaczenia_Fokus(0xA9, 0xD1, 0x8B);
const QColor Kolor_Zaznaczenia(0xC0, 0xC0, 0xC0);
// The parameters grid highlights its whole current row instead, in this colour with focus and in
// Kolor_Wiersza without.
const QColor Kolor_Wiersza_Fokus(0xD9, 0xE4, 0xED);
// Stands in for the desktop's inactive-caption colour: a light neutral.
const QColor Kolor_Wiersza(0xE3, 0xE3, 0xE3);

void Wypelnij(QPainter *p, const QRect &r, const QColor &c)
{
    p->fillRect(r, c);
}
} // namespace

// Each grid's cells are painted through a SiatkaDelegate that calls the matching DrawCell method
// with column, row and rectangle. The delegates are children of the window.
void TForm_Main::Podlacz_Siatki()
{
    auto *kody = new SiatkaDelegate(
        [this](QPainter *p, int c, int r, const QRect &rect) { D1_StringGrid_Kody_LokaliDrawCell(p, c, r, rect); },
        this);
    D1_StringGrid_Kody_Lokali->setItemDelegate(kody);
    auto *parametry = new SiatkaDelegate(
        [this](QPainter *p, int c, int r, const QRect &rect) { D1_StringGrid_ParametryDrawCell(p, c, r, rect); },
        this);
    D1_StringGrid_Parametry->setItemDelegate(parametry);
    auto *dzwonki = new SiatkaDelegate(
        [this](QPainter *p, int c, int r, const QRect &rect) { StringGrid1DrawCell(p, c, r, rect); }, this);
    D1_StringGrid_Ustawienia_Dzwonienia->setItemDelegate(dzwonki);

    // The window filters all three grids, so their focus changes and the ringing grid's arrow keys
    // reach eventFilter below.
    for (QTableView *v : {D1_StringGrid_Kody_Lokali, D1_StringGrid_Parametry, D1_StringGrid_Ustawienia_Dzwonienia})
        v->installEventFilter(this);

    // A click runs the handler also on the cell already current; a keyboard move
    // arrives as a change of the current cell.
    auto klik = [](QTableView *v, auto handler) {
        // A click on a new cell emits both pressed and currentChanged, so the handler can run
        // twice for one click. It must give the same result when repeated.
        QObject::connect(v, &QAbstractItemView::pressed, v, handler);
        QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, v, handler);
    };
    klik(D1_StringGrid_Kody_Lokali, [this] { D1_StringGrid_Kody_LokaliClick(); });
    klik(D1_StringGrid_Ustawienia_Dzwonienia, [this] { StringGrid1Click(); });
    // The parameters grid only repaints on a move, because its highlight follows the current row
    // in D1_StringGrid_ParametryDrawCell.
    connect(D1_StringGrid_Parametry->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { D1_StringGrid_Parametry->viewport()->update(); });
    connect(D1_StringGrid_Kody_Lokali, &QAbstractItemView::doubleClicked, this,
            [this] { D1_StringGrid_Kody_LokaliDblClick(); });
    connect(D1_StringGrid_Parametry, &QAbstractItemView::doubleClicked, this,
            [this] { D1_StringGrid_ParametryDblClick(); });
    connect(D1_StringGrid_Ustawienia_Dzwonienia, &QAbstractItemView::doubleClicked, this,
            [this] { StringGrid1DblClick(); });
    connect(D1_BitBtn_Ustawienia_Dzwonienia_Globalne, &QPushButton::clicked, this,
            [this] { D1_BitBtn_Ustawienia_Dzwonienia_Globalne1Click(); });

}

// Returns a reference, so callers set the flag in place. The codes grid maps to m_fokus[0], the
// parameters grid to m_fokus[1], and any other view to m_fokus[2]. The DrawCell methods read the
// same indexes directly.
bool &TForm_Main::Fokus_Siatki(const QTableView *v)
{
    return v == D1_StringGrid_Kody_Lokali ? m_fokus[0] : v == D1_StringGrid_Parametry ? m_fokus[1] : m_fokus[2];
}

// Serves all three grids, not only the codes grid; the repaint switches the highlight to its
// focused colour.
void TForm_Main::D1_StringGrid_Kody_LokaliEnter(QTableView *v)
{
    Fokus_Siatki(v) = true;
    v->viewport()->update();
}

void TForm_Main::D1_StringGrid_Kody_LokaliExit(QTableView *v)
{
    Fokus_Siatki(v) = false;
    v->viewport()->update();
}

// Focus events return false so the view still handles them itself. On the ringing grid, a key
// press is consumed only when StringGrid1KeyDown returns true.
bool TForm_Main::eventFilter(QObject *watched, QEvent *event)
{
    auto *v = qobject_cast<QTableView *>(watched);
    if (v && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (event->type() == QEvent::FocusIn)
            D1_StringGrid_Kody_LokaliEnter(v);
        else
            D1_StringGrid_Kody_LokaliExit(v);
        return false;
    }
    if (event->type() == QEvent::KeyPress && v == D1_StringGrid_Ustawienia_Dzwonienia)
        return StringGrid1KeyDown(static_cast<QKeyEvent *>(event)->key());
    return QMainWindow::eventFilter(watched, event);
}

bool TForm_Main::D1_Edit_Ustawienia_Kodow_kod_lokaluKeyPress(QChar key)
{
    return Pole_Cyfr::Znak_Dozwolony(key);
}

// The selected flat s sits at column s % 10 + 1 and row s / 10 + 1: for s = 37 that is column 8,
// row 4. With s = -1 the column works out to 0, which the c > 0 test excludes, so nothing is
// highlighted.
void TForm_Main::D1_StringGrid_Kody_LokaliDrawCell(QPainter *p, int c, int r, const QRect &rect)
{
    // A negative table number is clamped to table 0 for the comparison.
    const QStringList &wzorce = m_kodyTabeli.codes(std::max(m_tab.Numer_Tabeli_kodow_lokali(), 0));
    const QColor podswietlenie = m_fokus[0] ? Kolor_Zaznaczenia_Fokus : Kolor_Zaznaczenia;
    const int s = m_lokalKody;
    const int kolumnaWybrana = s % 10 + 1;
    const int wierszWybrany = s / 10 + 1;
    const QString text = m_tab.D1_StringGrid_Kody_Lokali.Cells(c, r);

    const bool niezgodny = !Kod_Zgodny_z_Tabela(SettingsTab::Lokal_Komorki_Kodu(c, r), text, wzorce);
    // Every cell is drawn normally first. The selected cell is then overpainted and its text
    // rewritten, keeping the mismatch colour.
    Rysuj_Komorke_Kodu(p, rect, c, r, text, niezgodny);
    if (c > 0 && r > 0 && c == kolumnaWybrana && r == wierszWybrany) {
        Wypelnij(p, rect, podswietlenie);
        Pisz_w_Komorce(p, rect, text, niezgodny ? Kolor_Kodu_Niezgodnego : QColor(Qt::black));
    }
    // The warning mark is drawn last so neither the background nor the highlight covers it; the
    // header row and column carry none.
    if (c > 0 && r > 0)
        Rysuj_Znak_Uwagi(p, rect, Uwaga_Lokalu(m_tab.Wartosci(), SettingsTab::Lokal_Komorki_Kodu(c, r)));
}

void TForm_Main::D1_StringGrid_ParametryDrawCell(QPainter *p, int c, int r, const QRect &rect)
{
    const QColor podswietlenie = m_fokus[1] ? Kolor_Wiersza_Fokus : Kolor_Wiersza;
    const QString text = QLatin1Char(' ') + m_tab.D1_StringGrid_Parametry.Cells(c, r);
    if (c == 0 || r == 0) {
        Wypelnij(p, rect, Kolor_Staly);
        Pisz_w_Komorce(p, rect, text);
        return;
    }
    Wypelnij(p, rect, Kolor_Kremowy);
    Pisz_w_Komorce(p, rect, text);
    // Every body cell of the current row is highlighted, whichever column is current.
    if (r == D1_StringGrid_Parametry->currentIndex().row()) {
        Wypelnij(p, rect, podswietlenie);
        Pisz_w_Komorce(p, rect, text);
    }
}

// Each units digit owns three columns. Flat s highlights columns 3 * (s % 10) + 1 to that + 2 on
// row s / 10 + 1, so s = 24 gives columns 13 to 15 on row 3.
void TForm_Main::StringGrid1DrawCell(QPainter *p, int c, int r, const QRect &rect)
{
    const QColor podswietlenie = m_fokus[2] ? Kolor_Zaznaczenia_Fokus : Kolor_Zaznaczenia;
    const int s = m_lokalDzwonki;
    const int pierwszaKolumna = 3 * (s % 10) + 1;
    const int wierszWybrany = s / 10 + 1;
    const QString text = m_tab.D1_StringGrid_Ustawienia_Dzwonienia.Cells(c, r);
    if (c == 0 || r == 0) {
        Wypelnij(p, rect, Kolor_Staly);
        Pisz_w_Komorce(p, rect, text);
        return;
    }
    // g is the three-column group; row parity and group parity together pick one of four
    // background shades.
    const int g = (c - 1) / 3;
    QColor tlo;
    if (r % 2 == 1)
        tlo = g % 2 == 1 ? Kolor_Kremowy : QColor(0xFF, 0xF1, 0xCE);
    else
        tlo = g % 2 == 1 ? QColor(0xF7, 0xF5, 0xDB) : QColor(0xEF, 0xEB, 0xB8);
    Wypelnij(p, rect, tlo);
    Pisz_w_Komorce(p, rect, text);
    if (r == wierszWybrany && c >= pierwszaKolumna && c <= pierwszaKolumna + 2) {
        Wypelnij(p, rect, podswietlenie);
        Pisz_w_Komorce(p, rect, text);
    }
}

void TForm_Main::D1_StringGrid_Kody_LokaliClick()
{
    const QModelIndex i = D1_StringGrid_Kody_Lokali->currentIndex();
    Wybierz_Lokal_Kody(SettingsTab::Lokal_Komorki_Kodu(i.column(), i.row()));
}

void TForm_Main::StringGrid1Click()
{
    Przygotuj_Dzwonki_Pojedynczo();
    const QModelIndex i = D1_StringGrid_Ustawienia_Dzwonienia->currentIndex();
    Wybierz_Lokal_Dzwonki(SettingsTab::Lokal_Komorki_Dzwonka(i.column(), i.row()));
}

// Left and Right jump a whole three-column group: from column 5 Left goes to 2, and from column 26
// Right goes to 29. Outside those ranges, such as Left from columns 1 to 3, false is returned and
// the grid moves one column itself.
bool TForm_Main::StringGrid1KeyDown(int key)
{
    QTableView *v = D1_StringGrid_Ustawienia_Dzwonienia;
    const QModelIndex i = v->currentIndex();
    const int col = i.column();
    int nowa = -1;
    if (key == Qt::Key_Left && col > 3 && col <= 30)
        nowa = col - 3;
    else if (key == Qt::Key_Right && col > 0 && col < 27)
        nowa = col + 3;
    if (nowa < 0)
        return false; // the grid's own one-column move
    // The row stays the same. setCurrentIndex emits currentChanged, which runs StringGrid1Click
    // through the connection made in Podlacz_Siatki.
    v->setCurrentIndex(v->model()->index(i.row(), nowa));
    return true;
}

// Lists changed by the user: the model takes the value, then the list's own handler.
void TForm_Main::Lista_Zmieniona(SettingsTab::Lista lista)
{
    using L = SettingsTab;
    // Lists not named here fall to the default, which only calls
    // D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy.
    switch (lista) {
    case L::Parametry_centrali_bit_3:
    case L::Parametry_centrali_bit_5:
        // Options 3 and 5 reach the image at the next gathering.
        break;
    case L::Parametry_centrali_bit_1:
    case L::Parametry_centrali_bit_2:
    case L::Parametry_centrali_bit_4:
    case L::Parametry_centrali_bit_6:
    case L::Parametry_centrali_bit_7:
    case L::Parametry_centrali_bit_8:
        D1_ComboBox_Parametry_centrali_bit_1Change();
        break;
    case L::Wejscie_dodatkowe:
        D1_ComboBox_Wejscie_dodatkoweChange();
        break;
    case L::Wartosc_we_portu_P1:
    case L::Wartosc_we_portu_P2:
    case L::Wyjscie_portu_P1:
    case L::Wyjscie_portu_P2:
    case L::Modul_we_wy_1:
    case L::Modul_we_wy_2:
        D1_ComboBox_Wartosc_we_portu_P1Change();
        break;
    // Liczba_List is the count, not a list, and needs nothing.
    case L::Liczba_List:
        break;
    default:
        D1_ComboBox_Numery_dodatkowe_1_NumerChange();
        break;
    }
}

// After any of these option changes, Zacisk_Do is limited by Ogranicz_Zacisk_Do according to
// whether option 6 is on. It is written back to the model before the grids are gathered, so the
// gathered data holds the limited value.
void TForm_Main::D1_ComboBox_Parametry_centrali_bit_1Change()
{
    Ustawienia u = m_tab.Wartosci();
    u.Zacisk_Do = Ogranicz_Zacisk_Do(u.Zacisk_Do, u.Opcja_Wlaczona(6));
    m_tab.Ustaw(u);
    D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
}

void TForm_Main::D1_ComboBox_Wejscie_dodatkoweChange()
{
    // The caption has followed the list already.
    D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
}

void TForm_Main::D1_ComboBox_Numery_dodatkowe_1_NumerChange()
{
    D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
}

void TForm_Main::D1_ComboBox_Wartosc_we_portu_P1Change()
{
    D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
    D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
}

// A negative m_lokalKody means no flat is selected, and the double click does nothing.
void TForm_Main::D1_StringGrid_Kody_LokaliDblClick()
{
    if (m_lokalKody < 0)
        return;
    Otworz_Strone_Kodu();
}

void TForm_Main::D1_StringGrid_ParametryDblClick()
{
    Otworz_Strone_Parametrow();
}

void TForm_Main::StringGrid1DblClick()
{
    if (m_lokalDzwonki < 0)
        return;
    Otworz_Strone_Dzwonkow(m_lokalDzwonki);
}

void TForm_Main::D1_BitBtn_Ustawienia_Dzwonienia_Globalne1Click()
{
    Otworz_Strone_Dzwonkow(0);
}
