// The files the package installs beside the programs: the cable's udev rule, evaluated
// against sysfs attribute samples of real adapters, and the settings file type, checked
// against files the program writes.
#include <QtTest>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fnmatch.h>

#include "link/Kabel_USB.h"
#include "model/Plik_Ustawien.h"

namespace {

const QString Folder_Danych = QStringLiteral(VEZO_DATA_DIR);
const QString Regula_Kabla = Folder_Danych + QStringLiteral("/70-vezo-cable.rules");
const QString Typ_Ustawien = QStringLiteral("application/x-vezo-settings");

QString tekstPliku(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

// One device of a sysfs chain as udev sees it.
struct Urzadzenie
{
    QString subsystem;
    QString kernel;
    QString driver;
    QMap<QString, QString> attrs;
    QMap<QString, QString> env;
};

// One key of a rule: NAME{attr} op "value".
struct Klucz
{
    QString nazwa, atrybut, op, wartosc;
};

// udev's patterns: shell globs, alternatives separated by '|'.
bool pasujeWzor(const QString &wzor, const QString &wartosc)
{
    const QByteArray w = wartosc.toUtf8();
    for (const QString &alt : wzor.split(QLatin1Char('|')))
        if (::fnmatch(alt.toUtf8().constData(), w.constData(), 0) == 0)
            return true;
    return false;
}

bool sprawdz(const Klucz &k, const QString &wartosc)
{
    const bool p = pasujeWzor(k.wartosc, wartosc);
    return k.op == QLatin1String("==") ? p : !p;
}

// The rules of a file, continuation lines joined, comments and blank lines left out.
QList<QList<Klucz>> reguly(const QString &tekst, QString *blad)
{
    static const QRegularExpression klucz(
        QStringLiteral("^\\s*([A-Z_]+)(?:\\{([^}]*)\\})?\\s*(==|!=|\\+=|-=|:=|=)\\s*\"([^\"]*)\"\\s*(?:,|$)"));
    QList<QList<Klucz>> wynik;
    QString linia;
    for (const QString &surowa : tekst.split(QLatin1Char('\n'))) {
        linia += surowa;
        if (linia.endsWith(QLatin1Char('\\'))) {
            linia.chop(1);
            continue;
        }
        QString reszta = linia.trimmed();
        linia.clear();
        if (reszta.isEmpty() || reszta.startsWith(QLatin1Char('#')))
            continue;
        QList<Klucz> r;
        while (!reszta.isEmpty()) {
            const QRegularExpressionMatch m = klucz.match(reszta);
            if (!m.hasMatch()) {
                *blad = QStringLiteral("cannot read the rule at: ") + reszta;
                return {};
            }
            r.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
            reszta = reszta.mid(m.capturedLength()).trimmed();
        }
        wynik.append(r);
    }
    return wynik;
}

// Applies the rules to a device (chain[0]) with its parents after it, as udev does for an
// "add" event: the keys on the device itself, the parent keys all on one device of the
// chain. Returns the assignments of every rule that matches, as NAME{attr}op"value".
QStringList zastosuj(const QList<QList<Klucz>> &rs, const QList<Urzadzenie> &chain, QString *blad)
{
    QStringList przypisania;
    const Urzadzenie &dev = chain.first();
    for (const QList<Klucz> &r : rs) {
        bool pasuje = true;
        QList<Klucz> rodzice, akcje;
        for (const Klucz &k : r) {
            if (k.op != QLatin1String("==") && k.op != QLatin1String("!=")) {
                akcje.append(k);
            } else if (k.nazwa == QLatin1String("ACTION")) {
                pasuje &= sprawdz(k, QStringLiteral("add"));
            } else if (k.nazwa == QLatin1String("SUBSYSTEM")) {
                pasuje &= sprawdz(k, dev.subsystem);
            } else if (k.nazwa == QLatin1String("KERNEL")) {
                pasuje &= sprawdz(k, dev.kernel);
            } else if (k.nazwa == QLatin1String("DRIVER")) {
                pasuje &= sprawdz(k, dev.driver);
            } else if (k.nazwa == QLatin1String("ATTR")) {
                pasuje &= dev.attrs.contains(k.atrybut) && sprawdz(k, dev.attrs.value(k.atrybut));
            } else if (k.nazwa == QLatin1String("ENV")) {
                pasuje &= sprawdz(k, dev.env.value(k.atrybut));
            } else if (k.nazwa == QLatin1String("SUBSYSTEMS") || k.nazwa == QLatin1String("KERNELS")
                       || k.nazwa == QLatin1String("DRIVERS") || k.nazwa == QLatin1String("ATTRS")) {
                rodzice.append(k);
            } else {
                *blad = QStringLiteral("key not understood by this check: ") + k.nazwa;
                return {};
            }
        }
        if (pasuje && !rodzice.isEmpty()) {
            pasuje = std::any_of(chain.begin(), chain.end(), [&](const Urzadzenie &u) {
                return std::all_of(rodzice.begin(), rodzice.end(), [&](const Klucz &k) {
                    if (k.nazwa == QLatin1String("SUBSYSTEMS"))
                        return sprawdz(k, u.subsystem);
                    if (k.nazwa == QLatin1String("KERNELS"))
                        return sprawdz(k, u.kernel);
                    if (k.nazwa == QLatin1String("DRIVERS"))
                        return sprawdz(k, u.driver);
                    return u.attrs.contains(k.atrybut) && sprawdz(k, u.attrs.value(k.atrybut));
                });
            });
        }
        if (!pasuje)
            continue;
        for (const Klucz &k : akcje)
            przypisania.append(k.nazwa + (k.atrybut.isEmpty() ? QString() : u'{' + k.atrybut + u'}')
                               + k.op + u'"' + k.wartosc + u'"');
    }
    return przypisania;
}

// A USB serial adapter on the first port of an xHCI controller, as sysfs shows it: the
// port's tty (or the adapter's USB device itself when `podsystem` is "usb", its serial
// interface for "usb_interface") with its parents up to the root hub.
QList<Urzadzenie> adapter(const QString &podsystem, const QString &vendor, const QString &produkt,
                          const QString &opis, const QString &sterownik)
{
    const Urzadzenie tty{QStringLiteral("tty"), QStringLiteral("ttyUSB0"), QString(), {{QStringLiteral("dev"), QStringLiteral("188:0")}}, {}};
    const Urzadzenie usbSerial{QStringLiteral("usb-serial"), QStringLiteral("ttyUSB0"), sterownik, {{QStringLiteral("port_number"), QStringLiteral("0")}}, {}};
    const Urzadzenie interfejs{QStringLiteral("usb"), QStringLiteral("1-2:1.0"), sterownik,
                               {{QStringLiteral("bInterfaceNumber"), QStringLiteral("00")},
                                {QStringLiteral("interface"), opis}},
                               {{QStringLiteral("DEVTYPE"), QStringLiteral("usb_interface")}}};
    const Urzadzenie usb{QStringLiteral("usb"), QStringLiteral("1-2"), QStringLiteral("usb"),
                         {{QStringLiteral("idVendor"), vendor}, {QStringLiteral("idProduct"), produkt},
                          {QStringLiteral("product"), opis}, {QStringLiteral("serial"), QStringLiteral("A50285BI")}},
                         {{QStringLiteral("DEVTYPE"), QStringLiteral("usb_device")}}};
    const Urzadzenie hub{QStringLiteral("usb"), QStringLiteral("usb1"), QStringLiteral("usb"),
                         {{QStringLiteral("idVendor"), QStringLiteral("1d6b")}, {QStringLiteral("idProduct"), QStringLiteral("0002")},
                          {QStringLiteral("product"), QStringLiteral("xHCI Host Controller")}},
                         {{QStringLiteral("DEVTYPE"), QStringLiteral("usb_device")}}};
    if (podsystem == QLatin1String("usb"))
        return {usb, hub};
    if (podsystem == QLatin1String("usb_interface"))
        return {interfejs, usb, hub};
    return {tty, usbSerial, interfejs, usb, hub};
}

} // namespace

class TestPlikiInstalacji : public QObject
{
    Q_OBJECT

    QTemporaryDir m_xdg;

private slots:
    void initTestCase()
    {
        // The settings file type as the package installs it, and nothing else of this
        // machine's: the test sees what a fresh system would.
        QVERIFY(m_xdg.isValid());
        QVERIFY(QDir().mkpath(m_xdg.filePath(QStringLiteral("mime/packages"))));
        QVERIFY(QFile::copy(Folder_Danych + QStringLiteral("/pl.zyr.vezo.xml"),
                            m_xdg.filePath(QStringLiteral("mime/packages/pl.zyr.vezo.xml"))));
        qputenv("XDG_DATA_DIRS", m_xdg.path().toUtf8());
        qputenv("XDG_DATA_HOME", m_xdg.filePath(QStringLiteral("home")).toUtf8());
    }

    void regula_kabla_data()
    {
        QTest::addColumn<QString>("podsystem");
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("produkt");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("sterownik");
        QTest::addColumn<bool>("dostep");

        const QString kabel = QString::fromLatin1(Opis_Kabla_USB);
        QTest::newRow("the VEZO USB cable") << "tty" << "0403" << "6001" << kabel << "ftdi_sio" << true;
        QTest::newRow("another FTDI adapter") << "tty" << "0403" << "6001" << "FT232R USB UART" << "ftdi_sio" << false;
        QTest::newRow("another FTDI chip, another description") << "tty" << "0403" << "6015" << "FT231X USB UART" << "ftdi_sio" << false;
        QTest::newRow("another maker's adapter") << "tty" << "10c4" << "ea60" << "CP2102 USB to UART Bridge Controller" << "cp210x" << false;
        QTest::newRow("another maker's adapter, the cable's description")
            << "tty" << "067b" << "2303" << kabel << "pl2303" << false;
        QTest::newRow("description in other letter case") << "tty" << "0403" << "6001" << kabel.toLower() << "ftdi_sio" << false;
        // The vendor library opens the USB device node instead of the port.
        QTest::newRow("the cable's USB device") << "usb" << "0403" << "6001" << kabel << "usb" << true;
        QTest::newRow("the cable's USB interface") << "usb_interface" << "0403" << "6001" << kabel << "ftdi_sio" << false;
        QTest::newRow("another FTDI adapter's USB device") << "usb" << "0403" << "6001" << "FT232R USB UART" << "usb" << false;
        QTest::newRow("another maker's USB device, the cable's description") << "usb" << "067b" << "2303" << kabel << "usb" << false;
    }

    void regula_kabla()
    {
        QFETCH(QString, podsystem);
        QFETCH(QString, vendor);
        QFETCH(QString, produkt);
        QFETCH(QString, opis);
        QFETCH(QString, sterownik);
        QFETCH(bool, dostep);

        QString blad;
        const auto rs = reguly(tekstPliku(Regula_Kabla), &blad);
        QVERIFY2(blad.isEmpty(), qPrintable(blad));
        QVERIFY(!rs.isEmpty());
        const QStringList p = zastosuj(rs, adapter(podsystem, vendor, produkt, opis, sterownik), &blad);
        QVERIFY2(blad.isEmpty(), qPrintable(blad));
        // Access for the person at the seat only (no mode, group or owner for everyone), and
        // ModemManager told to keep away.
        const QStringList przypisania{QStringLiteral("ENV{ID_MM_DEVICE_IGNORE}=\"1\""), QStringLiteral("TAG+=\"uaccess\"")};
        QCOMPARE(p, dostep ? przypisania : QStringList{});
    }

    void regula_przed_seat_late()
    {
        // systemd turns the uaccess tag into an ACL in 73-seat-late.rules; a tag added by a
        // file that sorts after it is never acted on.
        const QString nazwa = QFileInfo(Regula_Kabla).fileName();
        QVERIFY2(nazwa < QStringLiteral("73-seat-late.rules"), qPrintable(nazwa));
    }

    void typ_pliku_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("nasz");

        Dane_Podstawowe dane;
        for (int nr = 1; nr <= Dane_Podstawowe::Rozmiar; ++nr)
            dane[nr] = quint8(nr);
        const QByteArray plik = Plik_Ustawien::Zbuduj(dane, QStringLiteral("Klatka B"));
        QByteArray inneUrzadzenie = plik;
        inneUrzadzenie[4] = 2;

        QTest::newRow("written by the program") << "ustawienia.qor" << plik << true;
        QTest::newRow("written by the program, name without extension") << "kopia_ustawien" << plik << true;
        QTest::newRow("written by the program, upper-case extension") << "KLATKA.QOR" << plik << true;
        QTest::newRow("another device's header, no extension") << "inne" << inneUrzadzenie << false;
        QTest::newRow("only the format word") << "naglowek" << QByteArray::fromHex("04000000ffffffff27000000") + QByteArray(579, 0) << false;
        QTest::newRow("plain text") << "notatka.txt" << QByteArray("Klatka B, 64 lokale\n") << false;
    }

    void typ_pliku()
    {
        QFETCH(QString, nazwa);
        QFETCH(QByteArray, bajty);
        QFETCH(bool, nasz);

        QTemporaryDir dir;
        QFile f(dir.filePath(nazwa));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bajty);
        f.close();
        const QMimeType typ = QMimeDatabase().mimeTypeForFile(f.fileName());
        QCOMPARE(typ.name() == Typ_Ustawien, nasz);
        if (nasz)
            QCOMPARE(typ.comment().isEmpty(), false);
    }

    void wpis_menu()
    {
        // The menu entry opens the file given to it, for the type the package declares.
        const QString wpis = tekstPliku(Folder_Danych + QStringLiteral("/pl.zyr.vezo.desktop"));
        const QStringList linie = wpis.split(QLatin1Char('\n'));
        QVERIFY(linie.contains(QStringLiteral("Exec=vezo %f")));
        QVERIFY(linie.contains(QStringLiteral("MimeType=") + Typ_Ustawien + u';'));
        QVERIFY(linie.contains(QStringLiteral("Icon=pl.zyr.vezo")));
        QVERIFY(QMimeDatabase().mimeTypeForName(Typ_Ustawien).isValid());
    }
};

QTEST_GUILESS_MAIN(TestPlikiInstalacji)
#include "tst_pliki_instalacji.moc"
