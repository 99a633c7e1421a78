// What a screen reader finds: every control the user can reach in the main window, the
// edit panel's pages and the dialogs has a name that says what it is.
#include "lang/Teksty_WJ.h"
#include "support/MainWindowFixture.h"
#include "support/Okna_Dialogow.h"
#include "support/Zakladka_Tekstem.h"
#include "ui/Okno_Modalne.h"
#include "ui/StatusBarUSB.h"
#include "ui/Unit_Admin.h"
#include "ui/Unit_Panel_Edycji.h"
#include "ui/Unit_Tabela_Kodow.h"
#include "ui/Unit_USB_Test.h"
#include "ui/Unit_Wizytowki.h"
#include "ui/Unit_Zmiana_nazwy.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTabWidget>
#include <QtTest>

namespace {
// Roles of what a user operates or reads as a control.
bool Kontrolka(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ProgressBar:
    case QAccessible::Indicator:
    case QAccessible::Link:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// The name a screen reader gives the control.
QString Nazwa(QAccessibleInterface *i)
{
    const QString nazwa = i->text(QAccessible::Name).trimmed();
    auto *w = qobject_cast<QWidget *>(i->object());
    // The programmer's name of the control says nothing to the user.
    if (w && nazwa == w->objectName())
        return QString();
    // A group's title names a control only when the group holds nothing else: among
    // several lists or fields it says nothing about which one this is.
    if (auto *grupa = qobject_cast<QGroupBox *>(w ? w->parentWidget() : nullptr)) {
        bool etykieta = false;
        for (QLabel *l : grupa->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            etykieta = etykieta || l->buddy() == w;
        if (!etykieta && nazwa == grupa->title().trimmed()) {
            int kontrolki = 0;
            for (QWidget *k : grupa->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                kontrolki += k->focusPolicy() != Qt::NoFocus ? 1 : 0;
            if (kontrolki > 1)
                return QString();
        }
    }
    return nazwa;
}

QString Opis(QAccessibleInterface *i)
{
    QObject *o = i->object();
    return QStringLiteral("%1 \"%2\" (role %3, value \"%4\")")
        .arg(o ? o->objectName() + QLatin1Char(' ') + QLatin1String(o->metaObject()->className()) : QString())
        .arg(Nazwa(i))
        .arg(int(i->role()), 0, 16)
        .arg(i->text(QAccessible::Value));
}

// Walks the visible tree; every control without a name, or named only by its value,
// is a fault. The cells of a table and the items of a list are its data, not controls.
void Przejdz(QAccessibleInterface *i, QStringList &bledy, QStringList &kontrolki)
{
    if (!i || !i->isValid() || i->state().invisible)
        return;
    const QAccessible::Role r = i->role();
    if (Kontrolka(r)) {
        const QString nazwa = Nazwa(i);
        // A table, and a list (to the platform a table of one column), reports its name
        // again as its value; it holds its values in its cells.
        const bool tabela = r == QAccessible::Table || r == QAccessible::List;
        const QString wartosc = tabela ? QString() : i->text(QAccessible::Value).trimmed();
        kontrolki << nazwa;
        if (nazwa.isEmpty() || (!wartosc.isEmpty() && nazwa == wartosc))
            bledy << Opis(i);
    }
    if (r == QAccessible::Table || r == QAccessible::ComboBox || r == QAccessible::List)
        return;
    for (int k = 0; k < i->childCount(); ++k)
        Przejdz(i->child(k), bledy, kontrolki);
}

// The faults of a window, and how many controls were looked at.
QStringList Bledy(QWidget *okno, int *ile = nullptr)
{
    QStringList bledy, kontrolki;
    Przejdz(QAccessible::queryAccessibleInterface(okno), bledy, kontrolki);
    if (ile)
        *ile = int(kontrolki.size());
    return bledy;
}

QAccessibleInterface *Dostepny(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}
} // namespace

class tst_dostepnosc : public QObject
{
    Q_OBJECT
private slots:
    void walk_data();
    void walk();
    void namesFollowLanguage();
    void listsNamedByTheirCaptions_data();
    void listsNamedByTheirCaptions();
    void statusBarParts_data();
    void statusBarParts();
    void walkFindsAnUnnamedControl_data();
    void walkFindsAnUnnamedControl();
};

void tst_dostepnosc::walk_data()
{
    QTest::addColumn<QByteArray>("jezyk");
    QTest::addColumn<QString>("okno");
    const char *okna[] = {"main window", "service tab", "code page", "parameters page", "ringing page",
                          "ringing page, all apartments", "code table", "name cards", "login", "rename",
                          "help", "cable", "about", "write preview", "restore backup", "import preview"};
    for (const char *j : {"0", "1"})
        for (const char *o : okna)
            QTest::addRow("%s, %s", o, *j == '0' ? "Polish" : "English") << QByteArray(j) << QString::fromLatin1(o);
}

void tst_dostepnosc::walk()
{
    QFETCH(QByteArray, jezyk);
    QFETCH(QString, okno);
    MainWindowFixture f("[VEZO]\nJezyk=" + jezyk + "\n");
    TForm_Main &w = *f.window;
    f.endSplash();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList bledy;
    int ile = 0;
    int pokazane = 0;
    auto sprawdz = [&](QWidget &d) {
        ++pokazane;
        bledy = Bledy(&d, &ile);
    };
    const Przechwycone_Dialogi dialogi(sprawdz);

    auto *panel = w.Form_Panel_Edycji();
    if (okno == QLatin1String("main window")) {
        sprawdz(w);
    } else if (okno == QLatin1String("service tab")) {
        w.Ustaw_Poziom_Dostepu({true, false});
        w.PageControl->setCurrentIndex(1);
        sprawdz(w);
    } else if (okno == QLatin1String("code page")) {
        w.D1_StringGrid_Kody_Lokali->setCurrentIndex(w.D1_StringGrid_Kody_Lokali->model()->index(SettingsTab::Wiersz_Lokalu(12), SettingsTab::Kolumna_Kodu(12)));
        QVERIFY(panel->Wczytaj_Strone_Kodu());
        panel->Ustaw_Formatke_Panelow_Edycji(1);
        panel->Pokaz_Modalnie();
    } else if (okno == QLatin1String("parameters page")) {
        // With the administrator code's field shown.
        Ustaw_Parametr_Tekstem(w.Zakladka(), 7, QStringLiteral("123456"));
        panel->Wczytaj_Strone_Parametrow();
        panel->Ustaw_Formatke_Panelow_Edycji(3);
        panel->Pokaz_Modalnie();
    } else if (okno == QLatin1String("ringing page")) {
        QVERIFY(panel->Wczytaj_Strone_Dzwonkow(5));
        panel->Ustaw_Formatke_Panelow_Edycji(4);
        panel->Pokaz_Modalnie();
    } else if (okno == QLatin1String("ringing page, all apartments")) {
        panel->Wczytaj_Strone_Dzwonkow_Globalnie();
        panel->Ustaw_Formatke_Panelow_Edycji(4);
        panel->Pokaz_Modalnie();
    } else {
        QVERIFY2(Otworz_Dialog(w, okno), qPrintable(okno));
    }
    QCOMPARE(pokazane, 1);
    // The About window's links are labels the mouse follows; it has nothing else to reach.
    QVERIFY(ile > 0 || okno == QLatin1String("about"));
    QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(QLatin1Char('\n'))));
}

void tst_dostepnosc::namesFollowLanguage()
{
    MainWindowFixture f("[VEZO]\nJezyk=0\n");
    TForm_Main &w = *f.window;
    QCOMPARE(Dostepny(w.D1_StringGrid_Kody_Lokali)->text(QAccessible::Name), QStringLiteral("Kody otwierania lokali"));
    QCOMPARE(Dostepny(w.D1_StringGrid_Parametry)->text(QAccessible::Name), QStringLiteral("Parametry"));
    QCOMPARE(Dostepny(w.Edit_Haslo_Instalatora)->text(QAccessible::Name), QStringLiteral("Hasło Instalatora"));
    w.Jezyk[1]->trigger();
    QCOMPARE(Dostepny(w.D1_StringGrid_Kody_Lokali)->text(QAccessible::Name),
             QStringLiteral("Access codes of the apartments"));
    QCOMPARE(Dostepny(w.D1_StringGrid_Ustawienia_Dzwonienia)->text(QAccessible::Name), QStringLiteral("Rings settings"));
    QCOMPARE(Dostepny(w.Edit_Haslo_Instalatora)->text(QAccessible::Name), QStringLiteral("Instalator password"));
    QCOMPARE(Dostepny(w.Gauge_VORU)->text(QAccessible::Name), QStringLiteral("Progress of the read or write"));
}

void tst_dostepnosc::listsNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("nazwa"); // English
    QTest::newRow("option 1") << "D1_ComboBox_Parametry_centrali_bit_1" << "Checking the uniphone";
    QTest::newRow("option 3 follows the module version")
        << "D1_ComboBox_Parametry_centrali_bit_3" << "Reset possibility";
    QTest::newRow("option 8") << "D1_ComboBox_Parametry_centrali_bit_8" << "work with the WLB module";
    QTest::newRow("additional number 2") << "D1_ComboBox_Numery_dodatkowe_2_Numer" << "Additional number 2";
    QTest::newRow("extra input, by its group") << "D1_ComboBox_Wejscie_dodatkowe" << "Additional input";
    QTest::newRow("port 2 input value") << "D1_ComboBox_Wartosc_we_portu_P2" << "Input value";
}

void tst_dostepnosc::listsNamedByTheirCaptions()
{
    QFETCH(QString, lista);
    QFETCH(QString, nazwa);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    auto *c = w.findChild<QComboBox *>(lista);
    QVERIFY(c);
    QCOMPARE(Nazwa(Dostepny(c)), nazwa);
}

void tst_dostepnosc::statusBarParts_data()
{
    QTest::addColumn<bool>("kabel");
    QTest::addColumn<QString>("stan");
    QTest::addColumn<int>("tekst");
    QTest::newRow("connected") << true << "connected" << 770;
    QTest::newRow("no cable") << false << "no cable" << 771;
}

void tst_dostepnosc::statusBarParts()
{
    QFETCH(bool, kabel);
    QFETCH(QString, stan);
    QFETCH(int, tekst);
    MainWindowFixture f(QByteArray(), kabel);
    TForm_Main &w = *f.window;
    f.endSplash();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAccessibleInterface *pasek = Dostepny(w.StatusBar);
    QString polaczenie, lampa, stanLampy, wersja;
    for (int k = 0; k < pasek->childCount(); ++k) {
        QAccessibleInterface *c = pasek->child(k);
        QVERIFY(!c->state().invisible);
        if (c->role() == QAccessible::Indicator) {
            lampa = c->text(QAccessible::Name);
            stanLampy = c->text(QAccessible::Value);
        } else if (c->role() == QAccessible::StaticText) {
            (polaczenie.isNull() ? polaczenie : wersja) = c->text(QAccessible::Name);
        }
    }
    QCOMPARE(lampa, QStringLiteral("Connection lamp"));
    QCOMPARE(stanLampy, stan);
    QCOMPARE(polaczenie, WJ(tekst).trimmed());
    QCOMPARE(wersja, w.StatusBar->Tekst_Wersji().trimmed());
    if (kabel)
        QVERIFY(!wersja.isEmpty());
    // The lamp sits where it is painted.
    QVERIFY(pasek->rect().contains(Dostepny(w.StatusBar->findChild<QWidget *>(QStringLiteral("StatusBar_Lampa")))->rect()));
}

void tst_dostepnosc::walkFindsAnUnnamedControl_data()
{
    QTest::addColumn<QString>("kontrolka");
    QTest::addColumn<bool>("etykieta"); // its caption label lets go of it; else its name is cleared
    QTest::newRow("option list") << "D1_ComboBox_Parametry_centrali_bit_1" << true;
    QTest::newRow("additional number's address") << "D1_ComboBox_Numery_dodatkowe_4_Adres" << true;
    QTest::newRow("installer password") << "Edit_Haslo_Instalatora" << true;
    QTest::newRow("codes grid") << "D1_StringGrid_Kody_Lokali" << false;
}

// The walk itself finds a control left with no name of its own.
void tst_dostepnosc::walkFindsAnUnnamedControl()
{
    QFETCH(QString, kontrolka);
    QFETCH(bool, etykieta);
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(Bledy(&w).isEmpty());
    // The code table dialog has a grid of the same name: the window's own is looked for.
    QWidget *k = w.D1_TabSheet_Ustawienia_1->findChild<QWidget *>(kontrolka);
    if (!k)
        k = w.Edit_Haslo_Instalatora->parentWidget()->findChild<QWidget *>(kontrolka);
    QVERIFY(k);
    if (etykieta) {
        int puszczone = 0;
        for (QLabel *l : w.findChildren<QLabel *>()) {
            if (l->buddy() == k) {
                l->setBuddy(nullptr);
                ++puszczone;
            }
        }
        QCOMPARE(puszczone, 1);
    } else {
        k->setAccessibleName(QString());
    }
    const QStringList bledy = Bledy(&w);
    QCOMPARE(bledy.size(), 1);
    QVERIFY2(bledy.first().startsWith(kontrolka + QLatin1Char(' ')), qPrintable(bledy.first()));
}

QTEST_MAIN(tst_dostepnosc)
#include "tst_dostepnosc.moc"
