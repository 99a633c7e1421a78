// The login driven as a user drives it: the Options menu, the password typed into the
// real field, Enter or the buttons; the window then offers what the level offers.
#include "support/Zakladka_Tekstem.h"
#include "lang/Teksty_WJ.h"
#include "support/MainWindowFixture.h"
#include "ui/Klawisze_Dostepu.h"
#include "ui/Unit_Admin.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

namespace {
// Deterministic, so the expected code can be recomputed from the same bytes when the check runs.
QByteArray seededImage()
{
    QByteArray img(256, 0);
    for (int i = 0; i < 256; ++i)
        img[i] = char((i * 37 + 11) % 100); // valid digit pairs everywhere
    return img;
}

// The main window started for a service technician, shown.
struct Stanowisko
{
    // Declaration order matters: f is built first, and w and d are references into the window it
    // holds.
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    TForm_Admin &d = *w.Form_Admin();

    // Without Wlacz_Logowanie the Login item stays disabled, as loginItemGreyedWithoutService
    // shows.
    explicit Stanowisko(bool serwis = true)
    {
        if (serwis)
            w.Wlacz_Logowanie();
        w.show();
    }
    // Clears the static runner, so a later test never reaches a lambda that captured this
    // fixture's locals.
    ~Stanowisko() { TForm_Admin::setModalRunner({}); }

    // Options > Login chosen with the mouse; true when the dialog opened.
    bool otworz(const std::function<void(TForm_Admin &)> &kroki)
    {
        // The runner receives the dialog, records whether it was visible at that moment, then runs
        // the steps. When the menu item is disabled the runner is not called and otwarty stays
        // false.
        bool otwarty = false;
        TForm_Admin::setModalRunner([&](TForm_Admin &dlg) {
            otwarty = dlg.isVisible();
            kroki(dlg);
        });
        QMenu *opcje = w.findChild<QMenu *>(QStringLiteral("Opcje1"));
        // The menu is popped up so actionGeometry has a layout and a real click can trigger the
        // action. Hiding it afterwards lets the next call start fresh.
        opcje->popup(w.mapToGlobal(QPoint(0, 0)));
        QTest::mouseClick(opcje, Qt::LeftButton, {}, opcje->actionGeometry(w.ActionOpcjeAdmin1).center());
        opcje->hide();
        // Cleared before returning, because the runner captures otwarty and kroki by reference.
        TForm_Admin::setModalRunner({});
        return otwarty;
    }
    // One attempt: the password typed and Enter pressed.
    void zaloguj(const QString &haslo)
    {
        // Focus must already be on the password field at opening. Enter must close the dialog
        // whether or not the password is accepted.
        QVERIFY(otworz([&](TForm_Admin &dlg) {
            QCOMPARE(dlg.focusWidget(), dlg.Edit_Haslo_Administratora);
            QTest::keyClicks(dlg.Edit_Haslo_Administratora, haslo);
            QTest::keyClick(dlg.Edit_Haslo_Administratora, Qt::Key_Return);
            QVERIFY(!dlg.isVisible());
        }));
    }

    // Everything the tabs show, to see that a login changes none of it.
    QStringList ustawienia() const
    {
        // The snapshot order: every cell of the three grids row by row, then each list's index,
        // then the table number, the short description and the apartment label.
        QStringList s;
        const SettingsTab &t = f.window->Zakladka();
        for (const StringGrid *g : {&t.D1_StringGrid_Kody_Lokali, &t.D1_StringGrid_Parametry,
                                    &t.D1_StringGrid_Ustawienia_Dzwonienia})
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    s << g->Cells(c, r);
        for (int l = 0; l < SettingsTab::Liczba_List; ++l)
            s << QString::number(t.ItemIndex(SettingsTab::Lista(l)));
        s << QString::number(t.Numer_Tabeli_kodow_lokali()) << f.window->D1_Edit_Krotki_Opis->text()
          << f.window->D1_Label_Numer_Lokalu_Kody->text();
        return s;
    }
};
} // namespace

class tst_admin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Wczytaj_WJ_do_tablicy();
        Nr_Jezyka = 1;
    }
    void levels_data();
    void levels();
    void thirteenthCharacterRefused();
    void cancelKeepsTextAndLevel();
    void loginItemGreyedWithoutService();
    void frameAndTexts();
    void v40ReadWithWrongInstallerPassword_data();
    void v40ReadWithWrongInstallerPassword();
};

// Each row's password attempts run in order through the real dialog; admin and kody are the levels
// expected after the last one.
void tst_admin::levels_data()
{
    QTest::addColumn<QStringList>("hasla");      // the attempts, in order
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("kody");
    // A wrong password shows string 480 once per attempt.
    QTest::addColumn<int>("bledne");             // boxes with string 480
    QTest::addColumn<bool>("zakladkaPrzyBledzie"); // service tab still shown while the box is up

    QTest::newRow("fresh start") << QStringList{} << false << false << 0 << false;
    QTest::newRow("administrator") << QStringList{"r871"} << true << false << 0 << false;
    QTest::newRow("code tables, word") << QStringList{"Tory82"} << false << true << 0 << false;
    QTest::newRow("code tables, master prefix") << QStringList{"2846"} << false << true << 0 << false;
    // A wrong attempt drops the administrator level gained before it. The service tab is still
    // visible when the error box appears.
    QTest::newRow("administrator, then a wrong password") << QStringList{"r871", "r872"} << false << false << 1
                                                          << true;
    // Comparison is case-sensitive and blanks are not trimmed, so these count as wrong.
    QTest::newRow("capital R") << QStringList{"R871"} << false << false << 1 << false;
    QTest::newRow("trailing blank") << QStringList{"r871 "} << false << false << 1 << false;
    QTest::newRow("empty password") << QStringList{""} << false << false << 1 << false;
    // The last accepted password sets the level alone: code tables, then administrator, leaves
    // only administrator.
    QTest::newRow("code tables, then administrator") << QStringList{"Tory82", "r871"} << true << false << 0 << false;
    QTest::newRow("administrator, then code tables") << QStringList{"r871", "2846"} << false << true << 0 << false;
}

void tst_admin::levels()
{
    QFETCH(QStringList, hasla);
    QFETCH(bool, admin);
    QFETCH(bool, kody);
    QFETCH(int, bledne);
    QFETCH(bool, zakladkaPrzyBledzie);

    // The non-default values are set before any login, so the final comparison shows a login
    // changed none of them.
    Stanowisko s;
    TForm_Main &w = s.w;
    // Settings that differ from the defaults, which no login may touch.
    Ustaw_Kod_Tekstem(w.Zakladka(), 7, QStringLiteral("4321"));
    w.Zakladka().setItemIndex(SettingsTab::Parametry_centrali_bit_4, 1);
    w.D1_Edit_Krotki_Opis->setText(QStringLiteral("Block C"));
    w.PageControl->setCurrentIndex(0);
    const QStringList przed = s.ustawienia();

    QList<bool> zakladkaPrzyKomunikacie;
    // Records whether the service tab is visible at the moment each message box appears.
    s.f.messages.onMessage([&] { zakladkaPrzyKomunikacie << w.PageControl->isTabVisible(1); });
    for (const QString &h : hasla)
        s.zaloguj(h);

    QCOMPARE(w.Tryb_Admin, admin);
    QCOMPARE(w.Tryb_Kody, kody);
    // QList(bledne, WJ(480)) builds bledne copies of the same text; 0 means no box at all.
    QCOMPARE(s.f.messages.texts(), QStringList(QList<QString>(bledne, WJ(480))));
    for (const auto &m : s.f.messages.messages()) {
        QCOMPARE(m.caption, QStringLiteral("VEZO v2.3"));
        QCOMPARE(m.flags, 0x10);
    }
    // Checked only when a box appeared, since last() needs a non-empty list.
    if (bledne)
        QCOMPARE(zakladkaPrzyKomunikacie.last(), zakladkaPrzyBledzie);

    QVERIFY(w.PageControl->isTabVisible(0));
    QCOMPARE(w.PageControl->isTabVisible(1), admin);
    QCOMPARE(w.PageControl->currentIndex(), 0);
    // The code-table button is shown at either level, and the service tab only for the
    // administrator.
    QCOMPARE(w.D1_BitBtn_Generuj_tabele_kodow->isVisible(), admin || kody);
    QCOMPARE(s.ustawienia(), przed);
    // After an Enter login the field is cleared, unlike after Cancel.
    QVERIFY(s.d.Edit_Haslo_Administratora->text().isEmpty());
}

void tst_admin::thirteenthCharacterRefused()
{
    Stanowisko s;
    // Thirteen characters typed, twelve kept; the field masks them with '*'.
    QVERIFY(s.otworz([](TForm_Admin &d) {
        QTest::keyClicks(d.Edit_Haslo_Administratora, QStringLiteral("abcdefghijklm"));
        QCOMPARE(d.Edit_Haslo_Administratora->text(), QStringLiteral("abcdefghijkl"));
        QCOMPARE(d.Edit_Haslo_Administratora->echoMode(), QLineEdit::Password);
        QCOMPARE(d.Edit_Haslo_Administratora->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                                 d.Edit_Haslo_Administratora),
                 int('*'));
    }));
}

// Cancel after typing changes nothing and shows no message, but the typed text stays for the next
// opening.
void tst_admin::cancelKeepsTextAndLevel()
{
    Stanowisko s;
    s.zaloguj(QStringLiteral("Tory82"));
    QVERIFY(s.otworz([](TForm_Admin &d) {
        QTest::keyClicks(d.Edit_Haslo_Administratora, QStringLiteral("r871"));
        QTest::mouseClick(d.BitBtn_Anuluj, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }));
    QVERIFY(!s.w.Tryb_Admin);
    QVERIFY(s.w.Tryb_Kody);
    QVERIFY(!s.w.PageControl->isTabVisible(1));
    QVERIFY(s.f.messages.messages().isEmpty());
    // The typed text is there, masked, at the next opening; a click on Login uses it.
    QVERIFY(s.otworz([](TForm_Admin &d) {
        QCOMPARE(d.Edit_Haslo_Administratora->text(), QStringLiteral("r871"));
        QTest::mouseClick(d.BitBtn_Zaloguj, Qt::LeftButton);
    }));
    QVERIFY(s.w.Tryb_Admin);
    QVERIFY(s.w.PageControl->isTabVisible(1));
}

// Without service mode the item is greyed, a click opens no dialog and no level is gained. The
// same click works once service mode is on.
void tst_admin::loginItemGreyedWithoutService()
{
    Stanowisko zwykly(false);
    QVERIFY(!zwykly.w.ActionOpcjeAdmin1->isEnabled());
    QCOMPARE(Klawisze_Dostepu::Bez_Znacznika(zwykly.w.ActionOpcjeAdmin1->text()), QStringLiteral("Login"));
    QVERIFY(!zwykly.otworz([](TForm_Admin &) {}));
    QVERIFY(!zwykly.w.Tryb_Admin && !zwykly.w.Tryb_Kody);
    QVERIFY(!zwykly.w.D1_BitBtn_Generuj_tabele_kodow->isVisible());

    Stanowisko serwis(true);
    QVERIFY(serwis.w.ActionOpcjeAdmin1->isEnabled());
    QVERIFY(serwis.otworz([](TForm_Admin &) {}));
}

void tst_admin::frameAndTexts()
{
    Stanowisko s;
    // Checks title, modality, a fixed size (minimum equals maximum), centring on the main window
    // within 2 px Manhattan distance, and Login as the default button.
    auto sprawdz = [&](TForm_Admin &d, const char *etykieta, const char *zaloguj, const char *anuluj) {
        QCOMPARE(d.windowTitle(), QStringLiteral("VEZO v2.3"));
        QVERIFY(d.isModal());
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY((d.frameGeometry().center() - s.w.frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(d.Label1->text(), QString::fromUtf8(etykieta));
        QCOMPARE(d.BitBtn_Zaloguj->text(), QString::fromUtf8(zaloguj));
        QCOMPARE(d.BitBtn_Anuluj->text(), QString::fromUtf8(anuluj));
        QVERIFY(d.BitBtn_Zaloguj->isDefault());
    };
    QVERIFY(s.otworz([&](TForm_Admin &d) { sprawdz(d, "Administrator password", "Login", "Anuluj"); }));
    // Switching the language renames the menu item and the dialog's texts at the next opening.
    s.w.Jezyk[0]->trigger();
    QCOMPARE(Klawisze_Dostepu::Bez_Znacznika(s.w.ActionOpcjeAdmin1->text()), QStringLiteral("Logowanie"));
    QVERIFY(s.otworz([&](TForm_Admin &d) { sprawdz(d, "Hasło Administratora", "Zaloguj", "Anuluj"); }));
}

void tst_admin::v40ReadWithWrongInstallerPassword_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<bool>("odczytano");
    QTest::newRow("administrator") << "r871" << true;
    QTest::newRow("code tables") << "2846" << false;
}

// The unit's installer password is set and a different one is typed. The administrator still reads
// the basic data; the code-table level gets string 737 and apartment 40's code does not match
// bytes 80 and 81.
void tst_admin::v40ReadWithWrongInstallerPassword()
{
    QFETCH(QString, haslo);
    QFETCH(bool, odczytano);
    Stanowisko s;
    s.f.unit.setVersion(0x28);
    QVERIFY(s.f.unit.setInstallerPassword(QStringLiteral("1227")));
    s.f.unit.setImage(seededImage());
    s.f.endSplash();
    s.zaloguj(haslo);
    s.w.Edit_Haslo_Instalatora->setText(QStringLiteral("28469999"));
    QTest::mouseClick(s.w.findChild<QPushButton *>(QStringLiteral("Button_Odczytaj_Dane_Podstawowe")), Qt::LeftButton);
    // Waits for the read to finish before messages and codes are checked.
    QVERIFY(s.f.waitForEnd());
    QCOMPARE(s.f.messages.texts(), odczytano ? QStringList() : QStringList{WJ(737)});
    QCOMPARE(Kod_Tekst(s.w.Zakladka(), 40) == Dane_Podstawowe::Para_Cyfr_Tekst(quint8(seededImage()[80]),
                                                                                quint8(seededImage()[81])),
             odczytano);
}

QTEST_MAIN(tst_admin)
#include "tst_admin.moc"
