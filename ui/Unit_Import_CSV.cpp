/*
 * Builds the modal preview of a CSV import from a Podglad_Importu. The preview holds a title, the
 * file path, a count summary, one list of changes, one list of refused rows, and Apply and Cancel
 * buttons. The dialog only displays the preview and changes nothing itself. Pokaz centres it over
 * its parent, runs it through Pokaz_Modalnie with the runner set by setModalRunner, and reports
 * whether it ended accepted.
 */
#include "ui/Unit_Import_CSV.h"
#include "lang/Teksty_WJ.h"
#include "ui/Okno_Dialogu.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One runner is shared by every preview dialog. It is set through setModalRunner and read by each
// Pokaz.
TForm_Import_CSV::ModalRunner g_runner;
constexpr int Szerokosc_List = 560, Wysokosc_Zmian = 260, Wysokosc_Odrzuconych = 140;

// The captions above the lists use the label's own font, made bold.
QLabel *naglowek(const QString &tekst, QWidget *parent)
{
    auto *l = new QLabel(tekst, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace

void TForm_Import_CSV::setModalRunner(ModalRunner runner) { g_runner = std::move(runner); }

TForm_Import_CSV::TForm_Import_CSV(QWidget *parent, const Podglad_Importu &podglad, const QString &plik)
    : QDialog(parent, Flagi_Dialogu())
{
    setObjectName(QStringLiteral("Form_Import_CSV"));
    setWindowTitle(Tytul_Programu);
    setModal(true);
    auto *v = new QVBoxLayout(this);
    QLabel *tytul = naglowek(WJ(1142), this);
    // The path is shown with the platform's native separators.
    auto *nazwa = new QLabel(QDir::toNativeSeparators(plik), this);
    nazwa->setObjectName(QStringLiteral("Label_Plik"));
    // The first placeholder takes the number of changes and the second the number of refused rows.
    Label_Podsumowanie = new QLabel(WJ(1141).arg(podglad.zmiany.size()).arg(podglad.odrzucone.size()), this);
    Label_Podsumowanie->setObjectName(QStringLiteral("Label_Podsumowanie"));

    Lista_Zmian = new QListWidget(this);
    Lista_Zmian->setObjectName(QStringLiteral("Lista_Zmian"));
    Lista_Zmian->setAccessibleName(WJ(1149));
    // Both lists share one fixed width; the change list is the taller one, 260 pixels against 140.
    Lista_Zmian->setFixedSize(Szerokosc_List, Wysokosc_Zmian);
    for (const Zmiana_CSV &z : podglad.zmiany)
        Lista_Zmian->addItem(Tekst_Zmiany(z));
    // With no changes the list shows a single placeholder line instead of staying empty.
    if (podglad.zmiany.isEmpty())
        Lista_Zmian->addItem(WJ(1147));

    Lista_Odrzuconych = new QListWidget(this);
    Lista_Odrzuconych->setObjectName(QStringLiteral("Lista_Odrzuconych"));
    Lista_Odrzuconych->setAccessibleName(WJ(1148));
    Lista_Odrzuconych->setFixedSize(Szerokosc_List, Wysokosc_Odrzuconych);
    for (const Odrzucony_CSV &o : podglad.odrzucone)
        Lista_Odrzuconych->addItem(Tekst_Odrzucenia(o, podglad.od, podglad.do_));

    auto *przyciski = new QDialogButtonBox(this);
    Button_Zastosuj = przyciski->addButton(WJ(1143), QDialogButtonBox::AcceptRole);
    Button_Zastosuj->setObjectName(QStringLiteral("Button_Zastosuj"));
    // Apply is disabled when there is nothing to apply, so such a preview can only be cancelled.
    Button_Zastosuj->setEnabled(!podglad.zmiany.isEmpty());
    Button_Anuluj = przyciski->addButton(WJ(455), QDialogButtonBox::RejectRole);
    Button_Anuluj->setObjectName(QStringLiteral("Button_Anuluj"));
    // Enter cancels: a change of many codes is applied only by a deliberate click.
    Button_Anuluj->setDefault(true);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);

    v->addWidget(tytul);
    v->addWidget(nazwa);
    v->addWidget(Label_Podsumowanie);
    v->addWidget(naglowek(WJ(1149), this));
    v->addWidget(Lista_Zmian);
    v->addWidget(naglowek(WJ(1148), this));
    v->addWidget(Lista_Odrzuconych);
    v->addWidget(przyciski);
    // Sizing waits until every widget is in the layout.
    Ustal_Rozmiar(*this);
}

bool TForm_Import_CSV::Pokaz()
{
    Wysrodkuj_Nad(*this, parentWidget());
    // Only Apply accepts; Cancel or Escape give false.
    return ::Pokaz_Modalnie(*this, g_runner) == QDialog::Accepted;
}
