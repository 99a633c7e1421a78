/*
 * Checks the main window's start-up state, the USB status bar, the close question, the
 * module-version radio group and the language handling; each test builds its own
 * MainWindowFixture. Tests set the fixture unit's version, faults or plug state, then endSplash
 * starts the USB timer and tick advances it one step, after which the lamp and the status texts
 * are read. The language slot comes from the ini content given to the fixture, and iniValue reads
 * back what was written. Messages the window shows are recorded in f.messages.
 */
#include "lang/Teksty_WJ.h"
#include "link/MonitorUSB.h"
#include "support/MainWindowFixture.h"
#include "support/Zakladka_Tekstem.h"
#include "ui/Klawisze_Dostepu.h"
#include "ui/StatusBarUSB.h"
#include "ui/Unit_Tabela_Kodow.h"
#include "model/PlikIni.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {
// Lamp colours the status bar is compared with: red without a connection, green with one.
const QColor Czerwona(240, 10, 10);
const QColor Zielona(10, 240, 10);

// Reads key Jezyk of section VEZO from vezo.ini in the fixture's ini directory, or "<missing>"
// when it is absent, so a written value can be told apart from none.
QString iniValue(const MainWindowFixture &f)
{
    return PlikIni(f.iniDir.filePath(QStringLiteral("vezo.ini")))
        .readString(QStringLiteral("VEZO"), QStringLiteral("Jezyk"), QStringLiteral("<missing>"));
}
} // namespace

class tst_main_window : public QObject
{
    Q_OBJECT
private slots:
    void freshStart();
    void monitor_data();
    void monitor();
    void unplugAndPlugAgain();
    void closingQuestion_data();
    void closingQuestion();
    void moduleVersionFollowsRadioGroup();
    void languageSlotFromIni_data();
    void languageSlotFromIni();
    void languageSwitch();
    void languageSwitchKeepsTheImage_data();
    void languageSwitchKeepsTheImage();
    void driverMissing();
    void portWithoutPermissionIsSaidOnce();
    void tabChangeRefusedDuringTransfer();
};

// Without an ini, only the first tab is visible. Defaults fill the parameters, every ringing cell
// shows "  1", and apartments 1 to 64 take table 0's codes. The USB timer starts only at
// endSplash, then shows no connection and no message.
void tst_main_window::freshStart()
{
    MainWindowFixture f(QByteArray(), false);
    TForm_Main &w = *f.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("VEZO v2.3"));
    QVERIFY(w.PageControl->isTabVisible(0));
    QVERIFY(!w.PageControl->isTabVisible(1));
    QCOMPARE(w.PageControl->currentIndex(), 0);

    SettingsTab &tab = w.Zakladka();
    // Expected texts of parameter rows 1 to 10, in order.
    const QStringList parametry = {"1", "32", "0", "4", "0", "0000", "none", "3", "2", "15"};
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(Parametr_Tekst(tab, r), parametry[r - 1]);
    for (int n = 1; n <= 64; ++n)
        for (int a = 0; a < 3; ++a)
            QCOMPARE(Dzwonek_Tekst(tab, n, a), QStringLiteral("  1"));
    // Indices outside 1 to 64 give empty ringing and code cells.
    for (int n : {0, 65, 66, 69}) {
        QVERIFY(Dzwonek_Tekst(tab, n, 0).isEmpty());
        QVERIFY(Kod_Tekst(tab, n).isEmpty());
    }
    // Apartment n takes kody[n - 1] of table 0.
    w.Form_Tabela_Kodow()->SetCodeTable(0);
    const QStringList kody = w.Form_Tabela_Kodow()->Kody_Tabeli();
    for (int n = 1; n <= 64; ++n)
        QCOMPARE(Kod_Tekst(tab, n), kody[n - 1]);
    QCOMPARE(w.D1_Label_Numer_Tabeli_kodow_lokali->text(), QStringLiteral("0000"));
    QCOMPARE(w.RadioGroup_wersja_modulu->checkedId(), 1);
    QCOMPARE(w.Label8->text(), WJ(181));
    // option 1 "Tak", option 3 follows RIVO40, the rest "Nie"
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(tab.ItemIndex(SettingsTab::Opcja(k)), (k == 1 || k == 3) ? 1 : 0);
    QCOMPARE(w.D1_Label_Otwieranie_lub_dzwonienie->text(), WJ(166));
    QCOMPARE(w.D1_Label_port_P1_opis_funkcji[0]->text(), QStringLiteral("Whole port P1 is off"));
    QCOMPARE(w.D1_Label_port_P2_opis_funkcji[0]->text(), QStringLiteral("Whole port P2 is off"));
    QCOMPARE(w.D1_Label_Numer_Lokalu_Kody->text(), WJ(57));

    QVERIFY(!w.Timer_USB->isActive());
    f.endSplash();
    QVERIFY(w.Timer_USB->isActive());
    QCOMPARE(w.StatusBar->Lampa(), Czerwona);
    QCOMPARE(w.StatusBar->Tekst_Polaczenia(), WJ(771));
    QCOMPARE(w.StatusBar->Tekst_Wersji(), WJ(773));
    QVERIFY(f.messages.messages().isEmpty());
}

// Byte 0x28 (40) shows "40" and selects radio item 1, 0x27 shows "39" with item 0; each version
// text ends in 39 blanks. Byte 0x29 and a silent unit both show the no-version text WJ(773) and
// leave item 1.
void tst_main_window::monitor_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<int>("radioItem");

    const QString blanks(39, QLatin1Char(' '));
    QTest::newRow("v4.0") << 0x28 << false << (WJ(772) + "40" + blanks) << 1;
    QTest::newRow("v3.9") << 0x27 << false << (WJ(772) + "39" + blanks) << 0;
    QTest::newRow("0x29") << 0x29 << false << WJ(773) << 1;
    QTest::newRow("silent") << 0x28 << true << WJ(773) << 1;
}

void tst_main_window::monitor()
{
    QFETCH(int, version);
    QFETCH(bool, silent);
    QFETCH(QString, versionText);
    QFETCH(int, radioItem);

    MainWindowFixture f;
    f.unit.setVersion(static_cast<quint8>(version));
    f.unit.faults().silent = silent;
    f.endSplash();
    // The unit is connected in every row, so the lamp is green even when no version text comes.
    QCOMPARE(f.window->StatusBar->Lampa(), Zielona);
    QCOMPARE(f.window->StatusBar->Tekst_Polaczenia(), WJ(770));
    QCOMPARE(f.window->StatusBar->Tekst_Wersji(), versionText);
    QCOMPARE(f.window->RadioGroup_wersja_modulu->checkedId(), radioItem);
    // At least one version query happens by endSplash; two more ticks must add none.
    const int asked = f.unit.versionQueries();
    QVERIFY(asked >= 1);

    // Not asked again while the cable stays in, whatever the answer was.
    f.tick();
    f.tick();
    QCOMPARE(f.unit.versionQueries(), asked);
    QCOMPARE(f.window->StatusBar->Tekst_Wersji(), versionText);
    QVERIFY(f.window->Monitor()->Polaczenie_USB());
}

// One tick after unplugging, the lamp, both texts and Polaczenie_USB return to the no-connection
// state; plugging in again queries the version exactly once more.
void tst_main_window::unplugAndPlugAgain()
{
    MainWindowFixture f;
    f.endSplash();
    QCOMPARE(f.unit.versionQueries(), 1);
    f.unit.unplug();
    f.tick();
    QCOMPARE(f.window->StatusBar->Lampa(), Czerwona);
    QCOMPARE(f.window->StatusBar->Tekst_Polaczenia(), WJ(771));
    QCOMPARE(f.window->StatusBar->Tekst_Wersji(), WJ(773));
    QVERIFY(!f.window->Monitor()->Polaczenie_USB());
    f.unit.plugIn();
    f.tick();
    QCOMPARE(f.unit.versionQueries(), 2);
    QCOMPARE(f.window->StatusBar->Lampa(), Zielona);
    QCOMPARE(f.window->StatusBar->Tekst_Wersji(), WJ(772) + "40" + QString(39, QLatin1Char(' ')));
}

void tst_main_window::closingQuestion_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("answer");
    QTest::newRow("menu, yes") << true << 6;
    QTest::newRow("menu, no") << true << 7;
    QTest::newRow("frame, yes") << false << 6;
    QTest::newRow("frame, no") << false << 7;
}

// Closing from the menu action or the window frame asks one question, WJ(752), captioned with the
// window title. Answer 7 keeps the window shown and its USB timer running; answer 6 hides it and
// stops the timer.
void tst_main_window::closingQuestion()
{
    QFETCH(bool, fromMenu);
    QFETCH(int, answer);
    MainWindowFixture f;
    f.window->show();
    f.endSplash();
    f.messages.answerQuestions(answer);
    if (fromMenu)
        f.window->Action_Plik_Zamknij->trigger();
    else
        f.window->close();
    QCOMPARE(f.messages.messages().size(), 1);
    QCOMPARE(f.messages.messages()[0].text, WJ(752));
    QCOMPARE(f.messages.messages()[0].caption, QStringLiteral("VEZO v2.3"));
    QCOMPARE(f.messages.messages()[0].flags, 0x24);
    QCOMPARE(f.window->isVisible(), answer == 7);
    QCOMPARE(f.window->Timer_USB->isActive(), answer == 7);
}

// Clicking radio item 0 changes Label8 and sets option bit 3 to 0 in both the tab and its combo;
// item 1 restores the label and the bit.
void tst_main_window::moduleVersionFollowsRadioGroup()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    SettingsTab &tab = w.Zakladka();
    QVERIFY(w.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy());
    const int bajt249 = w.Dane().Parametry_Centrali();
    w.RadioGroup_wersja_modulu->button(0)->click();
    QCOMPARE(w.Dane().Parametry_Centrali(), bajt249); // reaches the image at the next gathering
    QCOMPARE(w.Label8->text(), WJ(173));
    QCOMPARE(tab.ItemIndex(SettingsTab::Parametry_centrali_bit_3), 0);
    QCOMPARE(w.Combo(SettingsTab::Parametry_centrali_bit_3)->currentIndex(), 0);
    w.RadioGroup_wersja_modulu->button(1)->click();
    QCOMPARE(w.Label8->text(), WJ(181));
    QCOMPARE(tab.ItemIndex(SettingsTab::Parametry_centrali_bit_3), 1);
}

// Slots 0 and 5 are used as read; a missing file or value 7 falls back to slot 1, and the slot in
// force is written back.
void tst_main_window::languageSlotFromIni_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("written");
    QTest::newRow("no file") << QByteArray() << 1 << "1";
    QTest::newRow("polish") << QByteArray("[VEZO]\nJezyk=0\n") << 0 << "0";
    QTest::newRow("slovak") << QByteArray("[VEZO]\nJezyk=5\n") << 5 << "5";
    QTest::newRow("out of range") << QByteArray("[VEZO]\nJezyk=7\n") << 1 << "1";
}

void tst_main_window::languageSlotFromIni()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, slot);
    QFETCH(QString, written);
    MainWindowFixture f(ini);
    // Nr_Jezyka is global; only the slot's own language action is checked.
    QCOMPARE(Nr_Jezyka, slot);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.window->Jezyk[i]->isChecked(), i == slot);
    QCOMPARE(iniValue(f), written);
    // The caption as the menu reads it, its mnemonic aside.
    QCOMPARE(Klawisze_Dostepu::Bez_Znacznika(f.window->Action_Plik_Nowe_ustawienia->text()), Teksty_WJ(slot, 1));
    // Slovak has no translation of "Check version": its placeholder shows.
    if (slot == 5)
        QCOMPARE(f.window->Sprwersj2->text(), QStringLiteral("?18"));
}

// Switching from slot 0 to slot 1 retranslates the texts, keeps combo choices and writes the new
// slot to the ini. Triggering the same slot again after the ini is deleted must write it again and
// keep typed digits.
void tst_main_window::languageSwitch()
{
    MainWindowFixture f(QByteArray("[VEZO]\nJezyk=0\n"));
    TForm_Main &w = *f.window;
    SettingsTab &tab = w.Zakladka();
    QCOMPARE(Parametr_Tekst(tab, 7), QStringLiteral("brak"));
    tab.setItemIndex(SettingsTab::Parametry_centrali_bit_3, 0); // the user's choice
    // Apartment 12 selected in both grids.
    for (auto [v, kolumna] : {std::pair{w.D1_StringGrid_Kody_Lokali, SettingsTab::Kolumna_Kodu(12)},
                              std::pair{w.D1_StringGrid_Ustawienia_Dzwonienia, SettingsTab::Kolumna_Dzwonka(12, 0)}})
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualRect(v->model()->index(SettingsTab::Wiersz_Lokalu(12), kolumna)).center());
    QCOMPARE(w.D1_Label_Numer_Lokalu_Kody->text(), QStringLiteral("12"));
    QCOMPARE(w.D1_Label_Numer_Lokalu_Dzwonki->text(), QStringLiteral("12"));
    Dane_Podstawowe przed;
    QVERIFY(tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(przed));

    w.Jezyk[1]->trigger();
    QCOMPARE(Nr_Jezyka, 1);
    QCOMPARE(Nr_Jezyka_Poprzedni, 0);
    QCOMPARE(Parametr_Tekst(tab, 7), QStringLiteral("none"));
    // A language change only repaints: option 3 keeps the user's choice.
    QCOMPARE(tab.ItemIndex(SettingsTab::Parametry_centrali_bit_3), 0);
    QCOMPARE(w.Combo(SettingsTab::Parametry_centrali_bit_3)->itemText(1), QStringLiteral("Yes"));
    // After the switch both selected-apartment labels read "none", not 12.
    QCOMPARE(w.D1_Label_Numer_Lokalu_Kody->text(), QStringLiteral("none"));
    QCOMPARE(w.D1_Label_Numer_Lokalu_Dzwonki->text(), QStringLiteral("none"));
    QCOMPARE(tab.D1_StringGrid_Parametry.Cells(0, 1), QStringLiteral("Out - from"));
    QCOMPARE(iniValue(f), QStringLiteral("1"));

    // Digits in the administrator cell stay; the slot in force is written again.
    Ustaw_Parametr_Tekstem(tab, 7, QStringLiteral("123456"));
    QFile::remove(f.iniDir.filePath(QStringLiteral("vezo.ini")));
    w.Jezyk[1]->trigger();
    QCOMPARE(Parametr_Tekst(tab, 7), QStringLiteral("123456"));
    QCOMPARE(iniValue(f), QStringLiteral("1"));
    QCOMPARE(w.Jezyk[1]->isChecked(), true);
    QCOMPARE(w.Jezyk[0]->isChecked(), false);
}

void tst_main_window::languageSwitchKeepsTheImage_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("na");
    QTest::addColumn<int>("kodAdministratora");
    QTest::newRow("pl -> en, no administrator code") << 0 << 1 << int(Ustawienia::Brak);
    QTest::newRow("en -> pl, no administrator code") << 1 << 0 << int(Ustawienia::Brak);
    QTest::newRow("pl -> en, code 285001") << 0 << 1 << 285001;
    QTest::newRow("en -> pl, code 000000") << 1 << 0 << 0;
}

// Whatever the language, the settings are the same: there and back, the gathered
// image stays byte for byte.
void tst_main_window::languageSwitchKeepsTheImage()
{
    QFETCH(int, od);
    QFETCH(int, na);
    QFETCH(int, kodAdministratora);
    MainWindowFixture f(QByteArray("[VEZO]\nJezyk=") + QByteArray::number(od) + "\n");
    TForm_Main &w = *f.window;
    SettingsTab &tab = w.Zakladka();
    Ustawienia u = tab.Wartosci();
    u.Kod_Administratora = kodAdministratora;
    u.Opcja_Wlaczona(3) = !u.Opcja_Wlaczona(3); // away from the module version
    u.Wejscie_Dodatkowe = 9;
    tab.Ustaw(u);
    const Ustawienia przed = tab.Wartosci();
    Dane_Podstawowe obrazPrzed;
    QVERIFY(tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(obrazPrzed));

    int zmiany = 0;
    // Counts zmienione emissions over both switches; a language change must emit none.
    const QMetaObject::Connection c = connect(&tab, &SettingsTab::zmienione, this, [&zmiany] { ++zmiany; });
    for (int jezyk : {na, od}) {
        w.Jezyk[jezyk]->trigger();
        QCOMPARE(Nr_Jezyka, jezyk);
        Dane_Podstawowe obraz;
        QVERIFY(tab.D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(obraz));
        QVERIFY(obraz == obrazPrzed);
        QVERIFY(tab.Wartosci() == przed);
    }
    disconnect(c);
    QCOMPARE(zmiany, 0);
    // Without an administrator code (Brak, a negative value) the cell shows text 214 of the
    // starting language; otherwise it shows the code zero-padded to six digits, so 0 reads
    // "000000".
    QCOMPARE(Parametr_Tekst(tab, 7), kodAdministratora < 0 ? Teksty_WJ(od, 214)
                                                           : QStringLiteral("%1").arg(kodAdministratora, 6, 10, QLatin1Char('0')));
}

// A cable factory that returns an empty Kabel makes start-up fail: startedUp is false, WJ(751) is
// shown and the timer never starts. The ini folder points at a temporary directory for this window
// and is reset to empty at the end.
void tst_main_window::driverMissing()
{
    QTemporaryDir dir;
    Ustaw_Folder_INI(dir.path());
    MessageRecorder messages;
    TForm_Main w([] { return TForm_Main::Kabel{}; });
    QVERIFY(!w.startedUp());
    QCOMPARE(messages.texts(), QStringList{WJ(751)});
    QVERIFY(!w.Timer_USB->isActive());
    Ustaw_Folder_INI(QString());
}

// A cable failure reason is shown once across repeated ticks and mentions dialout and udev; the
// timer keeps running. After a successful open and a new failure it is shown again, two messages
// in all.
void tst_main_window::portWithoutPermissionIsSaidOnce()
{
    MainWindowFixture f(QByteArray(), false);
    f.cableReason = WJ(776).arg(QStringLiteral("/dev/ttyUSB0"));
    f.endSplash();
    f.tick();
    f.tick();
    QCOMPARE(f.messages.texts(), QStringList{f.cableReason});
    QVERIFY(f.messages.texts().first().contains(QStringLiteral("dialout")));
    QVERIFY(f.messages.texts().first().contains(QStringLiteral("udev")));
    QVERIFY(f.window->Timer_USB->isActive());
    // Once the cable opens the reason is forgotten; a new failure is said again.
    f.unit.plugIn();
    f.tick();
    f.unit.unplug();
    f.tick();
    QCOMPARE(f.messages.texts().size(), 2);
}

// While D1_Blokada holds the transfer lock, selecting tab 1 is refused and the index stays 0; once
// released, the change goes through.
void tst_main_window::tabChangeRefusedDuringTransfer()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    w.Tryb_Admin = true;
    w.Wybor_Urzadzenia(1, false);
    QVERIFY(w.PageControl->isTabVisible(1));
    w.D1_Blokada(true, false);
    w.PageControl->setCurrentIndex(1);
    QCOMPARE(w.PageControl->currentIndex(), 0);
    w.D1_Blokada(false, false);
    w.PageControl->setCurrentIndex(1);
    QCOMPARE(w.PageControl->currentIndex(), 1);
}

QTEST_MAIN(tst_main_window)
#include "tst_main_window.moc"
