/*
 * Runs the code table dialog: a read-only grid of apartment codes read from m_podglad, a list of
 * table numbers, and buttons to generate, confirm or cancel. Otworz copies the main window's
 * settings into m_podglad and shows the dialog through Pokaz_Modalnie, using g_runner when one is
 * set. Changing the number only regenerates m_kody, against which codes are marked as mismatched.
 * Generate writes m_kody into m_podglad and remembers the number; Confirm, after a Yes, copies
 * that number and those codes into the main window's settings. m_kody, m_podglad and the generated
 * flag persist from one showing to the next.
 */
#include "ui/Unit_Tabela_Kodow.h"
#include <algorithm>
#include "lang/Teksty_WJ.h"
#include "model/Kody_Tabeli.h"
#include "model/Sila_Kodow.h"
#include "model/SettingsTab.h"
#include "ui/NumberListModel.h"
#include "ui/Okno_Dialogu.h"
#include "ui/Rysowanie_Siatek.h"
#include "ui/SiatkaDelegate.h"
#include "ui/MainWindowAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Set through setModalRunner and handed to Pokaz_Modalnie on each Otworz; it is empty unless a
// runner was set.
TForm_Tabela_Kodow::ModalRunner g_runner;

constexpr int Widoczne_Pozycje_Listy = 10;
constexpr int Cyfry_Numeru = 4;
} // namespace

void TForm_Tabela_Kodow::setModalRunner(ModalRunner runner)
{
    g_runner = std::move(runner);
}

// The grid reads each cell's text through this lambda from whatever m_podglad holds at that
// moment. Changing m_podglad and calling Odswiez is therefore what changes the grid.
TForm_Tabela_Kodow::TForm_Tabela_Kodow(MainWindowAccess *main)
    : QDialog(main->Okno(), Flagi_Dialogu()), m_main(main),
      m_siatka(SettingsTab::Kody_Kolumny, SettingsTab::Kody_Wiersze,
               [this](int c, int r) { return SettingsTab::Tekst_Kodow(m_podglad, c, r); })
{
    setObjectName(QStringLiteral("Form_Tabela_Kodow"));
    setWindowTitle(Tytul_Programu);
    setModal(true);

    Label231 = new QLabel(this);
    Label231->setObjectName(QStringLiteral("Label231"));
    QFont pogrubiona = Label231->font();
    pogrubiona.setBold(true);
    Label231->setFont(pogrubiona);

    // Read-only, never focused, no selected cell: it only shows.
    auto *v = Zbuduj_Siatke(&m_siatka, "D1_StringGrid_Kody_Lokali", Szerokosc_Kolumny_Opisu_Kodow,
                            Szerokosc_Kolumny_Kodow, this);
    D1_StringGrid_Kody_Lokali = v;
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setFocusPolicy(Qt::NoFocus);
    // Cells are painted by D1_StringGrid_Kody_LokaliDrawCell, which adds the mismatch mark.
    v->setItemDelegate(new SiatkaDelegate(
        [this](QPainter *p, int c, int r, const QRect &rect) { D1_StringGrid_Kody_LokaliDrawCell(p, c, r, rect); },
        v));

    Label234 = new QLabel(this);
    Label234->setObjectName(QStringLiteral("Label234"));

    // 10 000 numbers through a model made on demand: filling the list item by item
    // costs far more at start-up (bench_lista_tabel).
    D1_ComboBox_Nr_Tabeli_Kodow = new QComboBox(this);
    D1_ComboBox_Nr_Tabeli_Kodow->setObjectName(QStringLiteral("D1_ComboBox_Nr_Tabeli_Kodow"));
    D1_ComboBox_Nr_Tabeli_Kodow->setModel(new NumberListModel(Liczba_Tabel_Kodow, D1_ComboBox_Nr_Tabeli_Kodow));
    if (auto *lista = qobject_cast<QListView *>(D1_ComboBox_Nr_Tabeli_Kodow->view()))
        lista->setUniformItemSizes(true);
    D1_ComboBox_Nr_Tabeli_Kodow->setMaxVisibleItems(Widoczne_Pozycje_Listy);
    D1_ComboBox_Nr_Tabeli_Kodow->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Leaves room for the four digits of the largest number plus two characters.
    D1_ComboBox_Nr_Tabeli_Kodow->setMinimumContentsLength(Cyfry_Numeru + 2);
    QPalette pal = D1_ComboBox_Nr_Tabeli_Kodow->palette();
    pal.setColor(QPalette::Base, Kolor_Kremowy);
    pal.setColor(QPalette::Button, Kolor_Kremowy);
    D1_ComboBox_Nr_Tabeli_Kodow->setPalette(pal);
    D1_ComboBox_Nr_Tabeli_Kodow->setCurrentIndex(0);
    // The filter turns digit keys into multi-digit numbers (see eventFilter), replacing the
    // combo's own one-key search.
    D1_ComboBox_Nr_Tabeli_Kodow->installEventFilter(this);
    connect(D1_ComboBox_Nr_Tabeli_Kodow, &QComboBox::currentIndexChanged, this,
            [this] { D1_ComboBox_Nr_Tabeli_KodowChange(); });

    D1_CheckBox_Czy_zaznaczac_kody = new QCheckBox(this);
    D1_CheckBox_Czy_zaznaczac_kody->setObjectName(QStringLiteral("D1_CheckBox_Czy_zaznaczac_kody"));
    connect(D1_CheckBox_Czy_zaznaczac_kody, &QCheckBox::toggled, this, [this] { D1_CheckBox_Czy_zaznaczac_kodyClick(); });

    // Every button made here is non-auto-default, so only the one set as default below reacts to
    // Enter.
    auto przycisk = [this](const char *name, void (TForm_Tabela_Kodow::*handler)()) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    D1_Button_Generuj_tabele_kodow =
        przycisk("D1_Button_Generuj_tabele_kodow", &TForm_Tabela_Kodow::D1_Button_Generuj_tabele_kodowClick);
    D1_Button_Zatwierdz_zmiane_Parametrow = przycisk("D1_Button_Zatwierdz_zmiane_Parametrow",
                                                     &TForm_Tabela_Kodow::D1_Button_Zatwierdz_zmiane_ParametrowClick);
    D1_Button_Anuluj_zmiane_Parametrow = przycisk("D1_Button_Anuluj_zmiane_Parametrow",
                                                  &TForm_Tabela_Kodow::D1_Button_Anuluj_zmiane_ParametrowClick);
    // Enter cancels.
    D1_Button_Anuluj_zmiane_Parametrow->setDefault(true);
    Label_Uwagi_Tabeli = new QLabel(this);
    Label_Uwagi_Tabeli->setObjectName(QStringLiteral("Label_Uwagi_Tabeli"));
    Button_Nastepna_Bez_Uwag = przycisk("Button_Nastepna_Bez_Uwag", &TForm_Tabela_Kodow::Button_Nastepna_Bez_UwagClick);

    auto *uklad = new QVBoxLayout(this);
    // The dialog takes the size of its contents and cannot be resized by the user.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addWidget(Label231);
    uklad->addWidget(D1_StringGrid_Kody_Lokali);
    auto *numer = new QHBoxLayout;
    numer->addWidget(Label234);
    numer->addWidget(D1_ComboBox_Nr_Tabeli_Kodow);
    numer->addStretch(1);
    numer->addWidget(Button_Nastepna_Bez_Uwag);
    uklad->addLayout(numer);
    uklad->addWidget(Label_Uwagi_Tabeli);
    uklad->addWidget(D1_CheckBox_Czy_zaznaczac_kody);
    auto *przyciski = new QHBoxLayout;
    przyciski->addWidget(D1_Button_Generuj_tabele_kodow);
    przyciski->addStretch(1);
    przyciski->addWidget(D1_Button_Zatwierdz_zmiane_Parametrow);
    przyciski->addWidget(D1_Button_Anuluj_zmiane_Parametrow);
    uklad->addLayout(przyciski);
}

void TForm_Tabela_Kodow::SetCodeTable(int Value)
{
    // Only m_kody changes; the grid's texts and m_podglad stay as they are.
    m_kody = Generuj_Kody_Tabeli(Value);
}

// Generates table 0 and hands it straight to the main window's settings tab. This bypasses
// m_podglad and the generated flag.
void TForm_Tabela_Kodow::D1_odswierz_tabele_kodow()
{
    SetCodeTable(0);
    m_main->Zakladka().Ustaw_Tabele_Kodow(0, m_kody);
}

int TForm_Tabela_Kodow::Wybrany_Numer() const
{
    // currentIndex is -1 when the combo has no current item, and that case is read as table 0.
    return qMax(0, D1_ComboBox_Nr_Tabeli_Kodow->currentIndex());
}

int TForm_Tabela_Kodow::Otworz()
{
    m_podglad = m_main->Zakladka().Wartosci();
    m_siatka.Odswiez();
    // A negative stored number falls back to table 0. When the index actually changes,
    // currentIndexChanged fires and regenerates m_kody for the new number.
    D1_ComboBox_Nr_Tabeli_Kodow->setCurrentIndex(std::max(m_podglad.Numer_Tabeli_Kodow, 0));
    // Clears any digits typed in an earlier showing, so a new number is not appended to them.
    m_wpisane.clear();

    // Measured with the texts it will show, then centred at that size.
    Ustaw_Teksty();
    Ustal_Rozmiar(*this);
    Wysrodkuj_Nad(*this, m_main->Okno());
    return Pokaz_Modalnie(*this, g_runner);
}

void TForm_Tabela_Kodow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow regenerates m_kody for the selected number and repaints the grid, then sets the
    // texts again.
    if (!event->spontaneous()) {
        FormShow();
        // Once more now that the frame is known.
        Wysrodkuj_Nad(*this, m_main->Okno());
    }
}

void TForm_Tabela_Kodow::FormShow()
{
    SetCodeTable(Wybrany_Numer());
    D1_StringGrid_Kody_Lokali->viewport()->update();
    Ustaw_Teksty();
}

void TForm_Tabela_Kodow::Ustaw_Teksty()
{
    Label231->setText(WJ(450));
    Label234->setText(WJ(451));
    D1_CheckBox_Czy_zaznaczac_kody->setText(WJ(452));
    D1_Button_Generuj_tabele_kodow->setText(WJ(453));
    D1_Button_Zatwierdz_zmiane_Parametrow->setText(WJ(454));
    D1_Button_Anuluj_zmiane_Parametrow->setText(WJ(455));
    D1_ComboBox_Nr_Tabeli_Kodow->setAccessibleName(WJ(451));
    D1_StringGrid_Kody_Lokali->setAccessibleName(WJ(1100));
    Button_Nastepna_Bez_Uwag->setText(WJ(1127));
    Pokaz_Uwagi_Tabeli();
}

void TForm_Tabela_Kodow::Pokaz_Uwagi_Tabeli()
{
    Label_Uwagi_Tabeli->setText(Tekst_Liczby_Uwag(Uwagi_Tabeli(Wybrany_Numer())));
}

void TForm_Tabela_Kodow::Button_Nastepna_Bez_UwagClick()
{
    // The search starts at the number after the selected one. A negative result means no such
    // table was found, and the selection stays where it is.
    const int n = Nastepna_Tabela_Bez_Uwag(Wybrany_Numer() + 1);
    if (n >= 0)
        D1_ComboBox_Nr_Tabeli_Kodow->setCurrentIndex(n);
}

void TForm_Tabela_Kodow::D1_ComboBox_Nr_Tabeli_KodowChange()
{
    // Only the marks follow the number; the codes stay until generate.
    SetCodeTable(Wybrany_Numer());
    // Repaints so the mismatch marks are redrawn against the new m_kody. The cell texts come from
    // m_podglad and do not change here.
    D1_StringGrid_Kody_Lokali->viewport()->update();
    Pokaz_Uwagi_Tabeli();
}

void TForm_Tabela_Kodow::D1_CheckBox_Czy_zaznaczac_kodyClick()
{
    D1_StringGrid_Kody_Lokali->viewport()->update();
}

void TForm_Tabela_Kodow::D1_Button_Generuj_tabele_kodowClick()
{
    const int numer = Wybrany_Numer();
    SetCodeTable(numer);
    // The generated codes go into m_podglad, so the grid shows them and every mark is checked
    // against that same table. The main window is untouched until the user confirms.
    m_podglad.Ustaw_Tabele_Kodow(numer, m_kody);
    m_siatka.Odswiez();
    m_nrWygenerowanej = numer;
    m_czyWygenerowano = true;
    D1_StringGrid_Kody_Lokali->viewport()->update();
}

void TForm_Tabela_Kodow::D1_Button_Zatwierdz_zmiane_ParametrowClick()
{
    // Without a generated table still pending, only a notice is shown. The flag survives between
    // showings, so the pending table can come from an earlier opening.
    if (!m_czyWygenerowano) {
        m_main->MessageBox(WJ(461), QString(), Przyciski_OK | Ikona_Uwaga);
        return;
    }
    // Any answer but Yes leaves the dialog open with the generated table still pending.
    if (m_main->MessageBox(WJ(460), QString(), Przyciski_Tak_Nie | Ikona_Pytanie) != Odpowiedz_Tak)
        return;
    // Starts from the main window's current settings rather than m_podglad, so only the number and
    // the codes are replaced and every other field is kept.
    Ustawienia u = m_main->Zakladka().Wartosci();
    u.Numer_Tabeli_Kodow = m_nrWygenerowanej;
    u.Kody = m_podglad.Kody;
    m_main->Zakladka().Ustaw(u);
    // The flag is cleared before closing, so a later confirm needs a new generate.
    m_czyWygenerowano = false;
    accept();
    // Runs after accept, once the settings tab already holds the new codes.
    m_main->D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
}

void TForm_Tabela_Kodow::D1_Button_Anuluj_zmiane_ParametrowClick()
{
    reject();
}

void TForm_Tabela_Kodow::D1_StringGrid_Kody_LokaliDrawCell(QPainter *p, int c, int r, const QRect &rect)
{
    const QString text = m_siatka.Cells(c, r);
    // A cell is marked only while the check box is ticked and its text does not agree with m_kody
    // for that cell's locale.
    const bool niezgodny = D1_CheckBox_Czy_zaznaczac_kody->isChecked()
                           && !Kod_Zgodny_z_Tabela(SettingsTab::Lokal_Komorki_Kodu(c, r), text, m_kody);
    Rysuj_Komorke_Kodu(p, rect, c, r, text, niezgodny);
}

bool TForm_Tabela_Kodow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == D1_ComboBox_Nr_Tabeli_Kodow && event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(event)->text();
        // Takes only single ASCII digits; digits from other scripts are left to the combo. Any
        // other key ends the number being typed, and the event carries on as usual.
        if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128) {
            Wpisz_Cyfre(t[0]);
            return true;
        }
        m_wpisane.clear();
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_Tabela_Kodow::Wpisz_Cyfre(QChar cyfra)
{
    // A pause as long as the list's own type-ahead allows, or a fifth digit, starts a
    // new number.
    const bool poPrzerwie = !m_odCyfry.isValid() || m_odCyfry.restart() > QApplication::keyboardInputInterval();
    // restart() returns the time since the last digit and restarts the clock. The very first digit
    // finds the timer invalid, so it counts as after a pause and starts the timer.
    if (!m_odCyfry.isValid())
        m_odCyfry.start();
    if (poPrzerwie || m_wpisane.size() >= Cyfry_Numeru)
        m_wpisane.clear();
    m_wpisane += cyfra;
    // For example, 1, 2 and 3 typed quickly select table 123. A quick fifth digit after 1234, say
    // 5, clears the buffer first and selects table 5. Leading zeros are harmless: "0042" selects
    // 42.
    D1_ComboBox_Nr_Tabeli_Kodow->setCurrentIndex(m_wpisane.toInt());
}
