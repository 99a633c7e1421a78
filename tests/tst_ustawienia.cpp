// The typed settings and the image: each setting gathered into its bytes as the unit
// encodes it, and shown back from them.
#include "lang/Teksty_WJ.h"
#include "model/Ustawienia.h"
#include <QtTest>
#include <functional>
#include <map>

namespace {
using Zmiana = std::function<void(Ustawienia &)>;
using Bajty = QList<QPair<int, int>>;

// Factory settings with code table 0 and every code 0000: all flags on.
Ustawienia Fabryczne()
{
    // Wyczysc sets the cleared defaults, and the two overrides then fix the table number and every
    // code at 0, so bytes 1 to 130 are known before any change is applied.
    Ustawienia u;
    u.Wyczysc();
    u.Numer_Tabeli_Kodow = 0;
    u.Kody.fill(0);
    return u;
}

// Every byte of an image that no gathering writes, before the gathering.
constexpr quint8 Wypelnienie = 0xA5;

// Holds the named changes. The keys are the zmiana column of gatheredAndShown_data, looked up with
// at(), so a row naming a key missing here throws std::out_of_range. The map is built once as a
// function-local static.
const std::map<QString, Zmiana> &Zmiany()
{
    static const std::map<QString, Zmiana> z{
        {"table number", [](Ustawienia &u) { u.Numer_Tabeli_Kodow = 4711; }},
        {"code with Zez off, Pod on", [](Ustawienia &u) { u.Kod(7) = 712; u.Dzwonek(7).Zezwolenie = false; }},
        {"code with Pod off", [](Ustawienia &u) { u.Kod(2) = 1203; u.Dzwonek(2).Podzwanianie = false; }},
        {"highest code", [](Ustawienia &u) { u.Kod(64) = 9999; }},
        {"G-c off, first apartment", [](Ustawienia &u) { u.Dzwonek(1).Glosno_Cicho = false; }},
        {"G-c off, last apartment", [](Ustawienia &u) { u.Dzwonek(64).Glosno_Cicho = false; }},
        {"range", [](Ustawienia &u) { u.Zacisk_Od = 3; u.Zacisk_Do = 40; }},
        {"shift", [](Ustawienia &u) { u.Przesuniecie = 300; }},
        {"lock 10, delay 20", [](Ustawienia &u) { u.Czas_Zamka = 10; u.Opoznienie = 20; }},
        {"lock 4, delay 250", [](Ustawienia &u) { u.Czas_Zamka = 4; u.Opoznienie = 250; }},
        {"password", [](Ustawienia &u) { u.Haslo_Instalatora = 417; }},
        {"administrator code", [](Ustawienia &u) { u.Kod_Administratora = 123456; }},
        {"administrator code 000000", [](Ustawienia &u) { u.Kod_Administratora = 0; }},
        {"no administrator code", [](Ustawienia &u) { u.Kod_Administratora = Ustawienia::Brak; }},
        {"ringing", [](Ustawienia &u) { u.Ton_Dzwonka = 5; u.Liczba_Dzwonkow = 9; u.Przerwa_Miedzy_Dzwonkami = 20; }},
        {"options 1 and 6", [](Ustawienia &u) { u.Opcje.fill(false); u.Opcja_Wlaczona(1) = u.Opcja_Wlaczona(6) = true; }},
        {"option 8 alone", [](Ustawienia &u) { u.Opcje.fill(false); u.Opcja_Wlaczona(8) = true; }},
        {"extra input", [](Ustawienia &u) { u.Wejscie_Dodatkowe = 12; }},
        {"additional number 1", [](Ustawienia &u) { u.Numer_Dod(1) = {513, 7}; }},
        {"additional number 2", [](Ustawienia &u) { u.Numer_Dod(2) = {2, 64}; }},
        {"additional number 3", [](Ustawienia &u) { u.Numer_Dod(3) = {999, 1}; }},
        {"additional number 4", [](Ustawienia &u) { u.Numer_Dod(4) = {256, 33}; }},
        {"additional number without selection", [](Ustawienia &u) { u.Numer_Dod(2) = {Ustawienia::Brak, Ustawienia::Brak}; }},
        {"ports", [](Ustawienia &u) { u.Port(1).Wartosc_We = 200; u.Port(2).Wartosc_We = 3; u.Port(1).Wyjscie = 1; u.Port(2).Wyjscie = 17; }},
        {"modules 3 and 1", [](Ustawienia &u) { u.Port(1).Funkcja_Modulu = 3; u.Port(2).Funkcja_Modulu = 1; }},
    };
    return z;
}
} // namespace

class tst_ustawienia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Wczytaj_WJ_do_tablicy(); }
    void gatheredAndShown_data();
    void gatheredAndShown();
    void factorySettingsGatherToTheirBytes();
    void unsetNumbersCannotBeGathered_data();
    void unsetNumbersCannotBeGathered();
    void showingKeepsDescriptionAndModuleVersion();
    void listsReadAndWriteTheirSetting_data();
    void listsReadAndWriteTheirSetting();
};

void tst_ustawienia::gatheredAndShown_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<Bajty>("bajty");
    // Whether showing the gathered image gives the same settings back.
    QTest::addColumn<bool>("wraca");

    // Digit pairs: 4711 is stored as 47 in byte 1 and 11 in byte 2.
    QTest::newRow("table number") << "table number" << Bajty{{1, 47}, {2, 11}} << true;
    // Apartment i's code sits in bytes 2i + 1 and 2i + 2. For apartment 7 those are bytes 15 and
    // 16, and Zez off sets the top bit of the first pair, so 07 becomes 0x87.
    QTest::newRow("code 0712, Zez off") << "code with Zez off, Pod on" << Bajty{{15, 0x87}, {16, 12}} << true;
    // For apartment 2 (bytes 5 and 6), Pod off sets the top bit of the second pair instead, so 03
    // becomes 0x83.
    QTest::newRow("code 1203, Pod off") << "code with Pod off" << Bajty{{5, 12}, {6, 0x83}} << true;
    // Apartment 64 is stored in bytes 129 and 130, the last code pair; 9999 is the largest value
    // two digit pairs hold.
    QTest::newRow("code 9999") << "highest code" << Bajty{{129, 99}, {130, 99}} << true;
    // G-c takes one bit per apartment over bytes 209 to 216, with the bit set when G-c is on.
    // Apartment 1 is bit 0 of byte 209, so clearing it gives 0xFE.
    QTest::newRow("G-c apartment 1") << "G-c off, first apartment" << Bajty{{209, 0xFE}, {210, 0xFF}} << true;
    // Apartment 64 is bit 7 of byte 216, so clearing it gives 0x7F.
    QTest::newRow("G-c apartment 64") << "G-c off, last apartment" << Bajty{{215, 0xFF}, {216, 0x7F}} << true;
    QTest::newRow("range 3 to 40") << "range" << Bajty{{255, 3}, {256, 40}} << true;
    // The shift is two bytes, high byte first: 300 = 1 * 256 + 44.
    QTest::newRow("shift 300") << "shift" << Bajty{{253, 1}, {254, 44}} << true;
    // Lock time and delay are checked through the single byte 250 they share.
    QTest::newRow("lock 10, delay 20") << "lock 10, delay 20" << Bajty{{250, 20}} << true;
    QTest::newRow("lock 4, delay 250") << "lock 4, delay 250" << Bajty{{250, 254}} << true;
    QTest::newRow("password 0417") << "password" << Bajty{{238, 4}, {239, 17}} << true;
    // The administrator code takes three bytes of two decimal digits each, so 123456 is stored as
    // 0x12, 0x34, 0x56.
    QTest::newRow("administrator 123456") << "administrator code" << Bajty{{233, 0x12}, {234, 0x34}, {235, 0x56}} << true;
    QTest::newRow("administrator 000000") << "administrator code 000000" << Bajty{{233, 0}, {234, 0}, {235, 0}} << true;
    // Brak is stored as 0x7F in all three bytes, unlike 000000 in the row above.
    QTest::newRow("no administrator code") << "no administrator code" << Bajty{{233, 0x7F}, {234, 0x7F}, {235, 0x7F}} << true;
    QTest::newRow("tone, rings, pause") << "ringing" << Bajty{{236, 5}, {231, 9}, {232, 20}} << true;
    // Option n is bit n - 1 of byte 249, so options 1 and 6 give 0x01 | 0x20 = 0x21.
    QTest::newRow("options 1 and 6") << "options 1 and 6" << Bajty{{249, 0x21}} << true;
    QTest::newRow("option 8") << "option 8 alone" << Bajty{{249, 0x80}} << true;
    QTest::newRow("extra input 12") << "extra input" << Bajty{{240, 12}} << true;
    // Additional numbers are stored low byte first, then their address: 513 = 2 * 256 + 1 gives
    // bytes 1 and 2, then 7.
    QTest::newRow("number 1: 513 at 7") << "additional number 1" << Bajty{{241, 1}, {242, 2}, {243, 7}} << true;
    QTest::newRow("number 2: 2 at 64") << "additional number 2" << Bajty{{245, 2}, {246, 0}, {247, 64}} << true;
    // Numbers 3 and 4 start at bytes 217 and 221, apart from numbers 1 and 2 at 241 and 245. Here
    // 999 = 3 * 256 + 0xE7.
    QTest::newRow("number 3: 999 at 1") << "additional number 3" << Bajty{{217, 0xE7}, {218, 3}, {219, 1}} << true;
    QTest::newRow("number 4: 256 at 33") << "additional number 4" << Bajty{{221, 0}, {222, 1}, {223, 33}} << true;
    // No selection stores 255 (and 0); 255 is a number its list has, an address it has not.
    QTest::newRow("number without selection") << "additional number without selection"
                                              << Bajty{{245, 255}, {246, 0}, {247, 255}} << false;
    // Bytes 225 and 226 hold the input values of ports 1 and 2, and bytes 227 and 228 hold their
    // outputs.
    QTest::newRow("ports") << "ports" << Bajty{{225, 200}, {226, 3}, {227, 1}, {228, 17}} << true;
    // Both module functions share byte 229, port 1 in the low nibble and port 2 in the high
    // nibble, so 3 and 1 give 0x13.
    QTest::newRow("modules 3 and 1") << "modules 3 and 1" << Bajty{{229, 0x13}} << true;
}

void tst_ustawienia::gatheredAndShown()
{
    QFETCH(QString, zmiana);
    QFETCH(Bajty, bajty);
    QFETCH(bool, wraca);
    // Each row starts from the same base, so the only difference is the named change.
    Ustawienia u = Fabryczne();
    Zmiany().at(zmiana)(u);

    Dane_Podstawowe d;
    // Filling the image with 0xA5 first shows which bytes are written: the unset bytes listed
    // below must end up 0, and bytes 521 to 528 must still hold the fill.
    std::fill(d.data(), d.data() + Dane_Podstawowe::Rozmiar, Wypelnienie);
    // Zbierz_Obraz returns false for settings it refuses to encode; see
    // unsetNumbersCannotBeGathered.
    QVERIFY(u.Zbierz_Obraz(d));
    for (const auto &[nr, v] : bajty)
        QVERIFY2(d[nr] == v, qPrintable(QStringLiteral("byte %1: %2, expected %3").arg(nr).arg(d[nr]).arg(v)));
    // Bytes without a setting are cleared, the file's last eight bytes kept.
    for (int nr : {220, 224, 230, 237, 244, 248, 251, 252, 257, 300, 520})
        QVERIFY2(d[nr] == 0, qPrintable(QString::number(nr)));
    // The image's last eight bytes are left as they were before the gathering.
    for (int nr = 521; nr <= 528; ++nr)
        QCOMPARE(int(d[nr]), int(Wypelnienie));

    // The image is shown into factory settings rather than a default-constructed object, so fields
    // the image does not carry still match u.
    Ustawienia shown = Fabryczne();
    shown.Pokaz_Obraz(d);
    // wraca is false only for the no-selection row: 255 comes back as a number, but the address
    // 255 is not in its list, so the shown settings differ.
    if (wraca)
        QVERIFY(shown == u);
    else
        QVERIFY(shown != u);
    // Gathered again, the same bytes.
    Dane_Podstawowe again = d;
    // Even when the settings differ, gathering them again must reproduce the same bytes.
    QVERIFY(shown.Zbierz_Obraz(again));
    QVERIFY(again == d);
}

// The cleared settings are the factory image's.
void tst_ustawienia::factorySettingsGatherToTheirBytes()
{
    Dane_Podstawowe d;
    // Examples: 2 rings with a pause of 15, tone 3, only option 1 on (0x01), range 1 to 32, and
    // all G-c bits set in bytes 209 and 216.
    QVERIFY(Fabryczne().Zbierz_Obraz(d));
    const Bajty pinned{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {231, 2}, {232, 15}, {233, 0x7F}, {234, 0x7F}, {235, 0x7F},
                       {236, 3}, {238, 0}, {239, 0}, {240, 0}, {249, 0x01}, {250, 4}, {209, 0xFF}, {216, 0xFF},
                       {255, 1}, {256, 32}};
    for (const auto &[nr, v] : pinned)
        QVERIFY2(d[nr] == v, qPrintable(QString::number(nr)));
}

void tst_ustawienia::unsetNumbersCannotBeGathered_data()
{
    QTest::addColumn<QString>("co");
    QTest::newRow("code not set") << "code";
    QTest::newRow("table number not set") << "table";
    // Values above 9999 do not fit two digit pairs and are refused the same way as Brak.
    QTest::newRow("code above 9999") << "code10000";
    QTest::newRow("password above 9999") << "password";
}

void tst_ustawienia::unsetNumbersCannotBeGathered()
{
    QFETCH(QString, co);
    Ustawienia u = Fabryczne();
    if (co == "code")
        u.Kod(12) = Ustawienia::Brak;
    else if (co == "table")
        u.Numer_Tabeli_Kodow = Ustawienia::Brak;
    else if (co == "code10000")
        u.Kod(12) = 10000;
    else
        u.Haslo_Instalatora = 10000;
    Dane_Podstawowe d;
    // The image is seeded with known bytes so that a partial write before the refusal would show:
    // a failed gathering must leave the image exactly as it was.
    d[1] = 42;
    d[100] = 42;
    const Dane_Podstawowe before = d;
    QVERIFY(!u.Zbierz_Obraz(d));
    QVERIFY(d == before);
}

void tst_ustawienia::showingKeepsDescriptionAndModuleVersion()
{
    Ustawienia u = Fabryczne();
    // The description and the module version are not part of the image, so showing the image must
    // leave both unchanged.
    u.Opis = QStringLiteral("Klatka B");
    u.Wersja_Modulu = 1;
    Dane_Podstawowe d;
    // 0x04 is bit 2, so option 3 alone is on. Option 1, which the factory settings turn on, goes
    // off: showing replaces the option bits rather than merging them.
    d[249] = 0x04;
    u.Pokaz_Obraz(d);
    QCOMPARE(u.Opis, QStringLiteral("Klatka B"));
    QCOMPARE(u.Wersja_Modulu, 1);
    QVERIFY(u.Opcja_Wlaczona(3));
    QVERIFY(!u.Opcja_Wlaczona(1));
}

void tst_ustawienia::listsReadAndWriteTheirSetting_data()
{
    QTest::addColumn<int>("lista");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<int>("bajt");
    QTest::addColumn<int>("wartosc");
    // Each row holds the list, the position chosen in it, the byte where the choice lands, and the
    // value expected in that byte.
    QTest::newRow("extra input") << int(Ustawienia::Wejscie_dodatkowe) << 255 << 240 << 255;
    // The factory settings already have option 1 on (0x01), so turning option 4 on adds bit 3,
    // giving 0x09.
    QTest::newRow("option 4 on") << int(Ustawienia::Opcja(4)) << 1 << 249 << 0x09;
    QTest::newRow("option 1 off") << int(Ustawienia::Opcja(1)) << 0 << 249 << 0x00;
    // For a number list the position is the number itself, and byte 217 holds its low byte: 700 %
    // 256 = 188.
    QTest::newRow("number 3") << int(Ustawienia::Numer_dodatkowy(3)) << 700 << 217 << 700 % 256;
    QTest::newRow("address 4") << int(Ustawienia::Adres_dodatkowy(4)) << 64 << 223 << 64;
    // Position 65 lies past the address list. The image stores 255, and showing it back gives -1.
    QTest::newRow("address past its list") << int(Ustawienia::Adres_dodatkowy(1)) << 65 << 243 << 255;
    QTest::newRow("output port 2") << int(Ustawienia::Wyjscie_portu_P2) << 9 << 228 << 9;
    // Module 2's function sits in the high nibble of byte 229, so position 2 gives 0x20.
    QTest::newRow("module 2") << int(Ustawienia::Modul_we_wy_2) << 2 << 229 << 0x20;
}

void tst_ustawienia::listsReadAndWriteTheirSetting()
{
    QFETCH(int, lista);
    QFETCH(int, pozycja);
    QFETCH(int, bajt);
    QFETCH(int, wartosc);
    Ustawienia u = Fabryczne();
    const auto l = Ustawienia::Lista(lista);
    u.Ustaw_Pozycje(l, pozycja);
    Dane_Podstawowe d;
    QVERIFY(u.Zbierz_Obraz(d));
    QCOMPARE(int(d[bajt]), wartosc);
    Ustawienia shown = Fabryczne();
    shown.Pokaz_Obraz(d);
    // A position inside the list comes back unchanged; one at or past Liczba_Pozycji comes back as
    // -1.
    QCOMPARE(shown.Pozycja(l), pozycja < Ustawienia::Liczba_Pozycji(l) ? pozycja : -1);
}

QTEST_MAIN(tst_ustawienia)
#include "tst_ustawienia.moc"
