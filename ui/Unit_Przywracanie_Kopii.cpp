/*
 * Lets the user pick one settings backup from a folder and returns the path of its file. Wybierz
 * fills the table from Kopie_Ustawien::Lista, one row per backup with its time, its before-text
 * and its description, and gives each cell the backup's path as a tooltip. It then shows the
 * dialog through Pokaz_Okno_Informacyjne and maps the selected row back into m_kopie. FormShow
 * puts every language text on the controls; it runs at construction, after each fill and on each
 * show the program itself triggers, so the texts follow the language in force. Restore stays
 * disabled until a row is selected, and activating a row accepts at once.
 */
#include "ui/Unit_Przywracanie_Kopii.h"
#include "lang/Teksty_WJ.h"
#include "ui/Okno_Dialogu.h"
#include "ui/Okno_Modalne.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column order of the table. Liczba_Kolumn comes right after the last real column, so it counts
// them (3) and sizes the per-row text array in Wybierz.
enum Kolumna { Kolumna_Kiedy, Kolumna_Przed, Kolumna_Opis, Liczba_Kolumn };
// Indices of texts fetched with WJ. The no-backups text and the folder text each take the folder
// path through arg().
constexpr int Tekst_Naglowka = 1089;
constexpr int Tekst_Kolumny_Kiedy = 1090;
constexpr int Tekst_Kolumny_Przed = 1091;
constexpr int Tekst_Kolumny_Opis = 1092;
constexpr int Tekst_Przywroc = 1093;
constexpr int Tekst_Listy = 1094;
constexpr int Tekst_Brak_Kopii = 1095;
constexpr int Tekst_Folderu = 1096;
constexpr int Tekst_Anuluj = 494;
// Room for a description of 50 characters and a name of 60 beside the time, within a
// 1366 x 768 screen.
constexpr int Szerokosc_Listy = 760;
constexpr int Wysokosc_Listy = 320;
} // namespace

TForm_Przywracanie_Kopii::TForm_Przywracanie_Kopii(QWidget *parent) : QDialog(parent, Flagi_Dialogu())
{
    setObjectName(QStringLiteral("Form_Przywracanie_Kopii"));
    setWindowTitle(Tytul_Programu);
    setModal(true);

    Label_Opis = new QLabel(this);
    Label_Opis->setObjectName(QStringLiteral("Label_Opis"));
    Label_Opis->setWordWrap(true);
    Label_Folder = new QLabel(this);
    Label_Folder->setObjectName(QStringLiteral("Label_Folder"));
    Label_Folder->setWordWrap(true);
    Label_Folder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Starts with no rows, and Wybierz sets the row count each time. The fixed size keeps long
    // descriptions from widening the dialog, and the last column stretches into whatever width the
    // first two leave.
    D1_Lista_Kopii = new QTableWidget(0, Liczba_Kolumn, this);
    D1_Lista_Kopii->setObjectName(QStringLiteral("D1_Lista_Kopii"));
    D1_Lista_Kopii->verticalHeader()->hide();
    D1_Lista_Kopii->horizontalHeader()->setStretchLastSection(true);
    D1_Lista_Kopii->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    D1_Lista_Kopii->setShowGrid(false);
    D1_Lista_Kopii->setWordWrap(false);
    // Selection covers one whole row at a time, so every item in selectedItems() belongs to a
    // single backup and any of them gives its row.
    D1_Lista_Kopii->setSelectionMode(QAbstractItemView::SingleSelection);
    D1_Lista_Kopii->setSelectionBehavior(QAbstractItemView::SelectRows);
    D1_Lista_Kopii->setEditTriggers(QAbstractItemView::NoEditTriggers);
    D1_Lista_Kopii->setTabKeyNavigation(false);
    D1_Lista_Kopii->setFixedSize(Szerokosc_Listy, Wysokosc_Listy);
    Label_Opis->setBuddy(D1_Lista_Kopii);

    Button_Przywroc = new QPushButton(this);
    Button_Przywroc->setObjectName(QStringLiteral("Button_Przywroc"));
    // Enter presses restore while it is enabled. Cancel is kept from taking over as the
    // auto-default button when it gets focus.
    Button_Przywroc->setDefault(true);
    Button_Anuluj = new QPushButton(this);
    Button_Anuluj->setObjectName(QStringLiteral("Button_Anuluj"));
    Button_Anuluj->setAutoDefault(false);
    connect(Button_Przywroc, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing is restored before a backup is chosen.
    connect(D1_Lista_Kopii, &QTableWidget::itemSelectionChanged, this,
            [this] { Button_Przywroc->setEnabled(!D1_Lista_Kopii->selectedItems().isEmpty()); });
    // Double-click or Enter on a row closes the dialog as accepted. Wybierz then reads the row
    // from the selection, just as after pressing restore.
    connect(D1_Lista_Kopii, &QTableWidget::itemActivated, this, [this](QTableWidgetItem *item) {
        if (item)
            accept();
    });

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);
    v->addWidget(Label_Opis);
    v->addWidget(D1_Lista_Kopii);
    v->addWidget(Label_Folder);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Button_Przywroc);
    przyciski->addWidget(Button_Anuluj);
    v->addLayout(przyciski);
    // Sets the captions once here so the dialog is never shown bare. m_kopie is still empty at
    // this point, so the folder line gets the no-backups text.
    FormShow();
}

void TForm_Przywracanie_Kopii::FormShow()
{
    Label_Opis->setText(WJ(Tekst_Naglowka));
    D1_Lista_Kopii->setHorizontalHeaderLabels({WJ(Tekst_Kolumny_Kiedy), WJ(Tekst_Kolumny_Przed), WJ(Tekst_Kolumny_Opis)});
    D1_Lista_Kopii->setAccessibleName(WJ(Tekst_Listy));
    const QString folder = QDir::toNativeSeparators(m_folder);
    Label_Folder->setText(m_kopie.isEmpty() ? WJ(Tekst_Brak_Kopii).arg(folder) : WJ(Tekst_Folderu).arg(folder));
    Button_Przywroc->setText(WJ(Tekst_Przywroc));
    Button_Anuluj->setText(WJ(Tekst_Anuluj));
}

// Spontaneous show events come from the window system, for example when the dialog is restored
// after being minimised. Only shows the program triggers refresh the texts, which picks up a
// language changed since the last fill.
void TForm_Przywracanie_Kopii::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

QString TForm_Przywracanie_Kopii::Wybierz(const QString &folder, QWidget *nad)
{
    m_folder = folder;
    m_kopie = Kopie_Ustawien::Lista(folder);
    // clearContents deletes the old items, and the row count is then set from the new list, so a
    // shorter list leaves no stale rows behind.
    D1_Lista_Kopii->clearContents();
    D1_Lista_Kopii->setRowCount(int(m_kopie.size()));
    for (int r = 0; r < m_kopie.size(); ++r) {
        const Kopie_Ustawien::Kopia &k = m_kopie[r];
        // The time is written year first, with a 24-hour clock and seconds, independent of the
        // locale, so rows sorted by time also read in order.
        const QString teksty[Liczba_Kolumn] = {k.kiedy.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), k.przed, k.opis};
        for (int c = 0; c < Liczba_Kolumn; ++c) {
            auto *item = new QTableWidgetItem(teksty[c]);
            // Items are selectable but not editable, on top of the view's NoEditTriggers.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setToolTip(QDir::toNativeSeparators(k.sciezka));
            D1_Lista_Kopii->setItem(r, c, item);
        }
    }
    // Every column except the last is fitted to its text; the last stretches over what is left of
    // the fixed width.
    for (int c = 0; c < Liczba_Kolumn - 1; ++c)
        D1_Lista_Kopii->resizeColumnToContents(c);
    // No row is preselected and restore starts disabled. The selection handler enables it once the
    // user picks a row.
    D1_Lista_Kopii->clearSelection();
    Button_Przywroc->setEnabled(false);
    FormShow();
    // The dialog is sized only after the texts are set, so the layout is measured with them.
    Ustal_Rozmiar(*this);
    if (Pokaz_Okno_Informacyjne(*this, nad) != QDialog::Accepted)
        return QString();
    const QList<QTableWidgetItem *> wybrane = D1_Lista_Kopii->selectedItems();
    // Accepting with nothing selected yields the empty path, the same as cancelling.
    if (wybrane.isEmpty())
        return QString();
    // Rows were filled in m_kopie order, so the row number indexes m_kopie directly. value() does
    // not fail on an out-of-range row; it gives a default-constructed Kopia instead.
    return m_kopie.value(wybrane.first()->row()).sciezka;
}
