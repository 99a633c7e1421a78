// A write's one question from the real window against the in-process simulated unit: the
// preview of what it changes, and the guard against another building's unit.
#include "lang/Teksty_WJ.h"
#include "model/Plik_Ustawien.h"
#include "model/Ustawienia.h"
#include "support/MainWindowFixture.h"
#include "support/Zakladka_Tekstem.h"
#include "ui/Unit_Podglad_Zapisu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
using Bajty = QList<QPair<int, int>>;

// A unit's image as its editors would gather it: code table `tabela`, apartment n's code
// n * 101 (plus one for the apartments in `inne`), the range 1 to 64 with option 6; then
// the bytes `dodatkowe` set over it.
QByteArray Obraz(int tabela, const QList<int> &inne = {}, const Bajty &dodatkowe = {})
{
    Ustawienia u;
    u.Wyczysc();
    u.Numer_Tabeli_Kodow = tabela;
    for (int n = 1; n <= Ustawienia::Liczba_Lokali; ++n)
        u.Kod(n) = (n * 101 + (inne.contains(n) ? 1 : 0)) % 10000;
    u.Zacisk_Do = 64;
    u.Opcja_Wlaczona(6) = true;
    Dane_Podstawowe d;
    if (!u.Zbierz_Obraz(d))
        return {};
    for (const auto &[nr, v] : dodatkowe)
        d[nr] = quint8(v);
    return QByteArray(reinterpret_cast<const char *>(d.data()), Dane_Podstawowe::Rozmiar_Obrazu);
}

QList<int> Od_Do(int od, int do_)
{
    QList<int> l;
    for (int n = od; n <= do_; ++n)
        l << n;
    return l;
}

void Kliknij(MainWindowFixture &f, const char *przycisk)
{
    QTest::mouseClick(f.window->findChild<QPushButton *>(przycisk), Qt::LeftButton);
    QVERIFY(f.waitForEnd());
}

// The window shown against a v3.9 unit that held `w_edytorach` when the window read it
// and holds `w_centrali` now.
void Przygotuj(MainWindowFixture &f, const QByteArray &w_edytorach, const QByteArray &w_centrali)
{
    f.unit.setVersion(0x27);
    f.unit.setImage(w_edytorach);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.endSplash();
    Kliknij(f, "Button_Odczytaj_Dane_Podstawowe");
    QCOMPARE(f.messages.texts(), QStringList());
    f.unit.setImage(w_centrali);
}

QString Tekst(std::initializer_list<int> czesci)
{
    QStringList t;
    for (int c : czesci)
        t << WJ(c);
    return t.join(QStringLiteral("\r\n"));
}
} // namespace

class tst_podglad_okno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Wczytaj_WJ_do_tablicy();
        Nr_Jezyka = 1;
    }
    void previewListsWhatTheWriteChanges_data();
    void previewListsWhatTheWriteChanges();
    void noWritesNothingAndKeepsTheBackup();
    void guardForAnotherBuilding_data();
    void guardForAnotherBuilding();
};

void tst_podglad_okno::previewListsWhatTheWriteChanges_data()
{
    QTest::addColumn<QString>("edycja");
    QTest::addColumn<Bajty>("bajtyCentrali"); // bytes without a setting the unit holds beyond the editors'
    QTest::addColumn<QString>("pytanie");
    QTest::addColumn<QString>("naglowek");
    QTest::addColumn<QStringList>("zmiany");
    QTest::addColumn<QString>("bajty");

    const QString pytanie = Tekst({725, 726});
    const QString zadnego = QStringLiteral("No byte without a setting will change.");
    const QString lista = QStringLiteral("Settings that will change:");
    // clang-format off
    QTest::newRow("nothing") << "" << Bajty{}
        << "Nothing would change: the VEZO central already holds exactly these settings. Write anyway?"
        << "" << QStringList{} << zadnego;
    QTest::newRow("a code") << "code" << Bajty{} << pytanie << lista
        << QStringList{"Local no 12: 1212 → 5678"} << zadnego;
    QTest::newRow("an option") << "option" << Bajty{} << pytanie << lista
        << QStringList{"Central parameters, Communication with module / Reset possibility: No → Yes"} << zadnego;
    QTest::newRow("a parameter") << "parameter" << Bajty{} << pytanie << lista
        << QStringList{"Parameters, Number of rings: 2 → 5"} << zadnego;
    QTest::newRow("a ringing attribute") << "ringing" << Bajty{} << pytanie << lista
        << QStringList{"Rings settings, Local no 3, Per: 1 → 0"} << zadnego;
    QTest::newRow("bytes without a setting alone") << "" << Bajty{{131, 0x11}, {208, 0x22}} << pytanie
        << "No setting will change." << QStringList{}
        << "Bytes without a setting that will change: 2 (bytes 131, 208).";
    QTest::newRow("a code and a byte without a setting") << "code" << Bajty{{252, 0x01}} << pytanie << lista
        << QStringList{"Local no 12: 1212 → 5678"} << "Bytes without a setting that will change: 1 (bytes 252).";
    QTest::newRow("all at once") << "all" << Bajty{{131, 0x11}} << pytanie << lista
        << QStringList{"Local no 3: 0303 → 1000", "Local no 12: 1212 → 5678",
                       "Parameters, Number of rings: 2 → 5",
                       "Central parameters, Communication with module / Reset possibility: No → Yes",
                       "Rings settings, Local no 3, Per: 1 → 0"}
        << "Bytes without a setting that will change: 1 (bytes 131).";
    // clang-format on
}

// The preview shows every change the write makes, in the words of a comparison, and Yes
// writes it and checks it.
void tst_podglad_okno::previewListsWhatTheWriteChanges()
{
    QFETCH(QString, edycja);
    QFETCH(Bajty, bajtyCentrali);
    QFETCH(QString, pytanie);
    QFETCH(QString, naglowek);
    QFETCH(QStringList, zmiany);
    QFETCH(QString, bajty);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    Przygotuj(f, Obraz(12), Obraz(12, {}, bajtyCentrali));
    const bool wszystko = edycja == QLatin1String("all");
    if (edycja == QLatin1String("code") || wszystko)
        Ustaw_Kod_Tekstem(w.Zakladka(), 12, QStringLiteral("5678"));
    if (wszystko)
        Ustaw_Kod_Tekstem(w.Zakladka(), 3, QStringLiteral("1000"));
    if (edycja == QLatin1String("option") || wszystko) {
        QComboBox *opcja = w.Combo(SettingsTab::Opcja(3));
        QTest::mouseClick(opcja, Qt::LeftButton);
        QTest::keyClick(opcja, Qt::Key_Down);
        QTest::keyClick(opcja, Qt::Key_Return);
        QCOMPARE(opcja->currentIndex(), 1);
    }
    if (edycja == QLatin1String("parameter") || wszystko)
        Ustaw_Parametr_Tekstem(w.Zakladka(), 9, QStringLiteral("5"));
    if (edycja == QLatin1String("ringing") || wszystko)
        Ustaw_Dzwonek_Tekstem(w.Zakladka(), 3, 0, QStringLiteral("  0"));

    Kliknij(f, "Button_Zapisz_Dane_Podstawowe");

    QCOMPARE(f.messages.previews().size(), 1);
    const MessageRecorder::Preview &p = f.messages.previews().first();
    QCOMPARE(p.question, pytanie);
    QCOMPARE(p.caption, naglowek);
    QCOMPARE(p.changes, zmiany);
    QCOMPARE(p.bytes, bajty);
    QCOMPARE(p.warning, QString());
    QVERIFY(p.yesEnabled);
    QCOMPARE(f.messages.messages().first().caption, QStringLiteral("VEZO v2.3"));
    // The one box of a write that went through.
    QCOMPARE(f.messages.messages().size(), 1);

    // Yes wrote the editors and checked them: the bytes without a setting are cleared.
    QVERIFY2(w.Label_Wynik_Zapisu->text().startsWith(QStringLiteral("Written and checked.")),
             qPrintable(w.Label_Wynik_Zapisu->text()));
    const QByteArray jednostka = f.unit.imageBytes();
    QCOMPARE(quint8(jednostka[130]), quint8(0));
    QCOMPARE(quint8(jednostka[207]), quint8(0));
    if (edycja == QLatin1String("code") || wszystko)
        QCOMPARE(jednostka.mid(24, 2).toHex(), QByteArray("384e")); // apartment 12: 56 78
    if (edycja.isEmpty() && bajtyCentrali.isEmpty())
        QCOMPARE(jednostka, Obraz(12));
}

// No writes nothing: not one block header, no closing command, the unit as it was, and
// the backup taken before the question stays.
void tst_podglad_okno::noWritesNothingAndKeepsTheBackup()
{
    MainWindowFixture f;
    TForm_Main &w = *f.window;
    Przygotuj(f, Obraz(12), Obraz(12));
    Ustaw_Kod_Tekstem(w.Zakladka(), 12, QStringLiteral("5678"));
    f.unit.clearRecord();
    f.messages.answerQuestions(Odpowiedz_Nie);

    Kliknij(f, "Button_Zapisz_Dane_Podstawowe");

    QCOMPARE(f.messages.previews().size(), 1);
    QCOMPARE(f.messages.previews().first().changes, QStringList{"Local no 12: 1212 → 5678"});
    for (const QByteArray &ramka : f.unit.frames()) {
        QVERIFY2(quint8(ramka[0]) != 0x56, ramka.toHex(' ').constData());
        QVERIFY2(quint8(ramka[0]) != 0x22, ramka.toHex(' ').constData());
    }
    QCOMPARE(f.unit.imageBytes(), Obraz(12));
    const QStringList kopie = QDir(f.backupsDir()).entryList(QDir::Files);
    QCOMPARE(kopie.size(), 1);
    const QString kopia = QDir(f.backupsDir()).filePath(kopie.first());
    const Plik_Ustawien::Wynik_Odczytu k = Plik_Ustawien::Odczytaj(kopia);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(k.dane.data()), 256), Obraz(12));
    QCOMPARE(w.Label_Wynik_Zapisu->text(),
             QStringLiteral("Not written: the write was not confirmed. Backup: %1").arg(QDir::toNativeSeparators(kopia)));
    QVERIFY(!w.Blokada_Wlaczona);
    QVERIFY(!f.api.isOpen());
}

void tst_podglad_okno::guardForAnotherBuilding_data()
{
    QTest::addColumn<QByteArray>("edytory");
    QTest::addColumn<QByteArray>("centrala");
    QTest::addColumn<QString>("ostrzezenie"); // empty: no guard
    QTest::addColumn<QString>("odpowiedz");   // "tick, yes", "yes", "enter", "tick, enter"
    QTest::addColumn<bool>("zapisano");

    const QString obca = QStringLiteral("The unit's settings look like another building's: 41 of 64 apartment codes would change.");
    const QByteArray budynekA = Obraz(12), budynekB = Obraz(345, Od_Do(1, 41));
    // clang-format off
    QTest::newRow("another building, ticked, Yes")  << budynekB << budynekA << obca << "tick, yes" << true;
    QTest::newRow("another building, Yes alone")    << budynekB << budynekA << obca << "yes" << false;
    QTest::newRow("another building, Enter")        << budynekB << budynekA << obca << "enter" << false;
    QTest::newRow("another building, ticked, Enter") << budynekB << budynekA << obca << "tick, enter" << true;
    QTest::newRow("another table, three codes")     << Obraz(345, {5, 6, 7}) << budynekA << "" << "yes" << true;
    QTest::newRow("same table, every code")         << Obraz(12, Od_Do(1, 64)) << budynekA << "" << "yes" << true;
    // Only the apartments the unit serves count: 1 to 32 of its range, 17 of them change.
    QTest::newRow("unit serving 1-32, 17 change")
        << Obraz(345, Od_Do(16, 64)) << Obraz(12, {}, {{256, 32}})
        << "The unit's settings look like another building's: 17 of 32 apartment codes would change." << "tick, yes" << true;
    QTest::newRow("unit serving 1-32, 16 change")
        << Obraz(345, Od_Do(17, 64)) << Obraz(12, {}, {{256, 32}}) << "" << "yes" << true;
    // clang-format on
}

// A unit of another code table whose served apartments' codes would mostly change is
// written only once the installer ticks that it is the right unit.
void tst_podglad_okno::guardForAnotherBuilding()
{
    QFETCH(QByteArray, edytory);
    QFETCH(QByteArray, centrala);
    QFETCH(QString, ostrzezenie);
    QFETCH(QString, odpowiedz);
    QFETCH(bool, zapisano);

    MainWindowFixture f;
    TForm_Main &w = *f.window;
    Przygotuj(f, edytory, centrala);
    bool takPrzedZaznaczeniem = true;
    bool otwartePoTak = false;
    f.messages.onPreview([&](TForm_Podglad_Zapisu &d) {
        QCOMPARE(d.CheckBox_Wlasciwa_Centrala != nullptr, !ostrzezenie.isEmpty());
        takPrzedZaznaczeniem = d.Button_Tak->isEnabled();
        if (odpowiedz.startsWith(QLatin1String("tick"))) {
            QTest::mouseClick(d.CheckBox_Wlasciwa_Centrala, Qt::LeftButton);
            QVERIFY(d.CheckBox_Wlasciwa_Centrala->isChecked());
            QVERIFY(d.Button_Tak->isEnabled());
        }
        if (odpowiedz.endsWith(QLatin1String("enter"))) {
            QTest::keyClick(&d, Qt::Key_Return);
        } else {
            QTest::mouseClick(d.Button_Tak, Qt::LeftButton);
            otwartePoTak = d.isVisible();
        }
    });

    Kliknij(f, "Button_Zapisz_Dane_Podstawowe");

    QCOMPARE(f.messages.previews().size(), 1);
    const MessageRecorder::Preview &p = f.messages.previews().first();
    QCOMPARE(p.warning, ostrzezenie);
    QCOMPARE(p.question, Tekst({725, 726}));
    // Yes waits for the tick box; a click on it before does nothing.
    QCOMPARE(takPrzedZaznaczeniem, ostrzezenie.isEmpty());
    QCOMPARE(otwartePoTak, !ostrzezenie.isEmpty() && odpowiedz == QLatin1String("yes"));
    QCOMPARE(f.unit.imageBytes() == edytory, zapisano);
    QCOMPARE(f.unit.imageBytes() == centrala, !zapisano);
    QCOMPARE(w.Label_Wynik_Zapisu->text().startsWith(QStringLiteral("Written and checked.")), zapisano);
    // The backup is taken before the question either way.
    QCOMPARE(QDir(f.backupsDir()).entryList(QDir::Files).size(), 1);
}

QTEST_MAIN(tst_podglad_okno)
#include "tst_podglad_okno.moc"
