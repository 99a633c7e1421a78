/*
 * Builds one modal dialog with four pages: an apartment's entry code, the unit's parameters, the
 * ringing settings, and a page that the update check fills. Only the page whose number is in m_tag
 * is ever visible. The constructor builds every page hidden. Ustaw_Formatke_Panelow_Edycji picks a
 * page, sets its texts and sizes the dialog to it. A program-made show event then shows that page
 * alone, sets its texts again, focuses a field and sizes again. The Wczytaj_ methods fill a page
 * from the main window's settings tab, and each confirm button writes the widgets back through the
 * tab, accepts the dialog and asks the main window to refresh.
 */
#include "ui/Unit_Panel_Edycji.h"
#include "lang/Teksty_WJ.h"
#include "model/Reguly_Ustawien.h"
#include "model/SettingsTab.h"
#include "ui/MainWindowAccess.h"
#include "ui/Okno_Dialogu.h"
#include "ui/Pole_Cyfr.h"
#include "ui/Sprawdzenie_Wersji.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// One runner serves every panel. setModalRunner replaces it, and Pokaz_Modalnie hands it to the
// free Pokaz_Modalnie each time a panel is shown.
TForm_Panel_Edycji::ModalRunner g_runner;

// Gap in pixels on every side between the dialog's edge and the visible page group.
// Dopasuj_Rozmiar adds it twice to each dimension.
constexpr int Margines = 6;
// Fill colour of the two coloured title panels, Label228 on the code page and Label37 on the
// ringing page.
const QColor Tlo_Tytulu(0xA9, 0xD1, 0x8B);
const QColor Czarny(0, 0, 0);
// Text colours of the range preview: red while the range cannot be reached with the chosen offset,
// black otherwise.
const QColor Czerwony(0xFF, 0, 0);

// The label starts empty. Its text comes from the Ustaw_Teksty_ methods, which run before each
// measuring, so the size always fits the current texts.
QLabel *Etykieta(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Lists show up to 16 rows before they scroll. The pages read a value back from the item index,
// not from the item's text.
QComboBox *Lista(const char *name, const QStringList &items, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setMaxVisibleItems(16);
    return c;
}

// Gives the decimal strings from od up to doWlacznie inclusive, in steps of krok. For example,
// Liczby(0, 30, 10) gives "0", "10", "20", "30", so item i stands for od + i*krok. The parameter
// page relies on this when it turns indexes back into values. The list is empty when od is greater
// than doWlacznie.
QStringList Liczby(int od, int doWlacznie, int krok = 1)
{
    QStringList l;
    for (int v = od; v <= doWlacznie; v += krok)
        l << QString::number(v);
    return l;
}

// Without autoFillBackground a child widget does not paint its palette's Window colour, so the
// panel would stay transparent.
void Pokoloruj_Tlo(QWidget *w, const QColor &kolor)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kolor);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Only the WindowText role of this one label changes. The rest of its palette stays as it was.
void Kolor_Tekstu(QLabel *l, const QColor &kolor)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kolor);
    l->setPalette(pal);
}

// Digit fields are zero-filled on the left to their fixed length when confirmed.
QString Uzupelnij_Zerami(const QString &tekst, int dlugosc)
{
    // Pads a short entry with zeros on the left: "42" with a length of 4 becomes "0042". Text that
    // is already as long or longer is returned unchanged, and the fields' maxLength keeps entries
    // from exceeding the length.
    return tekst.rightJustified(dlugosc, QLatin1Char('0'));
}
} // namespace

// The runner is shared through the file-level g_runner, so it applies to every panel, including
// panels built before the call.
void TForm_Panel_Edycji::setModalRunner(ModalRunner runner)
{
    g_runner = std::move(runner);
}

// The dialog is parented to the main window's Okno with the flags from Flagi_Dialogu. Each page is
// its own group box parented directly to the dialog. Dopasuj_Rozmiar later places and sizes only
// the current page's group.
TForm_Panel_Edycji::TForm_Panel_Edycji(MainWindowAccess *main)
    : QDialog(main->Okno(), Flagi_Dialogu()),
      m_main(main)
{
    setObjectName(QStringLiteral("Form_Panel_Edycji"));
    setModal(true);
    Zbuduj_Strone_Kodu();
    Zbuduj_Strone_Parametrow();
    Zbuduj_Strone_Dzwonkow();
    // Page 5 belongs to the update check, which fills this group itself.
    GroupBox5 = new QGroupBox(this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    // The update-check page receives its empty group and the dialog, and fills the group itself.
    m_strona5 = new Strona_Sprawdzenia_Wersji(GroupBox5, this);
    // Every page starts hidden, so nothing shows until FormShow picks the page that m_tag names.
    for (QGroupBox *g : {GroupBox1, GroupBox3, GroupBox4, GroupBox5})
        g->hide();
    FormCreate();
}

TForm_Panel_Edycji::~TForm_Panel_Edycji() = default;

void TForm_Panel_Edycji::FormCreate()
{
    setWindowTitle(Tytul_Programu);
}

// Builds a line edit capped at maxLength characters and hands it to Pole_Cyfr::Ustaw for its digit
// setup. The confirm handlers later pad the entry to the same length.
QLineEdit *TForm_Panel_Edycji::Pole_Cyfr(const char *name, int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    Pole_Cyfr::Ustaw(e);
    return e;
}

// Appends a row holding a confirm button and a cancel button to a page's vertical layout. The
// buttons are parented to the layout's widget, which is the page's group box, and are returned
// through the reference parameters. The two member handlers are connected to the buttons' clicked
// signals.
void TForm_Panel_Edycji::Przyciski_Strony(QBoxLayout *v, const char *zatwierdz, const char *anuluj,
                                          QPushButton *&Zatwierdz, QPushButton *&Anuluj, Handler naZatwierdz,
                                          Handler naAnuluj)
{
    QWidget *grupa = v->parentWidget();
    auto *przyciski = new QHBoxLayout;
    Zatwierdz = new QPushButton(grupa);
    Zatwierdz->setObjectName(QString::fromLatin1(zatwierdz));
    Anuluj = new QPushButton(grupa);
    Anuluj->setObjectName(QString::fromLatin1(anuluj));
    przyciski->addWidget(Zatwierdz);
    przyciski->addWidget(Anuluj);
    v->addLayout(przyciski);
    connect(Zatwierdz, &QPushButton::clicked, this, naZatwierdz);
    connect(Anuluj, &QPushButton::clicked, this, naAnuluj);
}

// Page 1 has a boxed title panel with two bold centred lines, a grid showing the apartment number
// and its four-digit code field, and the confirm/cancel row.
void TForm_Panel_Edycji::Zbuduj_Strone_Kodu()
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *v = new QVBoxLayout(GroupBox1);

    Bevel4 = new QFrame(GroupBox1);
    Bevel4->setObjectName(QStringLiteral("Bevel4"));
    Bevel4->setFrameShape(QFrame::Box);
    auto *ramka = new QVBoxLayout(Bevel4);
    ramka->setContentsMargins(1, 1, 1, 1);
    // Coloured panels behind the title and the number; they size to what they hold.
    Label228 = new QFrame(Bevel4);
    Label228->setObjectName(QStringLiteral("Label228"));
    Pokoloruj_Tlo(Label228, Tlo_Tytulu);
    ramka->addWidget(Label228);
    auto *tytul = new QVBoxLayout(Label228);
    tytul->setContentsMargins(8, 4, 8, 4);
    Label218 = Etykieta("Label218", Label228);
    Label223 = Etykieta("Label223", Label228);
    // The bold font is copied from the first label and reused for the title lines and the
    // apartment number.
    QFont bold = Label218->font();
    bold.setBold(true);
    for (QLabel *l : {Label218, Label223}) {
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
        tytul->addWidget(l);
    }
    v->addWidget(Bevel4);

    auto *g = new QGridLayout;
    Label230 = Etykieta("Label230", GroupBox1);
    D1_Label_Ustawienia_Kodow_Nr_Lokalu = Etykieta("D1_Label_Ustawienia_Kodow_Nr_Lokalu", GroupBox1);
    D1_Label_Ustawienia_Kodow_Nr_Lokalu->setFont(bold);
    D1_Label_Ustawienia_Kodow_Napis = Etykieta("D1_Label_Ustawienia_Kodow_Napis", GroupBox1);
    // Four digits, the same length the confirm handler pads the code to.
    D1_Edit_Ustawienia_Kodow_kod_lokalu = Pole_Cyfr("D1_Edit_Ustawienia_Kodow_kod_lokalu", 4, GroupBox1);
    g->addWidget(Label230, 0, 0);
    g->addWidget(D1_Label_Ustawienia_Kodow_Nr_Lokalu, 0, 1);
    g->addWidget(D1_Label_Ustawienia_Kodow_Napis, 1, 0);
    g->addWidget(D1_Edit_Ustawienia_Kodow_kod_lokalu, 1, 1);
    v->addLayout(g);

    Przyciski_Strony(v, "D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokalu", "D1_Button_Anuluj_zmiane_ustawien_kodu_lokalu",
                     D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokalu, D1_Button_Anuluj_zmiane_ustawien_kodu_lokalu,
                     &TForm_Panel_Edycji::D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokaluClick,
                     &TForm_Panel_Edycji::D1_Button_Anuluj_zmiane_ustawien_kodu_lokaluClick);
    // Cancel stays the default button, but Enter after a whole code keeps that code.
    Pole_Cyfr::Enter_Zatwierdza(D1_Edit_Ustawienia_Kodow_kod_lokalu, 4, D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokalu);
}

// Page 3 holds the clamp range (from/to), the offset with its preview label, the lock time, the
// delay, the installer password, the optional administrator code and the three ringing parameters,
// followed by the confirm/cancel row.
void TForm_Panel_Edycji::Zbuduj_Strone_Parametrow()
{
    GroupBox3 = new QGroupBox(this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *v = new QVBoxLayout(GroupBox3);

    Label231 = Etykieta("Label231", GroupBox3);
    QFont bold = Label231->font();
    bold.setBold(true);
    Label231->setFont(bold);
    Label231->setAlignment(Qt::AlignCenter);
    v->addWidget(Label231);

    GroupBox6 = new QGroupBox(GroupBox3);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    auto *g6 = new QGridLayout(GroupBox6);
    Label3 = Etykieta("Label3", GroupBox6);
    Label4 = Etykieta("Label4", GroupBox6);
    // Both range lists hold 1..Liczba_Lokali, so index i stands for number i+1. Loading subtracts
    // 1 and confirming adds 1.
    D1_ComboBox_Parametry_Zakres_Od = Lista("D1_ComboBox_Parametry_Zakres_Od", Liczby(1, Dane_Podstawowe::Liczba_Lokali), GroupBox6);
    D1_ComboBox_Parametry_Zakres_Do = Lista("D1_ComboBox_Parametry_Zakres_Do", Liczby(1, Dane_Podstawowe::Liczba_Lokali), GroupBox6);
    g6->addWidget(Label3, 0, 0);
    g6->addWidget(D1_ComboBox_Parametry_Zakres_Od, 0, 1);
    g6->addWidget(Label4, 1, 0);
    g6->addWidget(D1_ComboBox_Parametry_Zakres_Do, 1, 1);
    v->addWidget(GroupBox6);

    GroupBox8 = new QGroupBox(GroupBox3);
    GroupBox8->setObjectName(QStringLiteral("GroupBox8"));
    auto *g8 = new QGridLayout(GroupBox8);
    Label236 = Etykieta("Label236", GroupBox8);
    Label13 = Etykieta("Label13", GroupBox8);
    // The offset list starts at 0, so its index is the offset itself (0 to 998).
    D1_ComboBox_Parametry_Przesuniecie = Lista("D1_ComboBox_Parametry_Przesuniecie", Liczby(0, 998), GroupBox8);
    g8->addWidget(Label236, 0, 0);
    g8->addWidget(Label13, 1, 0);
    // The offset list spans both rows, beside its two caption labels.
    g8->addWidget(D1_ComboBox_Parametry_Przesuniecie, 0, 1, 2, 1);
    v->addWidget(GroupBox8);

    GroupBox7 = new QGroupBox(GroupBox3);
    GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
    auto *g7 = new QVBoxLayout(GroupBox7);
    Label8 = Etykieta("Label8", GroupBox7);
    Label8->setFont(bold);
    Label9 = Etykieta("Label9", GroupBox7);
    g7->addWidget(Label8);
    g7->addWidget(Label9);
    v->addWidget(GroupBox7);

    auto *g = new QGridLayout;
    Label237 = Etykieta("Label237", GroupBox3);
    // Item index is the lock-time digit. Czas_Zamka_z_Cyfry and Cyfra_Czasu_Zamka convert between
    // the digit and the stored time.
    D1_ComboBox_Parametry_Czas_zamka = Lista("D1_ComboBox_Parametry_Czas_zamka", Liczby(0, Najdluzszy_Czas_Zamka - 1), GroupBox3);
    Label238 = Etykieta("Label238", GroupBox3);
    // Steps of 10, so the delay is 10 times the index. For example, index 3 means 30.
    D1_ComboBox_Parametry_Opoznienie = Lista("D1_ComboBox_Parametry_Opoznienie", Liczby(0, Najdluzsze_Opoznienie, 10), GroupBox3);
    Label239 = Etykieta("Label239", GroupBox3);
    D1_Edit_Parametry_Haslo_Instalatora = Pole_Cyfr("D1_Edit_Parametry_Haslo_Instalatora", 4, GroupBox3);
    D1_CheckBox_Kod_Administratora = new QCheckBox(GroupBox3);
    D1_CheckBox_Kod_Administratora->setObjectName(QStringLiteral("D1_CheckBox_Kod_Administratora"));
    // Six digits. The field holds "000000" and stays hidden until the administrator-code box is
    // ticked.
    D1_Edit_Parametry_Kod_Administratora = Pole_Cyfr("D1_Edit_Parametry_Kod_Administratora", 6, GroupBox3);
    D1_Edit_Parametry_Kod_Administratora->setText(QStringLiteral("000000"));
    D1_Edit_Parametry_Kod_Administratora->hide();
    Label1 = Etykieta("Label1", GroupBox3);
    // Ringing tone is 1–4 and number of rings is 1–9, both stored as index+1. The pause between
    // rings is 0–20, stored as the index itself.
    D1_ComboBox_Ton_dzw = Lista("D1_ComboBox_Ton_dzw", Liczby(1, 4), GroupBox3);
    Label2 = Etykieta("Label2", GroupBox3);
    D1_ComboBox_Liczba_dzw = Lista("D1_ComboBox_Liczba_dzw", Liczby(1, 9), GroupBox3);
    Label5 = Etykieta("Label5", GroupBox3);
    D1_ComboBox_Przerwa_mdzw = Lista("D1_ComboBox_Przerwa_mdzw", Liczby(0, 20), GroupBox3);
    // Label/field pairs in grid-row order. The administrator-code box takes the caption column of
    // its row.
    const std::pair<QWidget *, QWidget *> wiersze[] = {
        {Label237, D1_ComboBox_Parametry_Czas_zamka},
        {Label238, D1_ComboBox_Parametry_Opoznienie},
        {Label239, D1_Edit_Parametry_Haslo_Instalatora},
        {D1_CheckBox_Kod_Administratora, D1_Edit_Parametry_Kod_Administratora},
        {Label1, D1_ComboBox_Ton_dzw},
        {Label2, D1_ComboBox_Liczba_dzw},
        {Label5, D1_ComboBox_Przerwa_mdzw},
    };
    int r = 0;
    for (const auto &w : wiersze) {
        g->addWidget(w.first, r, 0);
        g->addWidget(w.second, r, 1);
        ++r;
    }
    v->addLayout(g);

    Przyciski_Strony(v, "D1_Button_Zatwierdz_zmiane_Parametrow", "D1_Button_Anuluj_zmiane_Parametrow",
                     D1_Button_Zatwierdz_zmiane_Parametrow, D1_Button_Anuluj_zmiane_Parametrow,
                     &TForm_Panel_Edycji::D1_Button_Zatwierdz_zmiane_ParametrowClick,
                     &TForm_Panel_Edycji::D1_Button_Anuluj_zmiane_ParametrowClick);

    // The change handlers run for the user's choices only (activated), never for the
    // values this panel sets itself.
    connect(D1_ComboBox_Parametry_Zakres_Od, &QComboBox::activated, this,
            &TForm_Panel_Edycji::D1_ComboBox_Parametry_Zakres_OdChange);
    // Here the same range check runs after the user picks an end of the range, and Zakres_DoChange
    // also reapplies the option-6 limit.
    connect(D1_ComboBox_Parametry_Zakres_Do, &QComboBox::activated, this,
            &TForm_Panel_Edycji::D1_ComboBox_Parametry_Zakres_DoChange);
    connect(D1_ComboBox_Parametry_Przesuniecie, &QComboBox::activated, this,
            &TForm_Panel_Edycji::D1_ComboBox_Parametry_Zakres_przeChange);
    // The number-of-rings and pause lists share the lock-time handler, so picking either one also
    // rechecks lock time against delay.
    for (QComboBox *c : {D1_ComboBox_Parametry_Czas_zamka, D1_ComboBox_Liczba_dzw, D1_ComboBox_Przerwa_mdzw})
        connect(c, &QComboBox::activated, this, &TForm_Panel_Edycji::D1_ComboBox_Parametry_Czas_zamkaChange);
    connect(D1_ComboBox_Parametry_Opoznienie, &QComboBox::activated, this,
            &TForm_Panel_Edycji::D1_ComboBox_Parametry_OpoznienieChange);
    connect(D1_CheckBox_Kod_Administratora, &QCheckBox::clicked, this,
            &TForm_Panel_Edycji::D1_CheckBox_Kod_AdministratoraClick);
}

// Page 4 has two bold title lines, a boxed coloured panel with the apartment caption and number,
// three on/off lists with a caption or a box each, and the confirm/cancel row.
void TForm_Panel_Edycji::Zbuduj_Strone_Dzwonkow()
{
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto *v = new QVBoxLayout(GroupBox4);

    D1_Label_Ustawienia_Dzwonkow_Tytul_okienka_zmiany = Etykieta("D1_Label_Ustawienia_Dzwonkow_Tytul_okienka_zmiany", GroupBox4);
    D1_Label_Ustawienia_Dzwonkow2_Tytul_okienka_zmiany = Etykieta("D1_Label_Ustawienia_Dzwonkow2_Tytul_okienka_zmiany", GroupBox4);
    QFont bold = D1_Label_Ustawienia_Dzwonkow_Tytul_okienka_zmiany->font();
    bold.setBold(true);
    for (QLabel *l : {D1_Label_Ustawienia_Dzwonkow_Tytul_okienka_zmiany, D1_Label_Ustawienia_Dzwonkow2_Tytul_okienka_zmiany}) {
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }

    Bevel1 = new QFrame(GroupBox4);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    auto *ramka = new QVBoxLayout(Bevel1);
    ramka->setContentsMargins(1, 1, 1, 1);
    // The stretches on both sides of the caption and number keep them centred in the coloured
    // panel.
    Label37 = new QFrame(Bevel1);
    Label37->setObjectName(QStringLiteral("Label37"));
    Pokoloruj_Tlo(Label37, Tlo_Tytulu);
    ramka->addWidget(Label37);
    auto *numer = new QHBoxLayout(Label37);
    numer->setContentsMargins(8, 4, 8, 4);
    Label33 = Etykieta("Label33", Label37);
    D1_Label_Ustawienia_Dzwonkow_Nr_Lokalu = Etykieta("D1_Label_Ustawienia_Dzwonkow_Nr_Lokalu", Label37);
    D1_Label_Ustawienia_Dzwonkow_Nr_Lokalu->setFont(bold);
    numer->addStretch(1);
    numer->addWidget(Label33);
    numer->addWidget(D1_Label_Ustawienia_Dzwonkow_Nr_Lokalu);
    numer->addStretch(1);
    v->addWidget(Bevel1);

    auto *g = new QGridLayout;
    CheckBox_LDzw = new QCheckBox(GroupBox4);
    CheckBox_LDzw->setObjectName(QStringLiteral("CheckBox_LDzw"));
    CheckBox_GlCi = new QCheckBox(GroupBox4);
    CheckBox_GlCi->setObjectName(QStringLiteral("CheckBox_GlCi"));
    CheckBox_Podzw = new QCheckBox(GroupBox4);
    CheckBox_Podzw->setObjectName(QStringLiteral("CheckBox_Podzw"));
    Label22 = Etykieta("Label22", GroupBox4);
    Label35 = Etykieta("Label35", GroupBox4);
    Label36 = Etykieta("Label36", GroupBox4);
    // The two worded lists get their item texts again in Ustaw_Teksty_Dzwonkow, so the items
    // follow the current language texts.
    D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow = Lista("D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow",
                                                             {QStringLiteral("0"), QStringLiteral("1")}, GroupBox4);
    D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho = Lista("D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho",
                                                          {WJ(588), WJ(589)}, GroupBox4);
    D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie = Lista("D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie",
                                                          {WJ(590), WJ(591)}, GroupBox4);
    QCheckBox *pola[] = {CheckBox_LDzw, CheckBox_GlCi, CheckBox_Podzw};
    QLabel *podpisy[] = {Label22, Label35, Label36};
    QComboBox *listy[] = {D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow,
                                D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho,
                                D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie};
    // Each box shares grid cell (i, 0) with its caption, and only one of the pair is visible at a
    // time. Przygotuj_Strone_Dzwonkow_Lokalu and Wczytaj_Strone_Dzwonkow_Globalnie switch between
    // them.
    for (int i = 0; i < 3; ++i) {
        // A box stands in for its caption while the change is for all apartments.
        g->addWidget(pola[i], i, 0);
        g->addWidget(podpisy[i], i, 0);
        g->addWidget(listy[i], i, 1);
        // Clicking a box re-enables or disables the list beside it, through
        // D1_Zmiana_ustawien_ComboBoxClick.
        connect(pola[i], &QCheckBox::clicked, this, &TForm_Panel_Edycji::D1_Zmiana_ustawien_ComboBoxClick);
    }
    v->addLayout(g);

    Przyciski_Strony(v, "D1_Button_Zatwierdz_zmiane_ustawien_dzwonkow", "D1_Button_Anuluj_zmiane_ustawien_dzwonkow",
                     D1_Button_Zatwierdz_zmiane_ustawien_dzwonkow, D1_Button_Anuluj_zmiane_ustawien_dzwonkow,
                     &TForm_Panel_Edycji::D1_Button_Zatwierdz_zmiane_ustawien_dzwonkowClick,
                     &TForm_Panel_Edycji::D1_Button_Anuluj_zmiane_ustawien_dzwonkowClick);
}

// Maps a page number to its group. Any other number, 2 included, gives null, so Dopasuj_Rozmiar
// returns early and FormShow hides every page.
QGroupBox *TForm_Panel_Edycji::Grupa_Strony(int Nr_Panelu) const
{
    switch (Nr_Panelu) {
    case 1: return GroupBox1;
    case 3: return GroupBox3;
    case 4: return GroupBox4;
    case 5: return GroupBox5;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------------
// Frame

void TForm_Panel_Edycji::Ustaw_Formatke_Panelow_Edycji(int Nr_Panelu)
{
    // m_tag decides which texts are set, which group FormShow shows and which widget gets focus.
    m_tag = Nr_Panelu;
    // The group is measured with the texts it will show.
    Ustaw_Teksty_Strony();
    Dopasuj_Rozmiar();
}

// Sizes the page group to its contents, puts it at the margin and fixes the dialog to the group
// plus a margin on each side. For example, a 300×200 group gives a 312×212 dialog. setFixedSize is
// skipped when the size already matches. The dialog is then centred over the main window.
void TForm_Panel_Edycji::Dopasuj_Rozmiar()
{
    QGroupBox *grupa = Grupa_Strony(m_tag);
    if (!grupa)
        return;
    grupa->adjustSize();
    grupa->move(Margines, Margines);
    const QSize rozmiar(grupa->width() + 2 * Margines, grupa->height() + 2 * Margines);
    if (minimumSize() != rozmiar || maximumSize() != rozmiar)
        setFixedSize(rozmiar);
    Wysrodkuj_Nad(*this, m_main->Okno());
}

int TForm_Panel_Edycji::Pokaz_Modalnie()
{
    return ::Pokaz_Modalnie(*this, g_runner);
}

// Spontaneous show events come from the window system, for example restoring the window. Only a
// show the program asks for runs FormShow, so such an event does not reset focus or size.
void TForm_Panel_Edycji::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm_Panel_Edycji::FormShow()
{
    // Hides every page but the current one, so a panel reused for another page does not keep the
    // previous page visible.
    for (int nr : {1, 3, 4, 5}) {
        if (QGroupBox *g = Grupa_Strony(nr))
            g->setVisible(nr == m_tag);
    }
    // The texts are set before Dopasuj_Rozmiar measures the group, so the size fits them.
    Ustaw_Teksty_Strony();
    // Picks the page's first field for focus. Page 3 chooses from the main window's current
    // parameter cell, and page 5 hands over to the update-check page.
    switch (m_tag) {
    case 1:
        D1_Edit_Ustawienia_Kodow_kod_lokalu->setFocus();
        break;
    case 3:
        Pokaz_Strone_Parametrow();
        break;
    case 4:
        D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow->setFocus();
        break;
    case 5:
        m_strona5->Pokaz();
        break;
    default:
        break;
    }
    Dopasuj_Rozmiar();
}

void TForm_Panel_Edycji::Ustaw_Teksty_Strony()
{
    switch (m_tag) {
    case 1:
        Label218->setText(WJ(550));
        Label223->setText(WJ(551));
        Label230->setText(WJ(552));
        D1_Label_Ustawienia_Kodow_Napis->setText(WJ(553));
        D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokalu->setText(WJ(554));
        D1_Button_Anuluj_zmiane_ustawien_kodu_lokalu->setText(WJ(555));
        // Cancel is made the default button, so a plain Enter on this page cancels unless the code
        // field's Enter rule applies.
        D1_Button_Anuluj_zmiane_ustawien_kodu_lokalu->setDefault(true);
        break;
    case 3:
        Ustaw_Teksty_Parametrow();
        break;
    case 4:
        Ustaw_Teksty_Dzwonkow();
        break;
    default:
        break;
    }
}

// Key filter for the code field. It returns whether Pole_Cyfr::Znak_Dozwolony accepts the
// character.
bool TForm_Panel_Edycji::D1_Edit_Ustawienia_Kodow_kod_lokaluKeyPress(QChar key)
{
    return Pole_Cyfr::Znak_Dozwolony(key);
}

// ---------------------------------------------------------------------------------
// Page 1: apartment code

bool TForm_Panel_Edycji::Wczytaj_Strone_Kodu()
{
    // Takes the apartment number from the main window. Outside 1..Liczba_Lokali it returns false
    // and leaves the page unchanged. Otherwise it keeps the number in m_lokalKodu, which the
    // confirm handler writes to.
    const int n = m_main->Lokal_Kody();
    if (n < 1 || n > Ustawienia::Liczba_Lokali)
        return false;
    m_lokalKodu = n;
    D1_Label_Ustawienia_Kodow_Nr_Lokalu->setText(QString::number(n));
    // The stored code is shown as four digits through Ustawienia::Cztery_Cyfry.
    D1_Edit_Ustawienia_Kodow_kod_lokalu->setText(Ustawienia::Cztery_Cyfry(m_main->Zakladka().Kod_Lokalu(n)));
    return true;
}

void TForm_Panel_Edycji::D1_Button_Zatwierdz_zmiane_ustawien_kodu_lokaluClick()
{
    // A short entry such as "7" is shown as "0007" and stored as the number 7.
    const QString kod = Uzupelnij_Zerami(D1_Edit_Ustawienia_Kodow_kod_lokalu->text(), 4);
    D1_Edit_Ustawienia_Kodow_kod_lokalu->setText(kod);
    // The code goes to the apartment this page was opened for (the grid's current cell
    // when it was double-clicked).
    m_main->Zakladka().Ustaw_Kod_Lokalu(m_lokalKodu, kod.toInt());
    accept();
    // After the tab holds the new code, the main window gathers its grids again through
    // D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy.
    m_main->D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
}

void TForm_Panel_Edycji::D1_Button_Anuluj_zmiane_ustawien_kodu_lokaluClick()
{
    reject();
}

// ---------------------------------------------------------------------------------
// Page 3: unit parameters

void TForm_Panel_Edycji::Wczytaj_Strone_Parametrow()
{
    // Sets each widget from the stored values, using the inverse of the conversions in the confirm
    // handler: subtract 1 for the lists that start at 1, and divide by 10 for the delay.
    const Ustawienia &u = m_main->Zakladka().Wartosci();
    D1_ComboBox_Parametry_Zakres_Od->setCurrentIndex(u.Zacisk_Od - 1);
    // The stored upper end is first limited by Ogranicz_Zacisk_Do, using the stored state of
    // option 6.
    D1_ComboBox_Parametry_Zakres_Do->setCurrentIndex(Ogranicz_Zacisk_Do(u.Zacisk_Do, u.Opcja_Wlaczona(6)) - 1);
    D1_ComboBox_Parametry_Przesuniecie->setCurrentIndex(u.Przesuniecie);
    D1_ComboBox_Parametry_Czas_zamka->setCurrentIndex(Cyfra_Czasu_Zamka(u.Czas_Zamka));
    // For example, a stored delay of 30 selects index 3.
    D1_ComboBox_Parametry_Opoznienie->setCurrentIndex(u.Opoznienie / 10);
    D1_Edit_Parametry_Haslo_Instalatora->setText(Ustawienia::Cztery_Cyfry(u.Haslo_Instalatora));
    D1_ComboBox_Ton_dzw->setCurrentIndex(u.Ton_Dzwonka - 1);
    D1_ComboBox_Liczba_dzw->setCurrentIndex(u.Liczba_Dzwonkow - 1);
    D1_ComboBox_Przerwa_mdzw->setCurrentIndex(u.Przerwa_Miedzy_Dzwonkami);
    // Brak marks "no administrator code". The box is then unticked and the six-digit field is
    // hidden.
    if (u.Kod_Administratora == Ustawienia::Brak) {
        D1_CheckBox_Kod_Administratora->setChecked(false);
        D1_Edit_Parametry_Kod_Administratora->hide();
        // A hidden field keeps nothing from an earlier visit that could refuse the
        // confirmation without the user seeing why.
        D1_Edit_Parametry_Kod_Administratora->setText(QStringLiteral("000000"));
    } else {
        D1_CheckBox_Kod_Administratora->setChecked(true);
        D1_Edit_Parametry_Kod_Administratora->show();
        // With a code set, the field shows the text that Tekst_Parametru gives for the
        // administrator-code row of the settings tab.
        D1_Edit_Parametry_Kod_Administratora->setText(Tekst_Parametru(u, SettingsTab::Wiersz_Kod_Administratora));
    }
}

// Focuses the widget for the row of the main window's current parameter cell. Rows 1–8 each have
// one. Any other row, or no valid cell, leaves focus where it was. Row 7 goes to the box when no
// code is set, because the code field is hidden then. The range preview is always refreshed
// afterwards.
void TForm_Panel_Edycji::Pokaz_Strone_Parametrow()
{
    const QModelIndex biezaca = m_main->Komorka_Parametrow();
    QWidget *fokus = nullptr;
    switch (biezaca.isValid() ? biezaca.row() : -1) {
    case 1: fokus = D1_ComboBox_Parametry_Zakres_Od; break;
    case 2: fokus = D1_ComboBox_Parametry_Zakres_Do; break;
    case 3: fokus = D1_ComboBox_Parametry_Przesuniecie; break;
    case 4: fokus = D1_ComboBox_Parametry_Czas_zamka; break;
    case 5: fokus = D1_ComboBox_Parametry_Opoznienie; break;
    case 6: fokus = D1_Edit_Parametry_Haslo_Instalatora; break;
    case 7:
        fokus = m_main->Zakladka().Wartosci().Kod_Administratora == Ustawienia::Brak
                    ? static_cast<QWidget *>(D1_CheckBox_Kod_Administratora)
                    : static_cast<QWidget *>(D1_Edit_Parametry_Kod_Administratora);
        break;
    case 8: fokus = D1_ComboBox_Ton_dzw; break;
    default: break;
    }
    if (fokus)
        fokus->setFocus();
    Etykiety_w_okienku_zmiany_parametrow();
}

// Sets page 3's texts and makes Cancel the default button.
void TForm_Panel_Edycji::Ustaw_Teksty_Parametrow()
{
    Label231->setText(WJ(620));
    GroupBox6->setTitle(WJ(621));
    Label3->setText(WJ(622));
    Label4->setText(WJ(623));
    GroupBox8->setTitle(WJ(624));
    Label236->setText(WJ(625));
    Label13->setText(WJ(626));
    GroupBox7->setTitle(WJ(630));
    Label9->setText(WJ(635));
    Label237->setText(WJ(636));
    Label238->setText(WJ(637));
    Label239->setText(WJ(638));
    D1_CheckBox_Kod_Administratora->setText(WJ(639));
    Label1->setText(WJ(640));
    Label2->setText(WJ(641));
    Label5->setText(WJ(642));
    D1_Button_Zatwierdz_zmiane_Parametrow->setText(WJ(645));
    D1_Button_Anuluj_zmiane_Parametrow->setText(WJ(646));
    D1_Button_Anuluj_zmiane_Parametrow->setDefault(true);
    // The preview grows with the numbers; keep room for the longest so nothing is cut.
    Label8->setMinimumWidth(Label8->fontMetrics().horizontalAdvance(
        WJ(632) + WJ(633) + QStringLiteral(" 999 ") + WJ(634) + QStringLiteral(" 999")));
}

// Checks the range against the highest number Najwyzszy_Lokal_Klawiatury allows for the current
// offset. If that is below the start, the end list is disabled, the preview turns red and
// m_zakresPoprawny becomes false, which blocks confirming. Otherwise an end above the limit is
// pulled down to it, and the preview shows both ends shifted by the offset. For example, from 1 to
// 20 with offset 5 shows 6 and 25.
void TForm_Panel_Edycji::Etykiety_w_okienku_zmiany_parametrow()
{
    const int od = D1_ComboBox_Parametry_Zakres_Od->currentIndex() + 1;
    int do_ = D1_ComboBox_Parametry_Zakres_Do->currentIndex() + 1;
    const int s = D1_ComboBox_Parametry_Przesuniecie->currentIndex();
    const int najwyzszy = Najwyzszy_Lokal_Klawiatury(s);
    if (najwyzszy < od) {
        D1_ComboBox_Parametry_Zakres_Od->setEnabled(true);
        D1_ComboBox_Parametry_Zakres_Do->setEnabled(false);
        m_zakresPoprawny = false;
        Label8->setText(WJ(632) + WJ(647));
        Kolor_Tekstu(Label8, Czerwony);
        return;
    }
    if (najwyzszy < do_) {
        // The list itself is changed, so the confirm handler stores the clamped end.
        D1_ComboBox_Parametry_Zakres_Do->setCurrentIndex(najwyzszy - 1);
        do_ = najwyzszy;
    }
    m_zakresPoprawny = true;
    D1_ComboBox_Parametry_Zakres_Od->setEnabled(true);
    D1_ComboBox_Parametry_Zakres_Do->setEnabled(true);
    Label8->setText(WJ(632) + WJ(633) + QLatin1Char(' ') + QString::number(od + s) + QLatin1Char(' ') + WJ(634)
                    + QLatin1Char(' ') + QString::number(do_ + s));
    Kolor_Tekstu(Label8, Czarny);
}

// Pulls the start back to the end when it was picked at or past it, so the start never exceeds the
// end.
void TForm_Panel_Edycji::D1_ComboBox_Parametry_Zakres_OdChange()
{
    if (D1_ComboBox_Parametry_Zakres_Od->currentIndex() >= D1_ComboBox_Parametry_Zakres_Do->currentIndex())
        D1_ComboBox_Parametry_Zakres_Od->setCurrentIndex(D1_ComboBox_Parametry_Zakres_Do->currentIndex());
    Etykiety_w_okienku_zmiany_parametrow();
}

// Option 6 is read from the main window's settings tab. The end is limited by Ogranicz_Zacisk_Do,
// and then a start past the new end is pulled back to it.
void TForm_Panel_Edycji::D1_ComboBox_Parametry_Zakres_DoChange()
{
    const bool opcja6 = m_main->Zakladka().ItemIndex(SettingsTab::Opcja(6)) != 0;
    D1_ComboBox_Parametry_Zakres_Do->setCurrentIndex(
        Ogranicz_Zacisk_Do(D1_ComboBox_Parametry_Zakres_Do->currentIndex() + 1, opcja6) - 1);
    if (D1_ComboBox_Parametry_Zakres_Od->currentIndex() > D1_ComboBox_Parametry_Zakres_Do->currentIndex())
        D1_ComboBox_Parametry_Zakres_Od->setCurrentIndex(D1_ComboBox_Parametry_Zakres_Do->currentIndex());
    Etykiety_w_okienku_zmiany_parametrow();
}

void TForm_Panel_Edycji::D1_ComboBox_Parametry_Zakres_przeChange()
{
    Etykiety_w_okienku_zmiany_parametrow();
}

// When the chosen lock time and the current delay do not fit together, a warning box is shown and
// the delay list drops to the longest delay Najdluzsze_Opoznienie_Przy allows for that time,
// divided by 10 to get its index.
void TForm_Panel_Edycji::D1_ComboBox_Parametry_Czas_zamkaChange()
{
    const int czas = Czas_Zamka_z_Cyfry(D1_ComboBox_Parametry_Czas_zamka->currentIndex());
    if (!Zamek_i_Opoznienie_Mieszcza_Sie(czas, 10 * D1_ComboBox_Parametry_Opoznienie->currentIndex())) {
        m_main->MessageBox(WJ(662), QString(), Ikona_Uwaga);
        D1_ComboBox_Parametry_Opoznienie->setCurrentIndex(Najdluzsze_Opoznienie_Przy(czas) / 10);
    }
}

// The mirror of the lock-time check: when the chosen delay does not fit, the lock time is cut to
// the longest time allowed for that delay.
void TForm_Panel_Edycji::D1_ComboBox_Parametry_OpoznienieChange()
{
    const int opoznienie = 10 * D1_ComboBox_Parametry_Opoznienie->currentIndex();
    if (!Zamek_i_Opoznienie_Mieszcza_Sie(Czas_Zamka_z_Cyfry(D1_ComboBox_Parametry_Czas_zamka->currentIndex()), opoznienie)) {
        m_main->MessageBox(WJ(663), QString(), Ikona_Uwaga);
        D1_ComboBox_Parametry_Czas_zamka->setCurrentIndex(Cyfra_Czasu_Zamka(Najdluzszy_Czas_Zamka_Przy(opoznienie)));
    }
}

// Shows the code field only while the box is ticked, and resets it to "000000" either way. A new
// code therefore always starts from zeros.
void TForm_Panel_Edycji::D1_CheckBox_Kod_AdministratoraClick()
{
    D1_Edit_Parametry_Kod_Administratora->setVisible(D1_CheckBox_Kod_Administratora->isChecked());
    D1_Edit_Parametry_Kod_Administratora->setText(QStringLiteral("000000"));
}

// The range must be valid and the code field's text must pass Kod_Administratora_Dozwolony, or a
// warning box is shown and the dialog stays open. The code check runs even when the box is
// unticked. The field then holds "000000" from loading or from the box's handler.
void TForm_Panel_Edycji::D1_Button_Zatwierdz_zmiane_ParametrowClick()
{
    if (!m_zakresPoprawny) {
        m_main->MessageBox(WJ(660), QString(), Ikona_Uwaga);
        return;
    }
    if (!Kod_Administratora_Dozwolony(D1_Edit_Parametry_Kod_Administratora->text())) {
        m_main->MessageBox(WJ(661), QString(), Ikona_Uwaga);
        return;
    }
    // Starts from the tab's current values, so settings this page does not show stay as they are.
    Ustawienia u = m_main->Zakladka().Wartosci();
    u.Zacisk_Od = D1_ComboBox_Parametry_Zakres_Od->currentIndex() + 1;
    u.Zacisk_Do = D1_ComboBox_Parametry_Zakres_Do->currentIndex() + 1;
    u.Przesuniecie = D1_ComboBox_Parametry_Przesuniecie->currentIndex();
    u.Czas_Zamka = Czas_Zamka_z_Cyfry(D1_ComboBox_Parametry_Czas_zamka->currentIndex());
    u.Opoznienie = 10 * D1_ComboBox_Parametry_Opoznienie->currentIndex();
    const QString haslo = Uzupelnij_Zerami(D1_Edit_Parametry_Haslo_Instalatora->text(), 4);
    D1_Edit_Parametry_Haslo_Instalatora->setText(haslo);
    u.Haslo_Instalatora = haslo.toInt();
    if (D1_CheckBox_Kod_Administratora->isChecked()) {
        const QString kod = Uzupelnij_Zerami(D1_Edit_Parametry_Kod_Administratora->text(), 6);
        D1_Edit_Parametry_Kod_Administratora->setText(kod);
        // The six-digit code is stored as a number. For example, "001234" is stored as 1234.
        u.Kod_Administratora = kod.toInt();
    } else {
        // Without the box the field shows the text WJ(214) and the code becomes Brak.
        D1_Edit_Parametry_Kod_Administratora->setText(WJ(214));
        u.Kod_Administratora = Ustawienia::Brak;
    }
    u.Ton_Dzwonka = D1_ComboBox_Ton_dzw->currentIndex() + 1;
    u.Liczba_Dzwonkow = D1_ComboBox_Liczba_dzw->currentIndex() + 1;
    u.Przerwa_Miedzy_Dzwonkami = D1_ComboBox_Przerwa_mdzw->currentIndex();
    m_main->Zakladka().Ustaw(u);
    accept();
    // The description lines quote the lock time.
    m_main->D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy();
    // After the new values are stored, the main window gathers its grids again.
    m_main->D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy();
}

void TForm_Panel_Edycji::D1_Button_Anuluj_zmiane_ParametrowClick()
{
    reject();
}

// ---------------------------------------------------------------------------------
// Page 4: ringing settings

void TForm_Panel_Edycji::Przygotuj_Strone_Dzwonkow_Lokalu()
{
    // Per-apartment layout: the boxes are hidden, the plain captions are shown, and all three
    // lists are enabled, since the global form may have disabled some of them.
    for (QCheckBox *b : {CheckBox_Podzw, CheckBox_GlCi, CheckBox_LDzw})
        b->hide();
    for (QLabel *l : {Label22, Label35, Label36})
        l->show();
    for (QComboBox *c : {D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow, D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho,
                         D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie})
        c->setEnabled(true);
}

bool TForm_Panel_Edycji::Wczytaj_Strone_Dzwonkow(int lokal)
{
    // An apartment outside 1..64 returns false and leaves the page untouched.
    if (lokal < 1 || lokal > 64)
        return false;
    // Also after the global form was cancelled and the same cell is double-clicked again.
    Przygotuj_Strone_Dzwonkow_Lokalu();
    D1_Label_Ustawienia_Dzwonkow_Tytul_okienka_zmiany->setText(WJ(580));
    D1_Label_Ustawienia_Dzwonkow2_Tytul_okienka_zmiany->setText(WJ(582));
    Label33->show();
    Bevel1->show();
    Label37->show();
    // A non-zero m_lokalDzwonkow tells the confirm handler this is the single-apartment form.
    m_lokalDzwonkow = lokal;
    D1_Label_Ustawienia_Dzwonkow_Nr_Lokalu->setText(QString::number(lokal));
    const SettingsTab &tab = m_main->Zakladka();
    QComboBox *listy[] = {D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow,
                                D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho,
                                D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie};
    // Each of the apartment's three ringing flags picks item 1 when set and item 0 when clear.
    for (int a = 0; a < 3; ++a)
        listy[a]->setCurrentIndex(tab.Dzwonek(lokal, a) ? 1 : 0);
    return true;
}

// Global layout: the number panel is hidden, the boxes replace the captions, and m_lokalDzwonkow
// is set to 0 to mark the global form. By default only the number-of-rings box is ticked and every
// list sits on item 1, so the closing call leaves only the number-of-rings list enabled.
void TForm_Panel_Edycji::Wczytaj_Strone_Dzwonkow_Globalnie()
{
    D1_Label_Ustawienia_Dzwonkow_Tytul_okienka_zmiany->setText(WJ(581));
    D1_Label_Ustawienia_Dzwonkow2_Tytul_okienka_zmiany->setText(WJ(582));
    // Label37 carries the caption and the number, Bevel1 frames it.
    Label33->hide();
    Bevel1->hide();
    Label37->hide();
    for (QCheckBox *b : {CheckBox_Podzw, CheckBox_GlCi, CheckBox_LDzw})
        b->show();
    for (QLabel *l : {Label22, Label35, Label36})
        l->hide();
    CheckBox_Podzw->setChecked(false);
    CheckBox_GlCi->setChecked(false);
    CheckBox_LDzw->setChecked(true);
    m_lokalDzwonkow = 0;
    D1_Label_Ustawienia_Dzwonkow_Nr_Lokalu->clear();
    for (QComboBox *c : {D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow, D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho,
                         D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie})
        c->setCurrentIndex(1);
    D1_Zmiana_ustawien_ComboBoxClick();
}

// Sets page 4's captions, box texts, list items and button texts, and makes Cancel the default
// button.
void TForm_Panel_Edycji::Ustaw_Teksty_Dzwonkow()
{
    Label33->setText(WJ(583));
    Label22->setText(WJ(584));
    Label35->setText(WJ(586));
    Label36->setText(WJ(587));
    CheckBox_LDzw->setText(WJ(584));
    CheckBox_GlCi->setText(WJ(586));
    CheckBox_Podzw->setText(WJ(587));
    // setItemText keeps the selected item.
    D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho->setItemText(0, WJ(588));
    D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho->setItemText(1, WJ(589));
    D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie->setItemText(0, WJ(590));
    D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie->setItemText(1, WJ(591));
    D1_Button_Zatwierdz_zmiane_ustawien_dzwonkow->setText(WJ(592));
    D1_Button_Anuluj_zmiane_ustawien_dzwonkow->setText(WJ(593));
    D1_Button_Anuluj_zmiane_ustawien_dzwonkow->setDefault(true);
}

// Enables each list only while its box is ticked. In the per-apartment layout this handler is not
// called, so the lists keep the enabled state set by Przygotuj_Strone_Dzwonkow_Lokalu.
void TForm_Panel_Edycji::D1_Zmiana_ustawien_ComboBoxClick()
{
    D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow->setEnabled(CheckBox_LDzw->isChecked());
    D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho->setEnabled(CheckBox_GlCi->isChecked());
    D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie->setEnabled(CheckBox_Podzw->isChecked());
}

// Single-apartment form: writes all three flags and accepts the dialog, even when the main
// window's apartment number is out of range and nothing was written. Global form: with no box
// ticked, a warning box is shown and the dialog stays open. Otherwise a Yes/No question follows.
// Yes copies only the ticked flags to every apartment from 1 to Liczba_Lokali and accepts; No
// rejects the dialog. For example, ticking only the loud/quiet box with item 0 clears that flag
// everywhere and leaves the others alone.
void TForm_Panel_Edycji::D1_Button_Zatwierdz_zmiane_ustawien_dzwonkowClick()
{
    SettingsTab &tab = m_main->Zakladka();
    // Item 0 is off, item 1 on.
    const bool pozycje[] = {D1_ComboBox_Ustawienia_Dzwonkow_Liczba_dzwonkow->currentIndex() != 0,
                            D1_ComboBox_Ustawienia_Dzwonkow_Glosno_Cicho->currentIndex() != 0,
                            D1_ComboBox_Ustawienia_Dzwonkow_Podzwanianie->currentIndex() != 0};
    if (m_lokalDzwonkow != 0) {
        // The apartment is the one selected in the ringing grid, as the double-click read it.
        const int n = m_main->Lokal_Dzwonki();
        if (n >= 1 && n <= Ustawienia::Liczba_Lokali) {
            Ustawienia u = tab.Wartosci();
            for (int a = 0; a < 3; ++a)
                u.Dzwonek(n)[a] = pozycje[a];
            tab.Ustaw(u);
        }
        accept();
        return;
    }
    const bool zaznaczone[] = {CheckBox_LDzw->isChecked(), CheckBox_GlCi->isChecked(), CheckBox_Podzw->isChecked()};
    if (!zaznaczone[0] && !zaznaczone[1] && !zaznaczone[2]) {
        m_main->MessageBox(WJ(594), QString(), Ikona_Uwaga);
        return;
    }
    if (m_main->MessageBox(WJ(595), QString(), Ikona_Pytanie | Przyciski_Tak_Nie) == Odpowiedz_Tak) {
        Ustawienia u = tab.Wartosci();
        for (int i = 1; i <= Ustawienia::Liczba_Lokali; ++i)
            for (int a = 0; a < 3; ++a)
                if (zaznaczone[a])
                    u.Dzwonek(i)[a] = pozycje[a];
        tab.Ustaw(u);
        accept();
        return;
    }
    reject();
}

void TForm_Panel_Edycji::D1_Button_Anuluj_zmiane_ustawien_dzwonkowClick()
{
    reject();
}
