/*
 * Builds the USB test page: rows of command and address lists with their send buttons, an
 * eight-byte send, a text send, listening and RTS controls, and a read-only log. Each send click
 * reads its lists' indices as byte values, locks the main window through Zacznij_Wysylke and hands
 * the bytes to the cable worker. The worker's signals, connected in Podlacz, append log entries,
 * show errors and end the send through Koniec_Wysylki, which unlocks the window and saves the rows
 * when a single-command click asked for it. Send-button captions and row indices are saved to the
 * INI file and read back from it. Two static hooks can replace the clock used to stamp log entries
 * and the file dialog used to save the log.
 */
#include "ui/Unit_USB_Test.h"
#include "lang/Teksty_WJ.h"
#include "link/MonitorUSB.h"
#include "link/Pracownik_Kabla.h"
#include "model/PlikIni.h"
#include "model/Strona_Kodowa.h"
#include "present/USB_Test_Widok.h"
#include "ui/MainWindowAccess.h"
#include "ui/Unit_Zmiana_nazwy.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
// Optional hooks filled by the static setters. While empty, the current time and a real file
// dialog are used.
TTabSheet_USB_Test::ZegarWpisow g_zegarWpisow;
TTabSheet_USB_Test::LogDialogAnswerer g_logAnswerer;

const QColor Kremowy(255, 251, 240);
// Colours of the listening indicator: red while listening is off, green while it is on.
const QColor Nasluch_Wylaczony(255, 0, 0);
const QColor Nasluch_Wlaczony(0, 128, 0);

// Only the Base role changes; edit-type widgets paint their text area with it.
void Kremowe_Tlo(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Kremowy);
    w->setPalette(p);
}
} // namespace

void TTabSheet_USB_Test::setZegarWpisow(ZegarWpisow zegar) { g_zegarWpisow = std::move(zegar); }

void TTabSheet_USB_Test::setLogDialogAnswerer(LogDialogAnswerer answerer) { g_logAnswerer = std::move(answerer); }

TTabSheet_USB_Test::TTabSheet_USB_Test(MainWindowAccess *main)
    : m_main(main), m_folderLogu(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    setObjectName(QStringLiteral("D1_TabSheet_USB_Test"));

    D1_Memo_USB_Test_1 = new QPlainTextEdit(this);
    D1_Memo_USB_Test_1->setObjectName(QStringLiteral("D1_Memo_USB_Test_1"));
    D1_Memo_USB_Test_1->setReadOnly(true);
    D1_Memo_USB_Test_1->setLineWrapMode(QPlainTextEdit::NoWrap);
    D1_Memo_USB_Test_1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    D1_Memo_USB_Test_1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A unit that never stops sending must not grow the log without end.
    D1_Memo_USB_Test_1->setMaximumBlockCount(Maks_Linii_Pamieci);
    D1_Memo_USB_Test_1->setMinimumHeight(160);
    Kremowe_Tlo(D1_Memo_USB_Test_1);

    D1_Button_USB_Test_Wyczysc = new QPushButton(this);
    D1_Button_USB_Test_Wyczysc->setObjectName(QStringLiteral("D1_Button_USB_Test_Wyczysc"));
    // m_podpisy records each widget with its text index, so Ustaw_WJ can set every caption again
    // when the language changes.
    m_podpisy.dodaj(D1_Button_USB_Test_Wyczysc, 381);
    connect(D1_Button_USB_Test_Wyczysc, &QPushButton::clicked, this,
            &TTabSheet_USB_Test::D1_Button_USB_Test_WyczyscClick);
    D1_Button_USB_Test_Zapisz_Log = new QPushButton(this);
    D1_Button_USB_Test_Zapisz_Log->setObjectName(QStringLiteral("D1_Button_USB_Test_Zapisz_Log"));
    m_podpisy.dodaj(D1_Button_USB_Test_Zapisz_Log, 1171);
    connect(D1_Button_USB_Test_Zapisz_Log, &QPushButton::clicked, this,
            &TTabSheet_USB_Test::D1_Button_USB_Test_Zapisz_LogClick);

    PopupMenu_USB_Test = new QMenu(this);
    PopupMenu_USB_Test->setObjectName(QStringLiteral("PopupMenu_USB_Test"));
    Zmien_nazwe = PopupMenu_USB_Test->addAction(QString());
    Zmien_nazwe->setObjectName(QStringLiteral("Zmien_nazwe"));
    m_podpisy.dodaj(Zmien_nazwe, 490);
    connect(Zmien_nazwe, &QAction::triggered, this, &TTabSheet_USB_Test::Zmien_nazweClick);
    // A single renaming dialog, parented to the main window, serves the context menu of every send
    // button.
    Form_Zmiana_Nazwy_Przycisku = new TForm_Zmiana_Nazwy_Przycisku(main->Okno());

    // The controls on top, the log below them across the whole page, so that an entry's
    // lines (time, bytes sent, bytes received in three forms) can be read without scrolling.
    auto *sterowanie = new QGridLayout;
    // The general group spans the four rows on the left and the other groups stack to its right.
    // The RTS row takes any spare height and the empty third column takes any spare width.
    sterowanie->addWidget(Zbuduj_Ogolny(), 0, 0, 4, 1);
    sterowanie->addWidget(Zbuduj_Tekst(), 0, 1);
    sterowanie->addWidget(Zbuduj_Nasluchiwanie(), 1, 1);
    sterowanie->addWidget(Zbuduj_RTS(), 2, 1, Qt::AlignTop);
    sterowanie->addWidget(Zbuduj_Osiem_Bajtow(), 3, 1);
    sterowanie->setRowStretch(2, 1);
    sterowanie->setColumnStretch(2, 1);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(D1_Button_USB_Test_Zapisz_Log);
    przyciski->addWidget(D1_Button_USB_Test_Wyczysc);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->addLayout(sterowanie);
    v->addWidget(D1_Memo_USB_Test_1, 1);
    v->addLayout(przyciski);

    // Starts with the indicator red and only the switch-on button enabled. Nothing is sent to the
    // monitor here.
    Pokaz_Nasluchiwanie(false);
    Ustaw_WJ();
}

std::vector<QWidget *> TTabSheet_USB_Test::Kontrolki_Blokady() const
{
    // Groups and the RTS row: their buttons keep their own enabled states under them.
    return {D1_GroupBox_USB_Test_Ogolny, D1_GroupBox_USB_Test_Wysylanie_8_bajtow, D1_GroupBox_USB_Test_Wysylanie_tekstu,
            D1_GroupBox_USB_Test_Nasluchiwanie, Panel_RTS};
}

QComboBox *TTabSheet_USB_Test::Lista_Bajtow(const QString &name, QWidget *parent, int ostatni)
{
    // Item i has the text i, so currentIndex is the byte value itself, and the sends and the INI
    // rows use the index directly. ostatni is inclusive: 7 gives eight items, 0 to 7.
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    for (int i = 0; i <= ostatni; ++i)
        c->addItem(QString::number(i));
    c->setCurrentIndex(0);
    c->setMaxVisibleItems(16);
    return c;
}

QLabel *TTabSheet_USB_Test::Etykieta(const char *name, int index, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // A negative index leaves the label out of m_podpisy, for labels whose text is set by hand.
    if (index >= 0)
        m_podpisy.dodaj(l, index);
    return l;
}

QGroupBox *TTabSheet_USB_Test::Zbuduj_Ogolny()
{
    auto *g = D1_GroupBox_USB_Test_Ogolny = new QGroupBox(this);
    g->setObjectName(QStringLiteral("D1_GroupBox_USB_Test_Ogolny"));
    m_podpisy.dodaj(g, 382);
    auto *l = new QGridLayout(g);
    l->setVerticalSpacing(3);
    l->addWidget(Etykieta("Label15", 383, g), 0, 0);
    l->addWidget(Etykieta("Label18", 384, g), 0, 1);
    // Rows are numbered from 1, as in the widget names and in the send handlers, and i = r - 1
    // addresses the arrays. Layout row 0 holds the headings.
    for (int r = 1; r <= USB_Test::Liczba_Wierszy; ++r) {
        const size_t i = size_t(r - 1);
        D1_ComboBox_USB_Test_Rozkaz[i] = Lista_Bajtow(QStringLiteral("D1_ComboBox_USB_Test_Rozkaz_%1").arg(r), g);
        D1_ComboBox_USB_Test_Adres[i] = Lista_Bajtow(QStringLiteral("D1_ComboBox_USB_Test_Adres_%1").arg(r), g);
        auto *b = D1_Button_USB_Test_Wyslij[i] = new QPushButton(g);
        b->setObjectName(QStringLiteral("D1_Button_USB_Test_Wyslij_%1").arg(r));
        b->setProperty("Wiersz", r);
        b->setMinimumWidth(90);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        // Each lambda captures its own r, so one handler serves every row. The context menu
        // position is turned into screen coordinates before it is passed on.
        connect(b, &QPushButton::clicked, this, [this, r] { D1_Button_USB_Test_Wyslij_1Click(r); });
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, r, b](const QPoint &pos) { D1_Button_USB_Test_Wyslij_1ContextPopup(r, b->mapToGlobal(pos)); });
        l->addWidget(D1_ComboBox_USB_Test_Rozkaz[i], r, 0);
        l->addWidget(D1_ComboBox_USB_Test_Adres[i], r, 1);
        l->addWidget(b, r, 2);
    }
    // The spare row after the last one absorbs extra height and keeps the rows packed at the top.
    l->setRowStretch(USB_Test::Liczba_Wierszy + 1, 1);
    return g;
}

QGroupBox *TTabSheet_USB_Test::Zbuduj_Osiem_Bajtow()
{
    auto *g = D1_GroupBox_USB_Test_Wysylanie_8_bajtow = new QGroupBox(this);
    g->setObjectName(QStringLiteral("D1_GroupBox_USB_Test_Wysylanie_8_bajtow"));
    m_podpisy.dodaj(g, 390);
    auto *l = new QGridLayout(g);
    l->addWidget(Etykieta("Label22", 391, g), 0, 0);
    l->addWidget(Etykieta("Label20", 392, g), 0, 1);
    const char *bajty[] = {"Label34", "Label35", "Label36", "Label37", "Label38", "Label39", "Label42", "Label43"};
    for (int v = 0; v < 8; ++v)
        l->addWidget(Etykieta(bajty[v], 393 + v, g), 0, 2 + v);
    // The command byte of the eight-byte send is fixed. It is only shown, framed to look like the
    // lists beside it.
    QLabel *Label33 = Etykieta("Label33", -1, g);
    Label33->setText(QString::number(Wysylka_USB_Test::Rozkaz_Osmiu_Bajtow));
    Label33->setAlignment(Qt::AlignCenter);
    Label33->setFrameShape(QFrame::StyledPanel);
    Label33->setMinimumWidth(40);
    l->addWidget(Label33, 1, 0);
    D1_ComboBox_USB_Test_Adres_dla_8_bajtow = Lista_Bajtow(QStringLiteral("D1_ComboBox_USB_Test_Adres_dla_8_bajtow"), g);
    l->addWidget(D1_ComboBox_USB_Test_Adres_dla_8_bajtow, 1, 1);
    // Value lists 1 to 8 go into layout columns 2 to 9, and the send button follows in column 10.
    for (int v = 1; v <= 8; ++v) {
        D1_ComboBox_USB_Test_Wartosc[size_t(v - 1)] =
            Lista_Bajtow(QStringLiteral("D1_ComboBox_USB_Test_Wartosc_%1").arg(v), g);
        l->addWidget(D1_ComboBox_USB_Test_Wartosc[size_t(v - 1)], 1, 1 + v);
    }
    D1_Button_USB_Test_Wyslij_8_bajtow = new QPushButton(g);
    D1_Button_USB_Test_Wyslij_8_bajtow->setObjectName(QStringLiteral("D1_Button_USB_Test_Wyslij_8_bajtow"));
    m_podpisy.dodaj(D1_Button_USB_Test_Wyslij_8_bajtow, 401);
    connect(D1_Button_USB_Test_Wyslij_8_bajtow, &QPushButton::clicked, this,
            &TTabSheet_USB_Test::D1_Button_USB_Test_Wyslij_8_bajtowClick);
    l->addWidget(D1_Button_USB_Test_Wyslij_8_bajtow, 1, 10);
    return g;
}

QGroupBox *TTabSheet_USB_Test::Zbuduj_Tekst()
{
    auto *g = D1_GroupBox_USB_Test_Wysylanie_tekstu = new QGroupBox(this);
    g->setObjectName(QStringLiteral("D1_GroupBox_USB_Test_Wysylanie_tekstu"));
    m_podpisy.dodaj(g, 402);
    auto *l = new QGridLayout(g);
    l->addWidget(Etykieta("Label44", 403, g), 0, 0);
    l->addWidget(Etykieta("Label45", 404, g), 0, 1);
    l->addWidget(Etykieta("Label218", 405, g), 0, 2);
    D1_ComboBox_USB_Test_Wybor_Jezyka = new QComboBox(g);
    D1_ComboBox_USB_Test_Wybor_Jezyka->setObjectName(QStringLiteral("D1_ComboBox_USB_Test_Wybor_Jezyka"));
    // Two empty items whose texts Ustaw_WJ sets. The chosen index goes into Slot_Tekstu together
    // with the text number.
    D1_ComboBox_USB_Test_Wybor_Jezyka->addItem(QString());
    D1_ComboBox_USB_Test_Wybor_Jezyka->addItem(QString());
    D1_ComboBox_USB_Test_Wybor_Jezyka->setCurrentIndex(0);
    // Text numbers run from 0 to Liczba_Tekstow_Listy - 1.
    D1_ComboBox_USB_Test_Nr_tekstu = Lista_Bajtow(QStringLiteral("D1_ComboBox_USB_Test_Nr_tekstu"), g,
                                                  USB_Test::Liczba_Tekstow_Listy - 1);
    D1_ComboBox_USB_Test_Tekst = new QLineEdit(g);
    D1_ComboBox_USB_Test_Tekst->setObjectName(QStringLiteral("D1_ComboBox_USB_Test_Tekst"));
    D1_ComboBox_USB_Test_Tekst->setMaxLength(USB_Test::Dlugosc_Tekstu);
    D1_ComboBox_USB_Test_Tekst->setMaximumWidth(80);
    Kremowe_Tlo(D1_ComboBox_USB_Test_Tekst);
    D1_Button_USB_Test_Wyslij_Tekst = new QPushButton(g);
    D1_Button_USB_Test_Wyslij_Tekst->setObjectName(QStringLiteral("D1_Button_USB_Test_Wyslij_Tekst"));
    m_podpisy.dodaj(D1_Button_USB_Test_Wyslij_Tekst, 408);
    connect(D1_Button_USB_Test_Wyslij_Tekst, &QPushButton::clicked, this,
            &TTabSheet_USB_Test::D1_Button_USB_Test_Wyslij_TekstClick);
    l->addWidget(D1_ComboBox_USB_Test_Wybor_Jezyka, 1, 0);
    l->addWidget(D1_ComboBox_USB_Test_Nr_tekstu, 1, 1);
    l->addWidget(D1_ComboBox_USB_Test_Tekst, 1, 2);
    l->addWidget(D1_Button_USB_Test_Wyslij_Tekst, 2, 2);
    return g;
}

QGroupBox *TTabSheet_USB_Test::Zbuduj_Nasluchiwanie()
{
    auto *g = D1_GroupBox_USB_Test_Nasluchiwanie = new QGroupBox(this);
    g->setObjectName(QStringLiteral("D1_GroupBox_USB_Test_Nasluchiwanie"));
    m_podpisy.dodaj(g, 410);
    auto *l = new QGridLayout(g);
    D1_Panel_USB_Test_Nasluchiwanie_USB = new QFrame(g);
    D1_Panel_USB_Test_Nasluchiwanie_USB->setObjectName(QStringLiteral("D1_Panel_USB_Test_Nasluchiwanie_USB"));
    D1_Panel_USB_Test_Nasluchiwanie_USB->setFrameShape(QFrame::Panel);
    D1_Panel_USB_Test_Nasluchiwanie_USB->setFrameShadow(QFrame::Sunken);
    // A plain coloured square. Pokaz_Nasluchiwanie sets its Window colour, which is the colour
    // autofill paints with.
    D1_Panel_USB_Test_Nasluchiwanie_USB->setAutoFillBackground(true);
    D1_Panel_USB_Test_Nasluchiwanie_USB->setFixedSize(24, 24);
    D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB = new QPushButton(g);
    D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB->setObjectName(
        QStringLiteral("D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB"));
    m_podpisy.dodaj(D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB, 411);
    D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB = new QPushButton(g);
    D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB->setObjectName(
        QStringLiteral("D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB"));
    m_podpisy.dodaj(D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB, 412);
    connect(D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB, &QPushButton::clicked, this,
            &TTabSheet_USB_Test::D1_Button_USB_Test_Wlacz_Nasluchiwanie_USBClick);
    connect(D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB, &QPushButton::clicked, this,
            &TTabSheet_USB_Test::D1_Button_USB_Test_Wylacz_Nasluchiwanie_USBClick);
    l->addWidget(D1_Panel_USB_Test_Nasluchiwanie_USB, 0, 0, 2, 1, Qt::AlignCenter);
    l->addWidget(D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB, 0, 1);
    l->addWidget(D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB, 1, 1);
    return g;
}

QWidget *TTabSheet_USB_Test::Zbuduj_RTS()
{
    Panel_RTS = new QWidget(this);
    Panel_RTS->setObjectName(QStringLiteral("Panel_RTS"));
    auto *l = new QHBoxLayout(Panel_RTS);
    l->setContentsMargins(0, 0, 0, 0);
    // Fixed Polish captions in every language, drawn from the line's state.
    Button_wlaczRTS = new QPushButton(Panel_RTS);
    Button_wlaczRTS->setObjectName(QStringLiteral("Button_wlaczRTS"));
    Button_wylaczRTS = new QPushButton(Panel_RTS);
    Button_wylaczRTS->setObjectName(QStringLiteral("Button_wylaczRTS"));
    connect(Button_wlaczRTS, &QPushButton::clicked, this, &TTabSheet_USB_Test::Button_wlaczRTSClick);
    connect(Button_wylaczRTS, &QPushButton::clicked, this, &TTabSheet_USB_Test::Button_wylaczRTSClick);
    l->addWidget(Button_wlaczRTS);
    l->addWidget(Button_wylaczRTS);
    // Texts and enabled states start from the initial RTS state given by Przyciski_RTS_Dla.
    Pokaz_Przyciski_RTS(Przyciski_RTS_Dla(Stan_RTS::Poczatkowy));
    l->addStretch(1);
    return Panel_RTS;
}

void TTabSheet_USB_Test::Ustaw_WJ()
{
    // Applies the registered captions, then gives every send button the default caption. This
    // overwrites renamed captions too; only Odczytaj_Ustawienia_USB_Test_z_INI puts them back.
    m_podpisy.zastosuj();
    for (QPushButton *b : D1_Button_USB_Test_Wyslij)
        b->setText(WJ(385));
    for (int k = 0; k < 2; ++k)
        D1_ComboBox_USB_Test_Wybor_Jezyka->setItemText(k, WJ(406 + k));

    // Controls without a caption of their own are named after their headings.
    for (int r = 1; r <= USB_Test::Liczba_Wierszy; ++r) {
        D1_ComboBox_USB_Test_Rozkaz[size_t(r - 1)]->setAccessibleName(WJ(383) + QLatin1Char(' ') + QString::number(r));
        D1_ComboBox_USB_Test_Adres[size_t(r - 1)]->setAccessibleName(WJ(384) + QLatin1Char(' ') + QString::number(r));
    }
    D1_ComboBox_USB_Test_Adres_dla_8_bajtow->setAccessibleName(WJ(392));
    for (int v = 0; v < 8; ++v)
        D1_ComboBox_USB_Test_Wartosc[size_t(v)]->setAccessibleName(WJ(393 + v));
    D1_ComboBox_USB_Test_Wybor_Jezyka->setAccessibleName(WJ(403));
    D1_ComboBox_USB_Test_Nr_tekstu->setAccessibleName(WJ(404));
    D1_ComboBox_USB_Test_Tekst->setAccessibleName(WJ(405));
    D1_Memo_USB_Test_1->setAccessibleName(WJ(380));
    D1_Button_USB_Test_Zapisz_Log->setAccessibleName(WJ(1172));
    // trimmed drops any spaces around the group caption before it becomes the indicator's name.
    D1_Panel_USB_Test_Nasluchiwanie_USB->setAccessibleName(WJ(410).trimmed());
}

void TTabSheet_USB_Test::Pokaz_Nasluchiwanie(bool wlaczone)
{
    QPalette p = D1_Panel_USB_Test_Nasluchiwanie_USB->palette();
    p.setColor(QPalette::Window, wlaczone ? Nasluch_Wlaczony : Nasluch_Wylaczony);
    D1_Panel_USB_Test_Nasluchiwanie_USB->setPalette(p);
    // Only the button that would change the state is enabled.
    D1_Button_USB_Test_Wlacz_Nasluchiwanie_USB->setEnabled(!wlaczone);
    D1_Button_USB_Test_Wylacz_Nasluchiwanie_USB->setEnabled(wlaczone);
}

void TTabSheet_USB_Test::D1_Button_USB_Test_Wlacz_Nasluchiwanie_USBClick()
{
    // With no monitor the indicator still turns green; only the display changes.
    if (MonitorUSB *m = m_main->Monitor())
        m->setNasluchiwanie_USB(true);
    Pokaz_Nasluchiwanie(true);
}

void TTabSheet_USB_Test::D1_Button_USB_Test_Wylacz_Nasluchiwanie_USBClick()
{
    if (MonitorUSB *m = m_main->Monitor())
        m->setNasluchiwanie_USB(false);
    Pokaz_Nasluchiwanie(false);
}

void TTabSheet_USB_Test::Button_wlaczRTSClick()
{
    m_main->Ustaw_RTS();
}

void TTabSheet_USB_Test::Button_wylaczRTSClick()
{
    m_main->Kasuj_RTS();
}

void TTabSheet_USB_Test::D1_Button_USB_Test_WyczyscClick()
{
    D1_Memo_USB_Test_1->clear();
}

void TTabSheet_USB_Test::Dopisz_Linie(const QStringList &linie)
{
    // Each line becomes one block. Once the log passes Maks_Linii_Pamieci blocks, the oldest are
    // dropped.
    for (const QString &l : linie)
        D1_Memo_USB_Test_1->appendPlainText(l);
}

void TTabSheet_USB_Test::Dopisz_Wpis(const Wpis_USB_Test &wpis)
{
    // The hook supplies the entry time when it is set, and the current time otherwise.
    // Linie_Wpisu_USB_Test turns the entry and that time into log lines.
    Dopisz_Linie(Linie_Wpisu_USB_Test(wpis, g_zegarWpisow ? g_zegarWpisow() : QTime::currentTime()));
}

void TTabSheet_USB_Test::D1_Button_USB_Test_Zapisz_LogClick()
{
    const QString tytul = WJ(1172);
    const QString filtr = WJ(1173);
    // The proposed name carries the current date and time to the second and is placed in the last
    // folder used.
    const QString proponowana = QDir(m_folderLogu).filePath(
        QStringLiteral("vezo-usb-test-%1.txt").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QString sciezka;
    // The hook answers with a path, or with empty text to cancel, in place of the dialog.
    if (g_logAnswerer) {
        sciezka = g_logAnswerer(tytul, filtr, proponowana);
    } else {
        QFileDialog d(m_main->Okno(), tytul, proponowana, filtr);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets .txt added.
        d.setDefaultSuffix(QStringLiteral("txt"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            sciezka = d.selectedFiles().first();
    }
    if (sciezka.isEmpty())
        return;
    QString tekst;
    // Every line ends with a newline, the last one included. An empty log produces an empty file.
    for (const QString &l : Linie_Pamieci())
        tekst += l + QLatin1Char('\n');
    const QByteArray bajty = tekst.toUtf8();
    // Through a temporary file, so that a failure leaves no half-written log.
    QSaveFile f(sciezka);
    // Each step must succeed in turn: a failed open or a short write skips commit, and without
    // commit QSaveFile discards the temporary file when f goes out of scope.
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size() && f.commit();
    if (!ok) {
        m_main->MessageBox(WJ(1174).arg(QDir::toNativeSeparators(sciezka)), QString(), Ikona_Stop);
        return;
    }
    // The folder is remembered only after a successful save.
    m_folderLogu = QFileInfo(sciezka).absolutePath();
}

void TTabSheet_USB_Test::Pokaz_Przyciski_RTS(const Przyciski_RTS &p)
{
    Button_wlaczRTS->setText(p.wlaczRTS);
    Button_wylaczRTS->setText(p.wylaczRTS);
    Button_wlaczRTS->setEnabled(p.wlaczRTSEnabled);
    Button_wylaczRTS->setEnabled(p.wylaczRTSEnabled);
}

QStringList TTabSheet_USB_Test::Linie_Pamieci() const
{
    QStringList linie;
    // An empty document still holds one empty block. Checking first returns no lines at all
    // instead of one empty line.
    if (D1_Memo_USB_Test_1->document()->isEmpty())
        return linie;
    for (QTextBlock b = D1_Memo_USB_Test_1->document()->begin(); b.isValid(); b = b.next())
        linie << b.text();
    return linie;
}

void TTabSheet_USB_Test::Pokaz_Blad(Blad_USB_Test blad)
{
    // A missing frame or data acknowledgement counts as a transmission error and gets the stop
    // icon; every other error gets the warning icon.
    const bool transmisja = blad == Blad_USB_Test::Brak_Potwierdzenia_Ramki || blad == Blad_USB_Test::Brak_Potwierdzenia_Danych;
    m_main->MessageBox(Tekst_Bledu_USB_Test(blad), QString(), transmisja ? Ikona_Stop : Ikona_Uwaga);
}

void TTabSheet_USB_Test::Podlacz(Pracownik_Kabla *kabel)
{
    connect(kabel, &Pracownik_Kabla::wpisUsbTest, this,
            [this](const Wpis_USB_Test &w) { Dopisz_Wpis(w); });
    connect(kabel, &Pracownik_Kabla::bladUsbTest, this, [this, kabel](Blad_USB_Test b) {
        Pokaz_Blad(b);
        // The worker is answered with true once Pokaz_Blad has returned.
        kabel->Odpowiedz(true);
    });
    connect(kabel, &Pracownik_Kabla::koniecUsbTest, this, [this] { Koniec_Wysylki(); });
}

bool TTabSheet_USB_Test::Zacznij_Wysylke()
{
    // Locks the window before checking for a worker. Without a worker the lock is undone at once
    // through Koniec_Wysylki, and the caller sends nothing.
    m_main->D1_Blokada(true, true);
    if (m_main->Pracownik())
        return true;
    Koniec_Wysylki();
    return false;
}

void TTabSheet_USB_Test::Koniec_Wysylki()
{
    // The rows are stored on every single-command click, also when the send could not start.
    if (m_zapiszWiersze)
        Zapisz_Ustawienia_Zglos();
    m_zapiszWiersze = false;
    m_main->D1_Blokada(false, false);
}

void TTabSheet_USB_Test::D1_Button_USB_Test_Wyslij_1Click(int wiersz)
{
    // Rows outside 1 to Liczba_Wierszy are ignored.
    if (wiersz < 1 || wiersz > USB_Test::Liczba_Wierszy)
        return;
    const size_t i = size_t(wiersz - 1);
    const quint8 C = quint8(D1_ComboBox_USB_Test_Rozkaz[i]->currentIndex());
    const quint8 A = quint8(D1_ComboBox_USB_Test_Adres[i]->currentIndex());
    // Set before Zacznij_Wysylke, so that its failure path already sees it.
    m_zapiszWiersze = true;
    if (Zacznij_Wysylke())
        m_main->Pracownik()->Wyslij_Rozkaz(C, A);
}

void TTabSheet_USB_Test::D1_Button_USB_Test_Wyslij_8_bajtowClick()
{
    // Unlike a single command, this send does not ask for the rows to be saved.
    const quint8 A = quint8(D1_ComboBox_USB_Test_Adres_dla_8_bajtow->currentIndex());
    std::array<quint8, 8> wartosci{};
    for (size_t v = 0; v < wartosci.size(); ++v)
        wartosci[v] = quint8(D1_ComboBox_USB_Test_Wartosc[v]->currentIndex());
    if (Zacznij_Wysylke())
        m_main->Pracownik()->Wyslij_Osiem_Bajtow(A, wartosci);
}

void TTabSheet_USB_Test::D1_Button_USB_Test_Wyslij_TekstClick()
{
    const QString tekst = USB_Test::Tekst_Do_Wyslania(D1_ComboBox_USB_Test_Tekst->text());
    qsizetype zly = -1;
    // A non-negative zly is taken as the position of the first character that cannot be encoded.
    const QByteArray bajty = Na_Windows_1250(tekst, &zly);
    if (zly >= 0) {
        // The unit takes one byte a character; a character its code page lacks is not sent.
        const qsizetype dlugosc = tekst.at(zly).isHighSurrogate() ? 2 : 1;
        // The message names the character. One outside the basic plane takes two UTF-16 units, so
        // both units are taken from the high surrogate.
        m_main->MessageBox(WJ(799).arg(tekst.mid(zly, dlugosc)), QString(), Ikona_Uwaga);
        return;
    }
    // The language choice and the text number combine into the slot the text is sent to.
    const int slot = USB_Test::Slot_Tekstu(D1_ComboBox_USB_Test_Wybor_Jezyka->currentIndex(),
                                           D1_ComboBox_USB_Test_Nr_tekstu->currentIndex());
    if (Zacznij_Wysylke())
        m_main->Pracownik()->Wyslij_Tekst(quint8(slot), bajty);
}

void TTabSheet_USB_Test::D1_Button_USB_Test_Wyslij_1ContextPopup(int wiersz, const QPoint &globalPos)
{
    // The row is kept in Nr_Przycisku for Zmien_nazweClick, since the shared menu action carries
    // no row of its own.
    Nr_Przycisku = wiersz;
    PopupMenu_USB_Test->popup(globalPos);
}

void TTabSheet_USB_Test::Zmien_nazweClick()
{
    // A row outside 1 to Liczba_Wierszy does nothing.
    if (Nr_Przycisku < 1 || Nr_Przycisku > USB_Test::Liczba_Wierszy)
        return;
    QPushButton *b = D1_Button_USB_Test_Wyslij[size_t(Nr_Przycisku - 1)];
    Form_Zmiana_Nazwy_Przycisku->D1_Edit_Nazwa_Przycisku->setText(b->text());
    // Cancelling leaves both the caption and the INI file untouched. Accepting stores every row,
    // along with the new caption.
    if (Form_Zmiana_Nazwy_Przycisku->Pokaz_Modalnie(m_main->Okno()) != QDialog::Accepted)
        return;
    b->setText(Form_Zmiana_Nazwy_Przycisku->D1_Edit_Nazwa_Przycisku->text());
    Zapisz_Ustawienia_Zglos();
}

// Collects each row's command, address and caption and writes them to the INI file. The result of
// ini.save() is returned for Zglos_Blad_INI to report.
QString TTabSheet_USB_Test::Zapisz_Ustawienia_USB_Test_do_INI()
{
    USB_Test::Wiersze wiersze;
    // wiersze.size() bounds the loop, so it indexes the widget arrays with the same row numbers.
    for (size_t i = 0; i < wiersze.size(); ++i) {
        wiersze[i].rozkaz = D1_ComboBox_USB_Test_Rozkaz[i]->currentIndex();
        wiersze[i].adres = D1_ComboBox_USB_Test_Adres[i]->currentIndex();
        wiersze[i].podpis = D1_Button_USB_Test_Wyslij[i]->text();
    }
    PlikIni ini(Sciezka_Pliku_INI());
    USB_Test::Zapisz(ini, wiersze);
    return ini.save();
}

void TTabSheet_USB_Test::Zapisz_Ustawienia_Zglos()
{
    m_main->Zglos_Blad_INI(Zapisz_Ustawienia_USB_Test_do_INI());
}

void TTabSheet_USB_Test::Odczytaj_Ustawienia_USB_Test_z_INI()
{
    // Sets every row's command and address indices and its caption from the values read from the
    // INI file.
    const USB_Test::Wiersze wiersze = USB_Test::Odczytaj(PlikIni(Sciezka_Pliku_INI()));
    for (size_t i = 0; i < wiersze.size(); ++i) {
        D1_ComboBox_USB_Test_Rozkaz[i]->setCurrentIndex(wiersze[i].rozkaz);
        D1_ComboBox_USB_Test_Adres[i]->setCurrentIndex(wiersze[i].adres);
        D1_Button_USB_Test_Wyslij[i]->setText(wiersze[i].podpis);
    }
}
