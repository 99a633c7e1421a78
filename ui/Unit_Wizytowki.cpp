/*
 * Builds the business-card dialog: a column of settings and buttons, a print preview of an A4
 * page, and zoom buttons beside it. `FormShow` loads `m_dane` from the main window's tab, fills
 * the fields and texts, then prepares the code table and the cards in that order. Each prepare
 * step stores its result in `m_arkusz` and calls `Pokaz_Arkusz`, whose preview refresh draws
 * `m_arkusz` through `Rysuj_Podglad`. Printing and the PDF export read the same `m_arkusz`, so
 * they output whatever the preview shows. Two file-level hooks, set through static setters and
 * shared by every dialog, replace the modal loop and the PDF save dialog when they are set.
 */
#include "ui/Unit_Wizytowki.h"
#include "lang/Teksty_WJ.h"
#include "model/Plik_Ustawien.h"
#include "model/SettingsTab.h"
#include "ui/MainWindowAccess.h"
#include "ui/Drukowanie_Tekstu.h"
#include "ui/Dopasowanie_Ekranu.h"
#include "ui/Okno_Dialogu.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDate>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Empty until a setter is called; `g_runner` is handed to `::Pokaz_Modalnie`, and a non-empty
// `g_pdfAnswerer` replaces the file dialog in `Zapisz_PDFClick`.
TForm_Wizytowki::ModalRunner g_runner;
TForm_Wizytowki::PdfDialogAnswerer g_pdfAnswerer;

// Zoom steps in percentage points, and the smallest zoom they may reach.
constexpr double Krok_Powiekszenia = 0.10;
constexpr double Najmniejsze_Powiekszenie = 0.10;
// Wide enough for any shift the image can hold, negated: "-65535".
constexpr int Dlugosc_Przesuniecia = 6;
// The base colour shared by the first-address combo, the shift field and the address field.
const QColor Kremowy(255, 251, 240);

// A control of the dialog under its name.
template<class T> T *nowy(const char *name, QWidget *parent)
{
    // The parent takes ownership through the Qt object tree, so the returned pointer is never
    // deleted here.
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Labels wrap, because their texts come from the language tables and vary in length; a bold label
// gets a modified copy of its own font.
QLabel *etykieta(const char *name, QWidget *parent, bool pogrubiona = false)
{
    auto *l = nowy<QLabel>(name, parent);
    l->setWordWrap(true);
    if (pogrubiona) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// `QPalette::Base` is the background role of editable fields, so only the entry area turns cream.
void kremowe_tlo(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Kremowy);
    w->setPalette(pal);
}
} // namespace

// Each setter replaces the global hook, so it affects every dialog created afterwards.
void TForm_Wizytowki::setModalRunner(ModalRunner runner) { g_runner = std::move(runner); }
void TForm_Wizytowki::setPdfDialogAnswerer(PdfDialogAnswerer answerer) { g_pdfAnswerer = std::move(answerer); }

TForm_Wizytowki::TForm_Wizytowki(MainWindowAccess *main) : QDialog(main->Okno()), m_main(main)
{
    setObjectName(QStringLiteral("Form_Wizytowki"));
    setWindowTitle(Tytul_Programu);
    setModal(true);
    // The proposed PDF folder starts at the user's Documents folder and later follows the last
    // successful save.
    m_folderPdf = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    auto *h = new QHBoxLayout(this);
    GroupBox3 = nowy<QGroupBox>("GroupBox3", this);
    GroupBox3->setFixedWidth(280);
    auto *g = new QVBoxLayout(GroupBox3);
    // Records (widget, text number) pairs only; `Ustaw_Teksty` applies them, so no widget has a
    // text until it runs.
    const auto podpis = [&](QObject *o, int i) { m_podpisy.emplace_back(o, i); };

    QLabel *l231 = etykieta("Label231", GroupBox3, true);
    QLabel *l6 = etykieta("Label6", GroupBox3);
    QLabel *l7 = etykieta("Label7", GroupBox3);
    QLabel *l234 = etykieta("Label234", GroupBox3);
    D1_ComboBox_Nr_lokalu_Od = nowy<QComboBox>("D1_ComboBox_Nr_lokalu_Od", GroupBox3);
    // Items hold the values 1..`Najwyzszy_Pierwszy_Adres`, so index i shows i+1;
    // `D1_Button_Przygotuj_wizytowkiClick` reads the value back from `currentText`.
    for (int i = 1; i <= Najwyzszy_Pierwszy_Adres; ++i)
        D1_ComboBox_Nr_lokalu_Od->addItem(QString::number(i));
    D1_ComboBox_Nr_lokalu_Od->setMaxVisibleItems(20);
    QLabel *l5 = etykieta("Label5", GroupBox3);
    Edit_Przesuniecie_nr_lokalu = nowy<QLineEdit>("Edit_Przesuniecie_nr_lokalu", GroupBox3);
    Edit_Przesuniecie_nr_lokalu->setMaxLength(Dlugosc_Przesuniecia);
    // The shift is shown but not editable; `FormShow` fills it from `m_dane.S`, and both prepare
    // paths parse it with `toInt`.
    Edit_Przesuniecie_nr_lokalu->setEnabled(false);
    QLabel *l8 = etykieta("Label8", GroupBox3);
    D1_Edit_Adres = nowy<QLineEdit>("D1_Edit_Adres", GroupBox3);
    D1_Edit_Adres->setMaxLength(Najdluzszy_Adres);
    D1_Button_Przygotuj_wizytowki = nowy<QPushButton>("D1_Button_Przygotuj_wizytowki", GroupBox3);
    CheckBox_Mieszkancy = nowy<QCheckBox>("CheckBox_Mieszkancy", GroupBox3);
    Button_Wszystkie_Wizytowki = nowy<QPushButton>("Button_Wszystkie_Wizytowki", GroupBox3);
    Button_Zmienione_Od_Pliku = nowy<QPushButton>("Button_Zmienione_Od_Pliku", GroupBox3);
    QLabel *l1 = etykieta("Label1", GroupBox3, true);
    QLabel *l2 = etykieta("Label2", GroupBox3);
    QLabel *l3 = etykieta("Label3", GroupBox3);
    QLabel *l4 = etykieta("Label4", GroupBox3);
    D1_Button_Przygotuj_tabele_kodow = nowy<QPushButton>("D1_Button_Przygotuj_tabele_kodow", GroupBox3);
    Button2 = nowy<QPushButton>("Button2", GroupBox3);
    Button_Zapisz_PDF = nowy<QPushButton>("Button_Zapisz_PDF", GroupBox3);
    D1_Button_Zamknij_przygotowanie_wizytowek = nowy<QPushButton>("D1_Button_Zamknij_przygotowanie_wizytowek", GroupBox3);
    D1_Button_Zamknij_przygotowanie_wizytowek->setDefault(true);
    D1_Button_Zamknij_przygotowanie_wizytowek->setAutoDefault(true);
    for (QWidget *w : {static_cast<QWidget *>(D1_ComboBox_Nr_lokalu_Od), static_cast<QWidget *>(Edit_Przesuniecie_nr_lokalu),
                       static_cast<QWidget *>(D1_Edit_Adres)})
        kremowe_tlo(w);
    // Enter in the fields closes the dialog through the default button, not a prepare
    // button that happens to have the focus last.
    for (QPushButton *b : {D1_Button_Przygotuj_wizytowki, D1_Button_Przygotuj_tabele_kodow, Button2, Button_Zapisz_PDF,
                           Button_Wszystkie_Wizytowki, Button_Zmienione_Od_Pliku})
        b->setAutoDefault(false);

    g->addWidget(l231);
    g->addWidget(l6);
    g->addWidget(l7);
    g->addSpacing(6);
    g->addWidget(l234);
    g->addWidget(D1_ComboBox_Nr_lokalu_Od);
    g->addWidget(l5);
    g->addWidget(Edit_Przesuniecie_nr_lokalu);
    g->addWidget(l8);
    g->addWidget(D1_Edit_Adres);
    g->addWidget(CheckBox_Mieszkancy);
    g->addWidget(D1_Button_Przygotuj_wizytowki);
    auto *seria = new QHBoxLayout;
    seria->addWidget(Button_Wszystkie_Wizytowki);
    seria->addWidget(Button_Zmienione_Od_Pliku);
    g->addLayout(seria);
    g->addSpacing(16);
    g->addWidget(l1);
    g->addWidget(l2);
    g->addWidget(l3);
    g->addWidget(l4);
    g->addWidget(D1_Button_Przygotuj_tabele_kodow);
    g->addStretch(1);
    auto *druk = new QHBoxLayout;
    druk->addWidget(Button2);
    druk->addWidget(Button_Zapisz_PDF);
    g->addLayout(druk);
    g->addWidget(D1_Button_Zamknij_przygotowanie_wizytowek);

    podpis(GroupBox3, 500);
    podpis(l231, 501);
    podpis(l6, 502);
    podpis(l7, 503);
    podpis(l234, 504);
    podpis(l5, 505);
    podpis(l8, 506);
    podpis(D1_Button_Przygotuj_wizytowki, 507);
    podpis(CheckBox_Mieszkancy, 1152);
    podpis(Button_Wszystkie_Wizytowki, 1150);
    podpis(Button_Zmienione_Od_Pliku, 1151);
    podpis(l1, 508);
    podpis(l2, 509);
    podpis(l3, 510);
    podpis(l4, 511);
    podpis(D1_Button_Przygotuj_tabele_kodow, 512);
    podpis(Button2, 513);
    podpis(Button_Zapisz_PDF, 778);
    podpis(D1_Button_Zamknij_przygotowanie_wizytowek, 514);

    // The preview page is A4 portrait with zero margins and `setFullPage`, so drawing coordinates
    // span the whole sheet.
    m_drukarkaPodgladu = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    m_drukarkaPodgladu->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    m_drukarkaPodgladu->setFullPage(true);
    QRPreview1 = new QPrintPreviewWidget(m_drukarkaPodgladu.get(), this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->setFixedSize(560, 680);
    // Hidden until the first `Pokaz_Arkusz`, which also fits the page width on that first show.
    QRPreview1->setVisible(false);
    connect(QRPreview1, &QPrintPreviewWidget::paintRequested, this, &TForm_Wizytowki::Rysuj_Podglad);

    auto *zoom = new QVBoxLayout;
    // Tool buttons show only a symbol; their registered text becomes a tooltip and an accessible
    // name in `Ustaw_Teksty`.
    const auto przycisk = [&](QToolButton *&b, const char *name, const char *znak, int tekst, void (TForm_Wizytowki::*click)()) {
        b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(znak));
        b->setFixedSize(28, 28);
        podpis(b, tekst);
        connect(b, &QToolButton::clicked, this, click);
        zoom->addWidget(b);
    };
    przycisk(D1_SpeedButton_Fit_To_Window, "D1_SpeedButton_Fit_To_Window", "\u2194", 782,
             &TForm_Wizytowki::D1_SpeedButton_Fit_To_WindowClick);
    przycisk(D1_SpeedButton_Powieksz_podglad, "D1_SpeedButton_Powieksz_podglad", "+", 783,
             &TForm_Wizytowki::D1_SpeedButton_Powieksz_podgladClick);
    przycisk(D1_SpeedButton_Pomniejsz_podglad, "D1_SpeedButton_Pomniejsz_podglad", "\u2212", 784,
             &TForm_Wizytowki::D1_SpeedButton_Pomniejsz_podgladClick);
    zoom->addStretch(1);

    h->addWidget(GroupBox3);
    h->addWidget(QRPreview1);
    h->addLayout(zoom);
    // Fixed size, the preview's place kept while it is hidden.
    m_rozmiarPelny = QSize(280 + 560 + 28 + 4 * h->spacing() + h->contentsMargins().left() + h->contentsMargins().right(),
                           680 + h->contentsMargins().top() + h->contentsMargins().bottom());
    setFixedSize(m_rozmiarPelny);
    QSizePolicy sp = QRPreview1->sizePolicy();
    // Keeps the preview's space in the fixed-size dialog while it is hidden, so the layout does
    // not shift when it appears.
    sp.setRetainSizeWhenHidden(true);
    QRPreview1->setSizePolicy(sp);

    connect(D1_Button_Przygotuj_wizytowki, &QPushButton::clicked, this, &TForm_Wizytowki::D1_Button_Przygotuj_wizytowkiClick);
    connect(Button_Wszystkie_Wizytowki, &QPushButton::clicked, this, &TForm_Wizytowki::Button_Wszystkie_WizytowkiClick);
    connect(Button_Zmienione_Od_Pliku, &QPushButton::clicked, this, &TForm_Wizytowki::Button_Zmienione_Od_PlikuClick);
    // Rebuilds only while cards are shown: a series is rebuilt from its stored addresses,
    // otherwise the single sheet is prepared again.
    connect(CheckBox_Mieszkancy, &QCheckBox::toggled, this, [this] {
        if (m_arkusz.tryb != Arkusz_Wizytowki)
            return;
        if (m_seria)
            Pokaz_Wizytowki_Adresow(m_adresySerii);
        else
            D1_Button_Przygotuj_wizytowkiClick();
    });
    connect(D1_Button_Przygotuj_tabele_kodow, &QPushButton::clicked, this, &TForm_Wizytowki::D1_Button_Przygotuj_tabele_kodowClick);
    connect(Button2, &QPushButton::clicked, this, &TForm_Wizytowki::Button2Click);
    connect(Button_Zapisz_PDF, &QPushButton::clicked, this, &TForm_Wizytowki::Zapisz_PDFClick);
    connect(D1_Button_Zamknij_przygotowanie_wizytowek, &QPushButton::clicked, this, &QDialog::accept);
    // `activated` fires only on a user's choice, so setting the index in code does not start a
    // preparation.
    connect(D1_ComboBox_Nr_lokalu_Od, &QComboBox::activated, this, [this] {
        if (m_arkusz.tryb == Arkusz_Wizytowki)
            D1_Button_Przygotuj_wizytowkiClick();
    });
    // Address edits rebuild whichever sheet is showing: the code table, the stored series, or the
    // single card sheet.
    connect(D1_Edit_Adres, &QLineEdit::textChanged, this, [this] {
        if (m_arkusz.tryb == Arkusz_Tabela_Kodow)
            D1_Button_Przygotuj_tabele_kodowClick();
        else if (m_seria)
            Pokaz_Wizytowki_Adresow(m_adresySerii);
        else
            D1_Button_Przygotuj_wizytowkiClick();
    });
}

TForm_Wizytowki::~TForm_Wizytowki() = default;

void TForm_Wizytowki::Ustaw_Teksty()
{
    // Order matters: `QCheckBox` and `QToolButton` are both `QAbstractButton`, so the check box is
    // tested first and tool buttons are singled out inside the button branch.
    for (const auto &[o, i] : m_podpisy) {
        if (auto *c = qobject_cast<QCheckBox *>(o))
            c->setText(WJ(i));
        else if (auto *l = qobject_cast<QLabel *>(o))
            l->setText(WJ(i));
        else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
            if (qobject_cast<QToolButton *>(o)) {
                b->setToolTip(WJ(i));
                b->setAccessibleName(WJ(i));
            } else {
                b->setText(WJ(i));
            }
        } else if (auto *gb = qobject_cast<QGroupBox *>(o))
            gb->setTitle(WJ(i));
    }
    // The fields take the texts of the labels above them as accessible names.
    D1_ComboBox_Nr_lokalu_Od->setAccessibleName(WJ(504));
    Edit_Przesuniecie_nr_lokalu->setAccessibleName(WJ(505));
    D1_Edit_Adres->setAccessibleName(WJ(506));
    QRPreview1->setAccessibleName(WJ(500).trimmed());
}

void TForm_Wizytowki::FormShow()
{
    // Data is taken fresh from the tab's current values and today's date each time the dialog is
    // shown.
    m_dane = Dane_Wizytowek_z_Zakladki(m_main->Zakladka().Wartosci(), QDate::currentDate());
    {
        // Keeps the combo silent while the stored first address is selected.
        const QSignalBlocker b(D1_ComboBox_Nr_lokalu_Od);
        D1_ComboBox_Nr_lokalu_Od->setCurrentIndex(Pozycja_Pierwszego_Adresu(m_dane.F));
    }
    Edit_Przesuniecie_nr_lokalu->setText(QString::number(m_dane.S));
    Ustaw_Teksty();
    // The code table is prepared first and the cards last, so both `m_tabela` and `m_wizytowki`
    // are filled and the cards are the sheet shown.
    D1_Button_Przygotuj_tabele_kodowClick();
    D1_Button_Przygotuj_wizytowkiClick();
}

void TForm_Wizytowki::Dopasuj_Do_Ekranu()
{
    // On a short screen the preview gives up height; the "fit" zoom still shows a page.
    const int brak = qMax(0, m_rozmiarPelny.height() - Dopasowanie_Ekranu::Miejsce_Okna(*this).height());
    const int podglad = qMax(GroupBox3->minimumSizeHint().height(), 680 - brak);
    QRPreview1->setFixedHeight(podglad);
    const QSize rozmiar(m_rozmiarPelny.width(), m_rozmiarPelny.height() - (680 - podglad));
    if (size() != rozmiar)
        setFixedSize(rozmiar);
}

void TForm_Wizytowki::Pokaz_Modalnie()
{
    // Data and texts are set before fitting, because the wrapped label texts change the column's
    // `minimumSizeHint` that `Dopasuj_Do_Ekranu` relies on.
    FormShow();
    Dopasuj_Do_Ekranu();
    Wysrodkuj_Nad(*this, m_main->Okno());
    ::Pokaz_Modalnie(*this, g_runner);
}

void TForm_Wizytowki::D1_Button_Przygotuj_wizytowkiClick()
{
    const int pierwszy = D1_ComboBox_Nr_lokalu_Od->currentText().toInt();
    m_wizytowki = Przygotuj_Wizytowki(m_dane, pierwszy, Edit_Przesuniecie_nr_lokalu->text().toInt(), D1_Edit_Adres->text(),
                                      CheckBox_Mieszkancy->isChecked());
    // Clearing `strony` and `m_seria` marks single-sheet mode, so later checkbox or address
    // changes rebuild this sheet rather than a series.
    m_arkusz.wizytowki = m_wizytowki;
    m_arkusz.strony.clear();
    m_seria = false;
    Pokaz_Arkusz(Arkusz_Wizytowki);
}

void TForm_Wizytowki::Pokaz_Wizytowki_Adresow(const QList<int> &adresy)
{
    m_arkusz.strony = Przygotuj_Wizytowki_Adresow(m_dane, adresy, Edit_Przesuniecie_nr_lokalu->text().toInt(),
                                                  D1_Edit_Adres->text(), CheckBox_Mieszkancy->isChecked());
    // `value(0)` yields a default-constructed sheet when the address list produced no pages.
    m_wizytowki = m_arkusz.strony.value(0);
    m_arkusz.wizytowki = m_wizytowki;
    m_seria = true;
    // Stored so checkbox and address edits can rebuild the same series.
    m_adresySerii = adresy;
    Pokaz_Arkusz(Arkusz_Wizytowki);
}

void TForm_Wizytowki::Button_Wszystkie_WizytowkiClick()
{
    Pokaz_Wizytowki_Adresow(Obslugiwane_Adresy(m_dane));
}

void TForm_Wizytowki::Button_Zmienione_Od_PlikuClick()
{
    // An empty path means the user cancelled the choice.
    const QString plik = m_main->Wybierz_Plik_Ustawien();
    if (plik.isEmpty())
        return;
    const Plik_Ustawien::Wynik_Odczytu w = Plik_Ustawien::Odczytaj(plik);
    if (w.stan == Plik_Ustawien::Wynik_Odczytu::Blad) {
        m_main->MessageBox(w.komunikat, QString(), Przyciski_OK | Ikona_Stop);
        return;
    }
    // A rejected file shows its language text, filling `%1` with the native path only when the
    // text contains it.
    if (w.stan == Plik_Ustawien::Wynik_Odczytu::Odrzucony) {
        const QString t = WJ(w.nr_tekstu);
        m_main->MessageBox(t.contains(QLatin1String("%1")) ? t.arg(QDir::toNativeSeparators(plik)) : t, QString(),
                           Przyciski_OK | Ikona_Uwaga);
        return;
    }
    // The older file is loaded into a fresh `Ustawienia`; its card codes are compared with the
    // current data to find the changed addresses.
    Ustawienia stary;
    stary.Pokaz_Obraz(w.dane);
    const QList<int> adresy = Zmienione_Adresy(m_dane, Dane_Wizytowek_z_Zakladki(stary).Kody_Wizytowek);
    if (adresy.isEmpty()) {
        m_main->MessageBox(WJ(1155).arg(QDir::toNativeSeparators(plik)), QString(), Przyciski_OK | Ikona_Informacja);
        return;
    }
    Pokaz_Wizytowki_Adresow(adresy);
}

void TForm_Wizytowki::D1_Button_Przygotuj_tabele_kodowClick()
{
    m_tabela = Przygotuj_Tabele_Kodow(m_dane, D1_Edit_Adres->text());
    m_arkusz.tabela = m_tabela;
    Pokaz_Arkusz(Arkusz_Tabela_Kodow);
}

void TForm_Wizytowki::Pokaz_Arkusz(Tryb_Arkusza tryb)
{
    // `inny` is true on a mode switch or on the first show; only then is the zoom reset to fit
    // width, so a rebuild in the same mode keeps the user's zoom.
    const bool inny = m_arkusz.tryb != tryb || !QRPreview1->isVisible();
    m_arkusz.tryb = tryb;
    // The refresh emits `paintRequested`, which draws from `m_arkusz`, so callers must fill
    // `m_arkusz` before calling.
    QRPreview1->updatePreview();
    if (inny) {
        QRPreview1->fitToWidth();
        Pasek_Przewijania(false);
    }
    QRPreview1->setVisible(true);
}

void TForm_Wizytowki::Pasek_Przewijania(bool widoczny)
{
    const Qt::ScrollBarPolicy polityka = widoczny ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    // Applies the policy to every scroll area inside the preview widget: fitting hides the bars,
    // while manual zoom shows them as needed.
    for (QAbstractScrollArea *a : QRPreview1->findChildren<QAbstractScrollArea *>()) {
        a->setHorizontalScrollBarPolicy(polityka);
        a->setVerticalScrollBarPolicy(polityka);
    }
}

void TForm_Wizytowki::Rysuj_Podglad(QPrinter *printer)
{
    QPainter p(printer);
    for (int s = 0; s < Liczba_Stron(m_arkusz); ++s) {
        if (s > 0)
            printer->newPage();
        // Save and restore keep one page's millimetre transform from adding up on the next page.
        p.save();
        Ustaw_Milimetry(p, QRectF(0, 0, printer->width(), printer->height()));
        Rysuj_Strone(p, m_arkusz, s);
        p.restore();
    }
}

void TForm_Wizytowki::D1_SpeedButton_Fit_To_WindowClick()
{
    QRPreview1->fitToWidth();
    Pasek_Przewijania(false);
}

void TForm_Wizytowki::Zmien_Powiekszenie(double o)
{
    // The zoom factor is clamped at `Najmniejsze_Powiekszenie`; any manual zoom turns the scroll
    // bars back on.
    QRPreview1->setZoomFactor(qMax(Najmniejsze_Powiekszenie, QRPreview1->zoomFactor() + o));
    Pasek_Przewijania(true);
}

void TForm_Wizytowki::D1_SpeedButton_Powieksz_podgladClick() { Zmien_Powiekszenie(Krok_Powiekszenia); }
void TForm_Wizytowki::D1_SpeedButton_Pomniejsz_podgladClick() { Zmien_Powiekszenie(-Krok_Powiekszenia); }

void TForm_Wizytowki::Button2Click()
{
    QPrinter printer(QPrinter::HighResolution);
    const int strony = Liczba_Stron(m_arkusz);
    // The dialog's page range starts as the whole sheet, 1..`strony`.
    printer.setFromTo(1, strony);
    const bool drukuj = Pokaz_Dialog_Drukowania(this, printer);
    if (!drukuj)
        return;
    // Every page of a run goes out as one job.
    QPainter p;
    // `ok` stops the loop at the first failure of `begin` or `newPage`; `end` runs only on an
    // active painter, and a printer in the Error state also counts as failure, which shows text
    // 781.
    bool ok = p.begin(&printer);
    for (int s = 0; ok && s < strony; ++s) {
        if (s > 0)
            ok = printer.newPage();
        if (ok)
            Drukuj_Arkusz(p, printer.width(), printer.height(), m_arkusz, s);
    }
    if (p.isActive())
        ok = p.end() && ok && printer.printerState() != QPrinter::Error;
    if (!ok)
        m_main->MessageBox(WJ(781), QString(), Przyciski_OK | Ikona_Stop);
}

void TForm_Wizytowki::Zapisz_PDFClick()
{
    // The proposed name is text 516 plus the table number for the code table, or trimmed text 500
    // for cards, placed in the last folder used.
    const QString nazwa = m_arkusz.tryb == Arkusz_Tabela_Kodow ? WJ(516) + m_tabela.Numer : WJ(500).trimmed();
    const QString proponowana = QDir(m_folderPdf).filePath(nazwa + QStringLiteral(".pdf"));
    QString sciezka;
    if (g_pdfAnswerer) {
        sciezka = g_pdfAnswerer(WJ(778), WJ(779), proponowana);
    } else {
        QFileDialog d(this, WJ(778), proponowana, WJ(779));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        // Adds `.pdf` when the typed name has no suffix.
        d.setDefaultSuffix(QStringLiteral("pdf"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            sciezka = d.selectedFiles().first();
    }
    if (sciezka.isEmpty())
        return;
    // `Zapisz_PDF` returns an empty text on success and an error message otherwise.
    const QString blad = Zapisz_PDF(sciezka, m_arkusz);
    if (!blad.isEmpty()) {
        m_main->MessageBox(blad, QString(), Przyciski_OK | Ikona_Stop);
        return;
    }
    // The folder is remembered only after a successful save.
    m_folderPdf = QFileInfo(sciezka).absolutePath();
}
