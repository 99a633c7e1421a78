/*
 * Asks the installer whether to write to the unit, with a preview of the write. The constructor
 * builds the whole dialog top to bottom: an optional bold red warning with a confirming checkbox
 * when the unit belongs to another building, then the question (or the nothing-will-change text),
 * the list of changes, the bytes text, and Yes/No. Zapytaj centres it over the main window and
 * runs it through Pokaz_Modalnie with the runner from setModalRunner. It returns true only for
 * QDialog::Accepted.
 */
#include "ui/Unit_Podglad_Zapisu.h"
#include "lang/Teksty_WJ.h"
#include "ui/Okno_Dialogu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Shared by every instance of the dialog and empty until setModalRunner stores one.
TForm_Podglad_Zapisu::ModalRunner g_runner;

// The texts wrap at this width, and the list shows this many lines before it scrolls:
// the dialog stays well inside a 1366 x 768 screen however long the list is.
constexpr int Szerokosc_Znakow = 80;
constexpr int Widoczne_Wiersze = 14;

// Plain text format, so markup in a translated text is shown literally; the text doubles as the
// accessible name.
QLabel *etykieta(QWidget *rodzic, const char *nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst, rodzic);
    l->setObjectName(QLatin1String(nazwa));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setAccessibleName(tekst);
    return l;
}
} // namespace

void TForm_Podglad_Zapisu::setModalRunner(ModalRunner runner)
{
    g_runner = std::move(runner);
}

TForm_Podglad_Zapisu::TForm_Podglad_Zapisu(QWidget *glowne, const QString &pytanie, const Podglad_Zapisu &p)
    : QDialog(glowne, Flagi_Dialogu()), m_glowne(glowne)
{
    setObjectName(QStringLiteral("Form_Podglad_Zapisu"));
    setWindowTitle(Tytul_Programu);
    setModal(true);
    // Pixel width all wrapped texts and the list share; with an average character width of 7 px it
    // is 560 px.
    const int szerokosc = QFontMetrics(font()).averageCharWidth() * Szerokosc_Znakow;

    auto *uklad = new QVBoxLayout(this);
    // The dialog takes its layout's size hint and cannot be resized by the user.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    const bool obca = p.Obca_Centrala();
    if (obca) {
        Label_Ostrzezenie = etykieta(this, "Label_Ostrzezenie", Ostrzezenie_Obcej_Centrali(p));
        QFont f = Label_Ostrzezenie->font();
        f.setBold(true);
        Label_Ostrzezenie->setFont(f);
        Label_Ostrzezenie->setStyleSheet(QStringLiteral("color: #B00000;"));
        Label_Ostrzezenie->setFixedWidth(szerokosc);
        uklad->addWidget(Label_Ostrzezenie);
        CheckBox_Wlasciwa_Centrala = new QCheckBox(WJ(1075), this);
        CheckBox_Wlasciwa_Centrala->setObjectName(QStringLiteral("CheckBox_Wlasciwa_Centrala"));
        CheckBox_Wlasciwa_Centrala->setAccessibleName(WJ(1075));
        uklad->addWidget(CheckBox_Wlasciwa_Centrala, 0, Qt::AlignLeft);
        uklad->addSpacing(QFontMetrics(font()).height());
    }

    const bool nic = p.Nic_Sie_Nie_Zmieni();
    Label_Pytanie = etykieta(this, "Label_Pytanie", nic ? Tekst_Nic_Sie_Nie_Zmieni() : pytanie);
    Label_Pytanie->setFixedWidth(szerokosc);
    uklad->addWidget(Label_Pytanie);

    if (!nic) {
        // Text 1076 when the change list is empty, 1070 as the list's heading otherwise.
        Label_Zmiany = etykieta(this, "Label_Zmiany", WJ(p.Zmiany.isEmpty() ? 1076 : 1070));
        uklad->addWidget(Label_Zmiany);
    }
    if (!p.Zmiany.isEmpty()) {
        ListBox_Zmiany = new QListWidget(this);
        ListBox_Zmiany->setObjectName(QStringLiteral("ListBox_Zmiany"));
        ListBox_Zmiany->addItems(p.Zmiany);
        ListBox_Zmiany->setAccessibleName(WJ(1070));
        ListBox_Zmiany->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        ListBox_Zmiany->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The list shows between 3 and 14 rows: with 18 px rows and a 1 px frame, 20 changes give
        // 14 * 18 + 2 + 4 = 258 px, and 2 changes give 3 * 18 + 2 + 4 = 60 px.
        const int wiersz = ListBox_Zmiany->sizeHintForRow(0);
        const int widoczne = std::min<int>(Widoczne_Wiersze, p.Zmiany.size());
        ListBox_Zmiany->setFixedSize(szerokosc, wiersz * std::max(widoczne, 3) + 2 * ListBox_Zmiany->frameWidth() + 4);
        Label_Zmiany->setBuddy(ListBox_Zmiany);
        uklad->addWidget(ListBox_Zmiany);
    }

    Label_Bajty = etykieta(this, "Label_Bajty", Tekst_Bajtow_Bez_Ustawienia(p.Bajty_Bez_Ustawienia));
    Label_Bajty->setFixedWidth(szerokosc);
    uklad->addWidget(Label_Bajty);

    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    przyciski->setObjectName(QStringLiteral("przyciski"));
    // The box's own buttons are wired straight to accept and reject, so Zapytaj sees Accepted only
    // after Yes.
    Button_Tak = przyciski->button(QDialogButtonBox::Yes);
    Button_Tak->setObjectName(QStringLiteral("Button_Tak"));
    Button_Nie = przyciski->button(QDialogButtonBox::No);
    Button_Nie->setObjectName(QStringLiteral("Button_Nie"));
    connect(Button_Tak, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_Nie, &QPushButton::clicked, this, &QDialog::reject);
    uklad->addWidget(przyciski);

    if (obca) {
        // Another building's unit: Yes only once the installer says it is the right one,
        // and Enter answers No until then.
        Button_Tak->setEnabled(false);
        Button_Tak->setAutoDefault(false);
        Button_Nie->setDefault(true);
        // Ticking moves both Yes and the Enter default to Yes; unticking returns them to No.
        connect(CheckBox_Wlasciwa_Centrala, &QCheckBox::toggled, this, [this](bool tak) {
            Button_Tak->setEnabled(tak);
            Button_Tak->setDefault(tak);
            Button_Nie->setDefault(!tak);
        });
        CheckBox_Wlasciwa_Centrala->setFocus();
    } else {
        Button_Tak->setDefault(true);
        Button_Tak->setFocus();
    }
    Ustal_Rozmiar(*this);
}

bool TForm_Podglad_Zapisu::Zapytaj()
{
    Wysrodkuj_Nad(*this, m_glowne);
    // A copy, so a runner that replaces the shared one while it runs keeps its own function alive.
    const auto runner = g_runner;
    return Pokaz_Modalnie<TForm_Podglad_Zapisu>(*this, runner) == QDialog::Accepted;
}
