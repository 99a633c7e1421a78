/*
 * Builds the password dialog that sets the main window's access level and shows it through a
 * replaceable modal runner. Pokaz_Modalnie sets the texts first, then sizes and centres the
 * dialog, and hands it to the shared Pokaz_Modalnie helper with the runner from setModalRunner,
 * which is empty until set. showEvent sets the texts again, re-centres once the window frame
 * exists and puts focus in the password field. On login, a wrong password first shows a message;
 * then the level is replaced with the one Poziom_z_Hasla derives, the field is cleared and the
 * dialog is accepted.
 */
#include "ui/Unit_Admin.h"
#include "lang/Teksty_WJ.h"
#include "model/Poziom_Dostepu.h"
#include "ui/Okno_Dialogu.h"
#include "ui/MainWindowAccess.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QShowEvent>

namespace {
// Shared by every instance of the dialog.
TForm_Admin::ModalRunner g_runner;

// Every character of the password shows as "*", whatever the desktop style uses.
class Gwiazdki : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // Only the password character is overridden; every other hint goes to the base style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

void TForm_Admin::setModalRunner(ModalRunner runner)
{
    g_runner = std::move(runner);
}

TForm_Admin::TForm_Admin(MainWindowAccess *main) : QDialog(main->Okno(), Flagi_Dialogu()), m_main(main)
{
    setObjectName(QStringLiteral("Form_Admin"));
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit_Haslo_Administratora = new QLineEdit(this);
    Edit_Haslo_Administratora->setObjectName(QStringLiteral("Edit_Haslo_Administratora"));
    Edit_Haslo_Administratora->setMaxLength(Najdluzsze_Haslo_Administratora);
    Edit_Haslo_Administratora->setEchoMode(QLineEdit::Password);
    auto *gwiazdki = new Gwiazdki;
    // setStyle does not take ownership, so the edit becomes the style's parent and deletes it.
    gwiazdki->setParent(Edit_Haslo_Administratora);
    Edit_Haslo_Administratora->setStyle(gwiazdki);
    Label1->setBuddy(Edit_Haslo_Administratora);

    BitBtn_Zaloguj = new QPushButton(this);
    BitBtn_Zaloguj->setObjectName(QStringLiteral("BitBtn_Zaloguj"));
    // Default, so Enter in the field logs in. Cancel is not auto-default, so focusing it does not
    // take Enter over.
    BitBtn_Zaloguj->setDefault(true);
    connect(BitBtn_Zaloguj, &QPushButton::clicked, this, &TForm_Admin::BitBtn_ZalogujClick);
    BitBtn_Anuluj = new QPushButton(this);
    BitBtn_Anuluj->setObjectName(QStringLiteral("BitBtn_Anuluj"));
    BitBtn_Anuluj->setAutoDefault(false);
    connect(BitBtn_Anuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto *uklad = new QGridLayout(this);
    // The size is fixed from the layout, so longer texts in another language grow the dialog.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->addWidget(Label1, 0, 0);
    uklad->addWidget(Edit_Haslo_Administratora, 0, 1);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn_Zaloguj);
    przyciski->addWidget(BitBtn_Anuluj);
    uklad->addLayout(przyciski, 1, 0, 1, 2);
    setTabOrder(Edit_Haslo_Administratora, BitBtn_Zaloguj);
    setTabOrder(BitBtn_Zaloguj, BitBtn_Anuluj);

    FormCreate();
}

void TForm_Admin::FormCreate()
{
    setWindowTitle(Tytul_Programu);
}

int TForm_Admin::Pokaz_Modalnie()
{
    // Measured with the texts it will show, then centred at that size.
    FormShow();
    Ustal_Rozmiar(*this);
    Wysrodkuj_Nad(*this, m_main->Okno());
    return ::Pokaz_Modalnie(*this, g_runner);
}

void TForm_Admin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only for shows the program asks for, not ones the window system causes, such as a restore
    // from minimised.
    if (!event->spontaneous()) {
        FormShow();
        // Once more now that the frame is known.
        Wysrodkuj_Nad(*this, m_main->Okno());
        Edit_Haslo_Administratora->setFocus(Qt::OtherFocusReason);
    }
}

void TForm_Admin::FormShow()
{
    Label1->setText(WJ(470));
    BitBtn_Zaloguj->setText(WJ(471));
    BitBtn_Anuluj->setText(WJ(472));
    Edit_Haslo_Administratora->setAccessibleName(WJ(470));
}

void TForm_Admin::BitBtn_ZalogujClick()
{
    const QString p = Edit_Haslo_Administratora->text();
    // The message is shown before the level changes, and the level changes whatever the outcome.
    if (!Haslo_Poprawne(p))
        m_main->MessageBox(WJ(480), QString(), Przyciski_OK | Ikona_Stop);
    // Every attempt replaces the level, a wrong one with the ordinary level.
    m_main->Ustaw_Poziom_Dostepu(Poziom_z_Hasla(p));
    // Cleared after every login attempt, so the typed password is gone at the next opening.
    Edit_Haslo_Administratora->clear();
    accept();
}
