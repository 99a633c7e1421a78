/*
 * Tests for the settings file format: writing an image and description, reading it back, rejecting
 * bad files, and writing dated backups. Each test works in a fresh temporary directory made by
 * init, and paths come from sciezka. Files are written through Zapisz or built as raw bytes with
 * Zbuduj and Zapisz_Plik, then read with Odczytaj or Rozbierz. The results are checked byte by
 * byte against a layout of 591 bytes: a 12-byte header, a length byte, a 50-byte description field
 * and a 528-byte image (12 + 1 + 50 + 528 = 591).
 */
#include <QtTest>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "lang/Teksty_WJ.h"
#include "model/Kopie_Ustawien.h"
#include "model/Plik_Ustawien.h"
#include "support/Pliki_Testowe.h"

using namespace Plik_Ustawien;

namespace {

// An image with something in every region of the 528 bytes, the file-only tail included.
Dane_Podstawowe probka()
{
    // Value nr*7+3 is truncated to a byte, e.g. nr 1 gives 10 and nr 40 gives 283, kept as 27, so
    // neighbouring bytes differ and a misplaced copy is caught.
    Dane_Podstawowe d;
    for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar; ++nr)
        d[nr] = quint8(nr * 7 + 3);
    return d;
}

void ustaw_slowo(QByteArray &bajty, int pozycja, qint32 v)
{
    // Writes a little-endian 32-bit word at a byte offset, used to corrupt header fields; the
    // caller must keep pozycja + 4 within the array.
    qToLittleEndian<qint32>(v, bajty.data() + pozycja);
}

// Makes every write to a regular file past `limit` bytes fail (EFBIG) while it lives.
class LimitRozmiaruPliku
{
public:
    explicit LimitRozmiaruPliku(rlim_t limit)
    {
        // SIGXFSZ is ignored first so that writing past the limit returns an error instead of
        // ending the test process.
        m_sygnal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_poprzedni);
        rlimit nowy = m_poprzedni;
        nowy.rlim_cur = limit;
        // Only the soft limit is lowered, so the destructor can raise it back to the saved value.
        m_dziala = setrlimit(RLIMIT_FSIZE, &nowy) == 0;
    }
    ~LimitRozmiaruPliku()
    {
        // Restores the limit, then the saved signal handler.
        setrlimit(RLIMIT_FSIZE, &m_poprzedni);
        std::signal(SIGXFSZ, m_sygnal);
    }
    bool dziala() const { return m_dziala; }

private:
    rlimit m_poprzedni{};
    void (*m_sygnal)(int) = nullptr;
    bool m_dziala = false;
};

} // namespace

class tst_plik_ustawien : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The text table is loaded once and language 1 chosen before any test, so the message and
        // description texts compared below come from one fixed language.
        Wczytaj_WJ_do_tablicy();
        Nr_Jezyka = 1;
    }
    void init()
    {
        // A new directory per test function keeps files from one test out of the next; sciezka
        // needs this to have run.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void uklad_i_powrot_data();
    void uklad_i_powrot();
    void koniec_obrazu_przechodzi_do_nastepnego_pliku();
    void odrzucenia_data();
    void odrzucenia();
    void dluzszy_plik_i_dlugosc_ponad_50();
    void bledy_platformy();
    void kazde_obciecie_jest_odrzucone();
    void losowe_zmiany_bez_wyjscia_poza_dane();
    void nieudany_zapis_zostawia_stary_plik();
    void kopie_zapasowe_po_dacie_i_czasie();

private:
    QString sciezka(const QString &nazwa) const { return m_dir->filePath(nazwa); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_plik_ustawien::uklad_i_powrot_data()
{
    QTest::addColumn<QString>("opis");
    QTest::addColumn<QString>("odczytany");
    QTest::addColumn<QByteArray>("pole");

    const QString pelny = QStringLiteral("Zażółć gęślą jaźń – ZAŻÓŁĆ GĘŚLĄ JAŹŃ, klatka B/12");
    // Guards the data row so that it really fills the whole 50-character description field.
    QCOMPARE(pelny.size(), 50);
    const QByteArray pelny1250 = QByteArray::fromHex(
        "5a61bff3b3e62067ea9c6cb9206a619ff12096205a41afd3a3"
        "c62047ca8c4ca5204a418fd12c206b6c61746b6120422f3132");
    QTest::newRow("50 Polish characters") << pelny << pelny << pelny1250;
    QTest::newRow("empty") << QString() << QString() << QByteArray();
    // 53 characters are written, and only the first 50 come back, in the same bytes as the full
    // row.
    QTest::newRow("longer than 50 is cut") << pelny + "XYZ" << pelny << pelny1250;
    // A letter the code page cannot hold is stored as '?' and read back as '?'.
    QTest::newRow("letter outside the code page") << QStringLiteral("klatka Ж") << "klatka ?"
                                                  << QByteArray("klatka ?");
}

void tst_plik_ustawien::uklad_i_powrot()
{
    QFETCH(QString, opis);
    QFETCH(QString, odczytany);
    QFETCH(QByteArray, pole);

    const QString plik = sciezka("a.qor");
    const Dane_Podstawowe dane = probka();
    const Wynik_Zapisu z = Zapisz(plik, dane, opis);
    QVERIFY2(z.ok, qPrintable(z.komunikat));

    const QByteArray b = Bajty_Pliku(plik);
    QCOMPARE(b.size(), 591);
    // Header words at offsets 0, 4 and 8 must be 4, 1 and 39, all little-endian.
    QCOMPARE(qFromLittleEndian<qint32>(b.constData()), 4);
    QCOMPARE(qFromLittleEndian<qint32>(b.constData() + 4), 1);
    QCOMPARE(qFromLittleEndian<qint32>(b.constData() + 8), 39);
    // Byte 12 holds the count of encoded description bytes, 0 for the empty row.
    QCOMPARE(int(quint8(b[12])), pole.size());
    QCOMPARE(b.mid(13, pole.size()), pole);
    // Unused description bytes are zero, e.g. 50 zeros for the empty row.
    QCOMPARE(b.mid(13 + pole.size(), 50 - pole.size()), QByteArray(50 - pole.size(), '\0'));
    // Image starts at offset 63 and is written unchanged.
    QCOMPARE(b.mid(63), QByteArray(reinterpret_cast<const char *>(dane.data()), 528));

    const Wynik_Odczytu w = Odczytaj(plik);
    QCOMPARE(w.stan, Wynik_Odczytu::Wczytany);
    QCOMPARE(w.opis, odczytany);
    QVERIFY(w.dane == dane);
}

// Bytes 521 to 528 are never cleared by the gathering: what a file brought must reach
// the next file written from it.
void tst_plik_ustawien::koniec_obrazu_przechodzi_do_nastepnego_pliku()
{
    // Image indices 521 to 528 sit at file offsets 63+520 to 63+527.
    QByteArray obcy = Zbuduj(Dane_Podstawowe(), QStringLiteral("z innego programu"));
    for (int k = 0; k < 8; ++k)
        obcy[63 + 520 + k] = char(0xA0 + k);
    Zapisz_Plik(sciezka("obcy.qor"), obcy);

    Wynik_Odczytu w = Odczytaj(sciezka("obcy.qor"));
    QCOMPARE(w.stan, Wynik_Odczytu::Wczytany);
    w.dane.Wyczysc_Do_Zbierania();
    w.dane.Ustaw_Kod_Lokalu(1, 1234);
    QVERIFY(Zapisz(sciezka("nowy.qor"), w.dane, w.opis).ok);

    const QByteArray nowy = Bajty_Pliku(sciezka("nowy.qor"));
    // After clearing and writing again, those eight bytes must survive unchanged.
    QCOMPARE(nowy.right(8), obcy.right(8));
    // Image indices 257 to 520 are expected to be zero after Wyczysc_Do_Zbierania.
    QCOMPARE(nowy.mid(63 + 256, 264), QByteArray(264, '\0'));
    // Ustaw_Kod_Lokalu(1, 1234) is expected to appear as these two bytes at image positions 3 and
    // 4.
    QCOMPARE(nowy.mid(63 + 2, 2), QByteArray::fromHex("0c22"));
}

void tst_plik_ustawien::odrzucenia_data()
{
    QTest::addColumn<int>("urzadzenie");
    QTest::addColumn<int>("wersja");
    QTest::addColumn<int>("dlugosc");
    QTest::addColumn<int>("nr_tekstu");
    // Text numbers show the order of checks: a device other than 1 gives 721 whatever the version,
    // device 1 with a wrong version gives 774, and a correct header that is too short gives 775.
    QTest::newRow("device 2, version 40") << 2 << 40 << 591 << 721;
    QTest::newRow("device 0, version 39") << 0 << 39 << 591 << 721;
    QTest::newRow("device 1, version 40") << 1 << 40 << 591 << 774;
    // Version bytes in the wrong byte order must not pass.
    QTest::newRow("device 1, version 0x27000000") << 1 << 0x27000000 << 591 << 774;
    // A short file with a foreign device still gives 721, so the device is checked before the
    // length.
    QTest::newRow("short, header of another device") << 2 << 39 << 100 << 721;
    QTest::newRow("short by one byte") << 1 << 39 << 590 << 775;
    QTest::newRow("header only") << 1 << 39 << 12 << 775;
    QTest::newRow("shorter than the header") << 1 << 39 << 11 << 775;
    QTest::newRow("empty") << 1 << 39 << 0 << 775;
}

void tst_plik_ustawien::odrzucenia()
{
    QFETCH(int, urzadzenie);
    QFETCH(int, wersja);
    QFETCH(int, dlugosc);
    QFETCH(int, nr_tekstu);

    QByteArray b = Zbuduj(probka(), QStringLiteral("opis"));
    ustaw_slowo(b, 4, urzadzenie);
    ustaw_slowo(b, 8, wersja);
    Zapisz_Plik(sciezka("r.qor"), b.left(dlugosc));

    const Wynik_Odczytu w = Odczytaj(sciezka("r.qor"));
    QCOMPARE(w.stan, Wynik_Odczytu::Odrzucony);
    QCOMPARE(w.nr_tekstu, nr_tekstu);
    // A rejected file yields an empty image and description, never partial data.
    QVERIFY(w.dane == Dane_Podstawowe());
    QVERIFY(w.opis.isEmpty());
}

void tst_plik_ustawien::dluzszy_plik_i_dlugosc_ponad_50()
{
    QByteArray b = Zbuduj(probka(), QString(50, QLatin1Char('x')));
    // A length byte of 200, above 50, must be capped at the field size, and bytes past 591 are
    // ignored.
    b[12] = char(200);
    b.append(QByteArray(1000, char(0x55)));
    Zapisz_Plik(sciezka("d.qor"), b);

    const Wynik_Odczytu w = Odczytaj(sciezka("d.qor"));
    QCOMPARE(w.stan, Wynik_Odczytu::Wczytany);
    QCOMPARE(w.opis, QString(50, QLatin1Char('x')));
    QVERIFY(w.dane == probka());
}

void tst_plik_ustawien::bledy_platformy()
{
    const QString brak = sciezka("nie ma.qor");
    Wynik_Odczytu w = Odczytaj(brak);
    QCOMPARE(w.stan, Wynik_Odczytu::Blad);
    // The message must name the native path and say more than the path alone.
    QVERIFY2(w.komunikat.contains(QDir::toNativeSeparators(brak)), qPrintable(w.komunikat));
    QVERIFY(w.komunikat.size() > brak.size() + 2);

    // A directory is not a file, so it must not load; only the outcome is checked, not which
    // failure.
    w = Odczytaj(m_dir->path());
    QVERIFY(w.stan != Wynik_Odczytu::Wczytany);

    const QString bez_folderu = sciezka("brak/folderu/x.qor");
    Wynik_Zapisu z = Zapisz(bez_folderu, probka(), QString());
    QVERIFY(!z.ok);
    QVERIFY2(z.komunikat.contains(QDir::toNativeSeparators(bez_folderu)), qPrintable(z.komunikat));

    z = Zapisz(m_dir->path(), probka(), QString());
    QVERIFY(!z.ok);
    // A failed write to a directory path must leave that directory in place.
    QVERIFY(QFileInfo(m_dir->path()).isDir());
}

void tst_plik_ustawien::kazde_obciecie_jest_odrzucone()
{
    const QByteArray b = Zbuduj(probka(), QStringLiteral("Zażółć"));
    const QString plik = sciezka("t.qor");
    // Every length from 0 up to Rozmiar - 1 is tried and each must be rejected as too short.
    for (int n = 0; n < Rozmiar; ++n) {
        Zapisz_Plik(plik, b.left(n));
        const Wynik_Odczytu w = Odczytaj(plik);
        QCOMPARE(w.stan, Wynik_Odczytu::Odrzucony);
        QCOMPARE(w.nr_tekstu, 775);
    }
}

// The sanitizer build turns any read past the data into a failure.
void tst_plik_ustawien::losowe_zmiany_bez_wyjscia_poza_dane()
{
    const QByteArray wzor = Zbuduj(probka(), QStringLiteral("Zażółć gęślą jaźń"));
    // A fixed seed makes every run try the same 5000 variants.
    QRandomGenerator los(20240611);
    for (int proba = 0; proba < 5000; ++proba) {
        QByteArray b = wzor;
        const int zmian = 1 + int(los.bounded(8));
        for (int k = 0; k < zmian; ++k) {
            // Favour the header and the description, where the decisions are made.
            const int pozycja = los.bounded(4) ? int(los.bounded(63)) : int(los.bounded(b.size()));
            b[pozycja] = char(los.bounded(256));
        }
        if (los.bounded(4) == 0)
            b.truncate(int(los.bounded(b.size() + 1)));
        else if (los.bounded(8) == 0)
            b.append(QByteArray(int(los.bounded(64)), char(los.bounded(256))));

        const Wynik_Odczytu w = Rozbierz(b);
        // Expected rule: a file loads only if it is at least 12 bytes long, device 1 and version
        // 39 are at offsets 4 and 8, and it is at least 591 bytes long; the word at offset 0 and
        // the length byte do not decide it.
        const bool naglowek = b.size() >= 12 && qFromLittleEndian<qint32>(b.constData() + 4) == 1
                              && qFromLittleEndian<qint32>(b.constData() + 8) == 39;
        QCOMPARE(w.stan == Wynik_Odczytu::Wczytany, naglowek && b.size() >= 591);
        if (w.stan == Wynik_Odczytu::Wczytany) {
            QVERIFY(w.opis.size() <= 50);
            // A loaded image must equal bytes 63 to 590 exactly, whatever happened to the
            // description.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(w.dane.data()), 528), b.mid(63, 528));
        }
    }
}

void tst_plik_ustawien::nieudany_zapis_zostawia_stary_plik()
{
    const QString plik = sciezka("stary.qor");
    QVERIFY(Zapisz(plik, probka(), QStringLiteral("stary")).ok);
    const QByteArray stary = Bajty_Pliku(plik);

    Wynik_Zapisu z;
    {
        // 100 bytes is below the 591 needed, so the write must fail; the limit ends at the closing
        // brace, before the checks.
        LimitRozmiaruPliku limit(100);
        if (!limit.dziala())
            QSKIP("cannot lower the file size limit here");
        z = Zapisz(plik, Dane_Podstawowe(), QStringLiteral("nowy"));
    }
    QVERIFY(!z.ok);
    QVERIFY2(z.komunikat.contains(QDir::toNativeSeparators(plik)), qPrintable(z.komunikat));
    QCOMPARE(Bajty_Pliku(plik), stary);
    // Besides the old file, no leftover file, hidden ones included, may remain after the failure.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stary.qor"});

    // With the limit lifted, the same write succeeds, so the failure came from the limit alone.
    QVERIFY(Zapisz(plik, Dane_Podstawowe(), QStringLiteral("nowy")).ok);
    QCOMPARE(Odczytaj(plik).opis, QStringLiteral("nowy"));
}

// Backups are named by their moment, never replace one another, and keep the unit's 256
// bytes as given; the file-only bytes are 0.
void tst_plik_ustawien::kopie_zapasowe_po_dacie_i_czasie()
{
    Dane_Podstawowe obraz;
    for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar; ++nr)
        obraz[nr] = quint8(nr * 31 + 1);
    // Nested folders a/b/backups do not exist yet; the backup must create them.
    const QString folder = sciezka(QStringLiteral("a/b/backups"));
    const QDateTime kiedy(QDate(2026, 3, 4), QTime(5, 6, 7));
    const Kopie_Ustawien::Wynik pierwsza = Kopie_Ustawien::Zapisz(obraz, folder, kiedy);
    // Same moment twice: the second backup gets the suffix _2 and does not overwrite the first.
    const Kopie_Ustawien::Wynik druga = Kopie_Ustawien::Zapisz(obraz, folder, kiedy);
    QVERIFY(pierwsza.ok && druga.ok);
    QCOMPARE(pierwsza.sciezka, folder + QStringLiteral("/2026-03-04_05-06-07.qor"));
    QCOMPARE(druga.sciezka, folder + QStringLiteral("/2026-03-04_05-06-07_2.qor"));
    const Wynik_Odczytu w = Odczytaj(druga.sciezka);
    QCOMPARE(w.stan, Wynik_Odczytu::Wczytany);
    // Taken before settings with neither a file nor a description.
    QCOMPARE(w.opis, QStringLiteral("Before writing settings without a file"));
    for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar; ++nr)
        QCOMPARE(w.dane[nr], nr <= 256 ? quint8(nr * 31 + 1) : quint8(0));

    QFile plik(sciezka(QStringLiteral("plik")));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    // The parent is a regular file, so the backup folder cannot be created; the result must carry
    // no path and a message naming that file.
    const Kopie_Ustawien::Wynik zla = Kopie_Ustawien::Zapisz(obraz, plik.fileName() + QStringLiteral("/backups"), kiedy);
    QVERIFY(!zla.ok);
    QVERIFY(zla.sciezka.isEmpty());
    QVERIFY2(zla.komunikat.contains(plik.fileName()), qPrintable(zla.komunikat));
}

QTEST_APPLESS_MAIN(tst_plik_ustawien)
#include "tst_plik_ustawien.moc"
