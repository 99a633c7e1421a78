/*
 * Builds the rename dialog once in the constructor and fills its captions in FormShow, which runs
 * again before each showing so the texts are read afresh each time. Confirm and cancel are wired
 * straight to accept and reject. Pokaz_Modalnie refreshes the captions, sizes the dialog, centres
 * it over the given widget and passes it, with the stored runner, to the shared modal helper,
 * whose result it returns.
 */
#include "ui/Unit_Zmiana_nazwy.h"
#include "lang/Teksty_WJ.h"
#include "ui/Okno_Dialogu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
// One runner for every instance of the dialog; it stays empty until setModalRunner is called.
TForm_Zmiana_Nazwy_Przycisku::ModalRunner g_runner;
}

void TForm_Zmiana_Nazwy_Przycisku::setModalRunner(ModalRunner runner)
{
    // Replaces any earlier runner for every later showing.
    g_runner = std::move(runner);
}

TForm_Zmiana_Nazwy_Przycisku::TForm_Zmiana_Nazwy_Przycisku(QWidget *parent)
    : QDialog(parent, Flagi_Dialogu())
{
    setObjectName(QStringLiteral("Form_Zmiana_Nazwy_Przycisku"));
    setWindowTitle(Tytul_Programu);
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont pogrubiona = Label1->font();
    pogrubiona.setBold(true);
    // Two points above the label's default size, so the heading stands out from the prompt.
    pogrubiona.setPointSize(pogrubiona.pointSize() + 2);
    Label1->setFont(pogrubiona);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    D1_Edit_Nazwa_Przycisku = new QLineEdit(this);
    D1_Edit_Nazwa_Przycisku->setObjectName(QStringLiteral("D1_Edit_Nazwa_Przycisku"));
    // Typed or pasted text stops at Maks_Dlugosc_Nazwy, which is 30 characters.
    D1_Edit_Nazwa_Przycisku->setMaxLength(Maks_Dlugosc_Nazwy);
    D1_Edit_Nazwa_Przycisku->setMinimumWidth(220);
    QPalette kremowa = D1_Edit_Nazwa_Przycisku->palette();
    kremowa.setColor(QPalette::Base, QColor(255, 251, 240));
    D1_Edit_Nazwa_Przycisku->setPalette(kremowa);
    // A shortcut marked in Label2's caption moves focus to the edit.
    Label2->setBuddy(D1_Edit_Nazwa_Przycisku);

    D1_Button_Zatwierdz_zmiane_nazwy_przycisku = new QPushButton(this);
    D1_Button_Zatwierdz_zmiane_nazwy_przycisku->setObjectName(
        QStringLiteral("D1_Button_Zatwierdz_zmiane_nazwy_przycisku"));
    // Without this, the confirm button would become the default whenever it has focus, and Enter
    // would then accept.
    D1_Button_Zatwierdz_zmiane_nazwy_przycisku->setAutoDefault(false);
    D1_Button_Anuluj_zmiane_nazwy_przycisku = new QPushButton(this);
    D1_Button_Anuluj_zmiane_nazwy_przycisku->setObjectName(QStringLiteral("D1_Button_Anuluj_zmiane_nazwy_przycisku"));
    D1_Button_Anuluj_zmiane_nazwy_przycisku->setDefault(true);
    connect(D1_Button_Zatwierdz_zmiane_nazwy_przycisku, &QPushButton::clicked, this, &QDialog::accept);
    connect(D1_Button_Anuluj_zmiane_nazwy_przycisku, &QPushButton::clicked, this, &QDialog::reject);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    v->addWidget(Label1);
    v->addWidget(Label2);
    v->addWidget(D1_Edit_Nazwa_Przycisku);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(D1_Button_Zatwierdz_zmiane_nazwy_przycisku);
    przyciski->addWidget(D1_Button_Anuluj_zmiane_nazwy_przycisku);
    v->addLayout(przyciski);
    // Captions are set here so the dialog has its texts before it is first sized.
    FormShow();
}

void TForm_Zmiana_Nazwy_Przycisku::FormShow()
{
    Label1->setText(WJ(491));
    Label2->setText(WJ(492));
    D1_Edit_Nazwa_Przycisku->setAccessibleName(WJ(492));
    D1_Button_Zatwierdz_zmiane_nazwy_przycisku->setText(WJ(493));
    D1_Button_Anuluj_zmiane_nazwy_przycisku->setText(WJ(494));
}

void TForm_Zmiana_Nazwy_Przycisku::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows the program itself asks for refresh the captions; window-system shows, such as a
    // restore, leave them as they are.
    if (!event->spontaneous())
        FormShow();
}

int TForm_Zmiana_Nazwy_Przycisku::Pokaz_Modalnie(QWidget *nad)
{
    // The captions come before Ustal_Rozmiar, so the size is worked out from the texts that will
    // be shown.
    FormShow();
    Ustal_Rozmiar(*this);
    Wysrodkuj_Nad(*this, nad);
    return ::Pokaz_Modalnie(*this, g_runner);
}
