#include "lang/Teksty_WJ.h"
#include "model/Mieszkancy.h"
#include "model/Plik_Ustawien.h"
#include "print/Arkusze.h"
#include "support/MainWindowFixture.h"
#include "support/PdfWords.h"
#include "support/RecordingDevice.h"
#include "ui/Drukowanie_Tekstu.h"
#include "ui/Unit_Import_CSV.h"
#include "ui/Unit_Tabela_Kodow.h"
#include "ui/Unit_Wizytowki.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

// Handing a building over in the window: residents kept beside the settings file, every
// card in one go from the name-card dialog.
class tst_lokale_okno : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void residentsTravelWithTheSettingsFile();
    void everyCardAndTheChangedOnes();
    void uncheckedBoxLeavesTheSheetAsItWas();
    void csvThroughTheFileMenu();
    void codeTableDialogCountsWeakAndShared();

private:
    std::unique_ptr<MainWindowFixture> f;
    std::unique_ptr<QTemporaryDir> dir;
    QStringList odpowiedzi; // the file dialog's answers, in turn
    SettingsTab &tab() { return f->window->Zakladka(); }
    QString plik(const QString &n) const { return dir->filePath(n); }
    void otworzKarty(std::function<void(TForm_Wizytowki &)> akcja);
};

namespace {
QByteArray czytaj(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template<class T> T *w(QWidget &d, const char *name)
{
    T *x = d.findChild<T *>(QLatin1String(name));
    if (!x)
        qFatal("no control %s", name);
    return x;
}

QStringList numery(const Arkusz &a)
{
    QStringList n;
    for (int s = 0; s < Liczba_Stron(a); ++s)
        for (const Wizytowka &k : (a.strony.isEmpty() ? a.wizytowki : a.strony.at(s)).Karty)
            if (!k.Pusta)
                n << k.Numer;
    return n;
}
} // namespace

void tst_lokale_okno::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    f = std::make_unique<MainWindowFixture>();
    f->window->show();
    odpowiedzi.clear();
    TForm_Main::setFileDialogAnswerer([this](bool, const QString &, const QString &, const QString &) {
        return odpowiedzi.isEmpty() ? QString() : odpowiedzi.takeFirst();
    });
}

void tst_lokale_okno::cleanup()
{
    TForm_Main::setFileDialogAnswerer({});
    TForm_Import_CSV::setModalRunner({});
    TForm_Tabela_Kodow::setModalRunner({});
    TForm_Wizytowki::setModalRunner({});
    TForm_Wizytowki::setPdfDialogAnswerer({});
    setPrintDialogAnswerer({});
    f.reset();
}

void tst_lokale_okno::otworzKarty(std::function<void(TForm_Wizytowki &)> akcja)
{
    bool otwarty = false;
    TForm_Wizytowki::setModalRunner([&](TForm_Wizytowki &d) {
        otwarty = true;
        akcja(d);
    });
    QTest::mouseClick(f->window->findChild<QPushButton *>(QStringLiteral("D1_BitBtn_Przygotuj_wizytowki")), Qt::LeftButton);
    QVERIFY(otwarty);
}

void tst_lokale_okno::residentsTravelWithTheSettingsFile()
{
    TForm_Main &okno = *f->window;
    const QString blok = plik(QStringLiteral("blok.qor"));
    Dane_Podstawowe d;
    d.Ustaw_Zacisk_Od(1);
    d.Ustaw_Zacisk_Do(8);
    QFile q(blok);
    QVERIFY(q.open(QIODevice::WriteOnly));
    q.write(Plik_Ustawien::Zbuduj(d, QStringLiteral("Blok")));
    q.close();
    const QByteArray lista("\xEF\xBB\xBF" "Lokal;Mieszkaniec;Uwagi\r\n2;Ewa Łoś;\"klucz; piwnica\"\r\n");
    QFile m(Plik_Mieszkancow(blok));
    QVERIFY(m.open(QIODevice::WriteOnly));
    m.write(lista);
    m.close();

    odpowiedzi << blok;
    okno.Action_Plik_Otworz_ustawienia->trigger();
    QCOMPARE(tab().Lokatorzy.Nazwisko[2], QStringLiteral("Ewa Łoś"));
    QCOMPARE(tab().Lokatorzy.Uwagi[2], QStringLiteral("klucz; piwnica"));

    // Saved under another name: the settings file as before, the residents beside it.
    odpowiedzi << plik(QStringLiteral("kopia"));
    okno.Action_Plik_Zapisz_jako_ustawienia->trigger();
    QCOMPARE(czytaj(plik(QStringLiteral("kopia.qor"))).size(), 591);
    QCOMPARE(czytaj(plik(QStringLiteral("kopia.mieszkancy.csv"))), lista);
    QCOMPARE(czytaj(Plik_Mieszkancow(blok)), lista);

    // New settings forget them; opening the copy brings them back.
    okno.Action_Plik_Nowe_ustawienia->trigger();
    QVERIFY(tab().Lokatorzy.puste());
    odpowiedzi << plik(QStringLiteral("kopia.qor"));
    okno.Action_Plik_Otworz_ustawienia->trigger();
    QCOMPARE(tab().Lokatorzy.Nazwisko[2], QStringLiteral("Ewa Łoś"));
}

void tst_lokale_okno::everyCardAndTheChangedOnes()
{
    // 23 served apartments, shift 0; the old file differs in apartments 4 and 17.
    tab().Ustaw_Parametr(1, QStringLiteral("1"));
    tab().Ustaw_Parametr(2, QStringLiteral("23"));
    tab().Ustaw_Parametr(3, QStringLiteral("0"));
    tab().Lokatorzy.Nazwisko[17] = QStringLiteral("Żółkiewska");
    Dane_Podstawowe stare;
    QVERIFY(tab().D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(stare));
    stare.Ustaw_Kod_Lokalu(4, 4444);
    stare.Ustaw_Kod_Lokalu(17, 7);
    const QString stary = plik(QStringLiteral("stary.qor"));
    QFile q(stary);
    QVERIFY(q.open(QIODevice::WriteOnly));
    q.write(Plik_Ustawien::Zbuduj(stare, QString()));
    q.close();

    const QString wydruk = plik(QStringLiteral("wydruk.pdf"));
    QList<int> strony;
    setPrintDialogAnswerer([&](QPrinter &p) {
        strony << p.fromPage() << p.toPage();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(wydruk);
        return true;
    });
    QString pdf;
    TForm_Wizytowki::setPdfDialogAnswerer([&](const QString &, const QString &, const QString &) { return pdf; });

    otworzKarty([&](TForm_Wizytowki &d) {
        QStringList wszystkie;
        for (int n = 1; n <= 23; ++n)
            wszystkie << QString::number(n);
        QTest::mouseClick(w<QPushButton>(d, "Button_Wszystkie_Wizytowki"), Qt::LeftButton);
        QCOMPARE(Liczba_Stron(d.Arkusz_Podgladu()), 3);
        QCOMPARE(numery(d.Arkusz_Podgladu()), wszystkie);
        QCOMPARE(d.Arkusz_Podgladu().strony.at(2).Karty[3].Pusta, true);

        // One print job of three pages.
        QTest::mouseClick(w<QPushButton>(d, "Button2"), Qt::LeftButton);
        QCOMPARE(strony, (QList<int>{1, 3}));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPages(wydruk), 3);

        // Ticking the box puts the resident on apartment 17's card, and only there.
        QCheckBox *nazwiska = w<QCheckBox>(d, "CheckBox_Mieszkancy");
        QTest::mouseClick(nazwiska, Qt::LeftButton, {}, QPoint(8, nazwiska->height() / 2));
        QVERIFY(nazwiska->isChecked());
        QCOMPARE(d.Arkusz_Podgladu().strony.at(1).Karty[6].Mieszkaniec, QStringLiteral("Żółkiewska"));
        QCOMPARE(d.Arkusz_Podgladu().strony.at(1).Karty[5].Mieszkaniec, QString());

        // The changed ones, from the file chosen in the open dialog.
        odpowiedzi << stary;
        QTest::mouseClick(w<QPushButton>(d, "Button_Zmienione_Od_Pliku"), Qt::LeftButton);
        QCOMPARE(numery(d.Arkusz_Podgladu()), (QStringList{"4", "17"}));
        pdf = plik(QStringLiteral("zmienione.pdf"));
        QTest::mouseClick(w<QPushButton>(d, "Button_Zapisz_PDF"), Qt::LeftButton);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QList<PdfWord> slowa = pdfWords(pdf);
            QStringList t;
            for (const PdfWord &s : slowa)
                t << s.text;
            QVERIFY2(t.contains(QStringLiteral("Żółkiewska")), qPrintable(t.join(QLatin1Char(' '))));
        }

        // Compared with itself nothing changed: said, and the sheet stays.
        f->messages.clear();
        Dane_Podstawowe obecne;
        QVERIFY(tab().D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy(obecne));
        QFile t(plik(QStringLiteral("ten.qor")));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(Plik_Ustawien::Zbuduj(obecne, QString()));
        t.close();
        odpowiedzi = QStringList{t.fileName()};
        QTest::mouseClick(w<QPushButton>(d, "Button_Zmienione_Od_Pliku"), Qt::LeftButton);
        QCOMPARE(f->messages.texts(), QStringList{WJ(1155).arg(QDir::toNativeSeparators(t.fileName()))});
        QCOMPARE(numery(d.Arkusz_Podgladu()), (QStringList{"4", "17"}));

        // The ten from the first address again: one page.
        QTest::mouseClick(w<QPushButton>(d, "D1_Button_Przygotuj_wizytowki"), Qt::LeftButton);
        QCOMPARE(Liczba_Stron(d.Arkusz_Podgladu()), 1);
    });
}

void tst_lokale_okno::uncheckedBoxLeavesTheSheetAsItWas()
{
    tab().Ustaw_Parametr(1, QStringLiteral("1"));
    tab().Ustaw_Parametr(2, QStringLiteral("12"));
    const auto rysuj = [](const Arkusz_Wizytowek &a) {
        RecordingDevice r;
        QPainter p(&r);
        Ustaw_Milimetry(p, QRectF(0, 0, r.width(), r.height()));
        Rysuj_Arkusz_Wizytowek(p, a);
        p.end();
        QStringList t;
        for (const auto &x : r.texts)
            t << QStringLiteral("%1 %2 %3 %4").arg(x.text).arg(x.box.x(), 0, 'f', 2).arg(x.box.y(), 0, 'f', 2).arg(x.pt);
        for (const auto &s : r.shapes)
            t << QStringLiteral("%1 %2 %3").arg(int(s.kind)).arg(s.box.x(), 0, 'f', 2).arg(s.box.y(), 0, 'f', 2);
        return t;
    };
    Arkusz_Wizytowek bez, z;
    otworzKarty([&](TForm_Wizytowki &d) { bez = d.Wizytowki(); });
    for (int n = 1; n <= 12; ++n)
        tab().Lokatorzy.Nazwisko[n] = QStringLiteral("Mieszkaniec %1").arg(n);
    otworzKarty([&](TForm_Wizytowki &d) {
        QVERIFY(!w<QCheckBox>(d, "CheckBox_Mieszkancy")->isChecked());
        z = d.Wizytowki();
    });
    QCOMPARE(rysuj(z), rysuj(bez));
    // Ticked, the names are all that is added, each in its own field.
    otworzKarty([&](TForm_Wizytowki &d) {
        QCheckBox *c = w<QCheckBox>(d, "CheckBox_Mieszkancy");
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        z = d.Wizytowki();
    });
    QStringList dodane = rysuj(z);
    for (const QString &s : rysuj(bez))
        dodane.removeOne(s);
    QCOMPARE(dodane.size(), 10);
    RecordingDevice r;
    QPainter p(&r);
    Ustaw_Milimetry(p, QRectF(0, 0, r.width(), r.height()));
    Rysuj_Arkusz_Wizytowek(p, z);
    p.end();
    for (int k = 0; k < 10; ++k) {
        const auto *t = r.find(QStringLiteral("Mieszkaniec %1").arg(k + 1));
        QVERIFY(t);
        QVERIFY(Pole_Mieszkanca_Wizytowki(k).contains(t->box));
        // Nothing else of the card stands in the name's field.
        for (const auto &x : r.texts)
            if (x.text != t->text)
                QVERIFY2(!Pole_Mieszkanca_Wizytowki(k).intersects(x.box), qPrintable(x.text));
        for (const auto &s : r.shapes)
            if (s.kind != RecordingDevice::Shape::Rect || s.box.width() < 90)
                QVERIFY(!Pole_Mieszkanca_Wizytowki(k).intersects(s.box));
    }
}

void tst_lokale_okno::csvThroughTheFileMenu()
{
    TForm_Main &okno = *f->window;
    tab().Ustaw_Parametr(1, QStringLiteral("1"));
    tab().Ustaw_Parametr(2, QStringLiteral("3"));
    tab().Ustaw_Kod_Lokalu(1, QStringLiteral("0042"));
    tab().Ustaw_Kod_Lokalu(2, QStringLiteral("1357"));
    tab().Ustaw_Kod_Lokalu(3, QStringLiteral("2468"));
    for (int n = 1; n <= 3; ++n)
        for (int a = 0; a < 3; ++a)
            tab().Ustaw_Dzwonek(n, a, QStringLiteral("  1"));
    tab().Lokatorzy.Nazwisko[2] = QStringLiteral("Łoś");

    // Out: the served apartments, English headers in English.
    odpowiedzi << plik(QStringLiteral("lokale.csv"));
    okno.Action_Plik_Eksport_CSV->trigger();
    QCOMPARE(czytaj(plik(QStringLiteral("lokale.csv"))),
             QByteArray("\xEF\xBB\xBF" "Apartment;Code;Per;L-s;OpI;Resident;Note\r\n"
                        "1;=\"0042\";1;1;1;;\r\n2;=\"1357\";1;1;1;\xC5\x81o\xC5\x9B;\r\n3;=\"2468\";1;1;1;;\r\n"));

    // In: a preview of every change and refusal; Cancel leaves everything as it was.
    const QString wejscie = plik(QStringLiteral("nowe.csv"));
    QFile c(wejscie);
    QVERIFY(c.open(QIODevice::WriteOnly));
    c.write("Lokal,Kod,Pod,Mieszkaniec\n1,7,0,Nowak\n9,1111,0,X\n3,12b4,0,Y\n");
    c.close();
    QStringList zmiany, odrzucone;
    QString podsumowanie;
    bool zastosuj = false;
    TForm_Import_CSV::setModalRunner([&](TForm_Import_CSV &d) {
        podsumowanie = d.Label_Podsumowanie->text();
        zmiany.clear();
        odrzucone.clear();
        for (int i = 0; i < d.Lista_Zmian->count(); ++i)
            zmiany << d.Lista_Zmian->item(i)->text();
        for (int i = 0; i < d.Lista_Odrzuconych->count(); ++i)
            odrzucone << d.Lista_Odrzuconych->item(i)->text();
        QTest::mouseClick(zastosuj ? d.Button_Zastosuj : d.Button_Anuluj, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    odpowiedzi << wejscie;
    okno.Action_Plik_Import_CSV->trigger();
    QCOMPARE(podsumowanie, QStringLiteral("Changes: 3, rejected rows: 2"));
    QCOMPARE(zmiany, (QStringList{"Apartment 1, Code: 0042 → 0007", "Apartment 1, OpI: 1 → 0",
                                  "Apartment 1, Resident: \"\" → \"Nowak\""}));
    QCOMPARE(odrzucone, (QStringList{"Row 3: apartment outside the served range 1-3", "Row 4: bad code"}));
    QCOMPARE(tab().Kod_Lokalu(1), QStringLiteral("0042"));
    QVERIFY(tab().Lokatorzy.Nazwisko[1].isEmpty());

    // Apply: the grid, the residents and the image at once.
    zastosuj = true;
    odpowiedzi << wejscie;
    okno.Action_Plik_Import_CSV->trigger();
    QCOMPARE(tab().Kod_Lokalu(1), QStringLiteral("0007"));
    QCOMPARE(tab().Dzwonek(1, 2), QStringLiteral("  0"));
    QCOMPARE(tab().Lokatorzy.Nazwisko[1], QStringLiteral("Nowak"));
    QCOMPARE(tab().Kod_Lokalu(3), QStringLiteral("2468"));
    QCOMPARE(okno.Dane().Kod_Lokalu(1), QStringLiteral("0007"));

    // A file without an apartment column: said, no preview.
    QVERIFY(c.open(QIODevice::WriteOnly));
    c.write("Code;Name\r\n1;2\r\n");
    c.close();
    podsumowanie.clear();
    f->messages.clear();
    odpowiedzi << wejscie;
    okno.Action_Plik_Import_CSV->trigger();
    QVERIFY(podsumowanie.isEmpty());
    QCOMPARE(f->messages.texts(), QStringList{WJ(1140)});
}

void tst_lokale_okno::codeTableDialogCountsWeakAndShared()
{
    TForm_Main &okno = *f->window;
    okno.Tryb_Kody = true;
    okno.Wybor_Urzadzenia(1, false);
    // Judged from the codes of a table, as the rule is written.
    const auto uwagi = [](int n) {
        const QStringList k = Generuj_Kody_Tabeli(n).mid(0, 64);
        int slabe = 0, wspolne = 0;
        for (const QString &c : k) {
            slabe += QStringLiteral("0123456789").contains(c) || QStringLiteral("9876543210").contains(c) || c == QString(4, c[0]);
            wspolne += k.count(c) > 1;
        }
        return slabe == 0 && wspolne == 0 ? QStringLiteral("No weak and no shared codes")
                                          : QStringLiteral("Weak codes: %1, shared codes: %2").arg(slabe).arg(wspolne);
    };
    bool otwarty = false;
    TForm_Tabela_Kodow::setModalRunner([&](TForm_Tabela_Kodow &d) {
        otwarty = true;
        QCOMPARE(d.Label_Uwagi_Tabeli->text(), uwagi(0));
        QComboBox *numer = d.D1_ComboBox_Nr_Tabeli_Kodow;
        numer->setFocus();
        QTest::keyClicks(numer, QStringLiteral("1234"));
        QCOMPARE(numer->currentIndex(), 1234);
        QCOMPARE(d.Label_Uwagi_Tabeli->text(), uwagi(1234));
        QVERIFY(d.Label_Uwagi_Tabeli->text().startsWith(QStringLiteral("Weak codes: ")));
        QTest::mouseClick(d.Button_Nastepna_Bez_Uwag, Qt::LeftButton);
        const int n = numer->currentIndex();
        QVERIFY(n > 1234);
        QCOMPARE(d.Label_Uwagi_Tabeli->text(), QStringLiteral("No weak and no shared codes"));
        for (int m = 1235; m < n; ++m)
            QVERIFY(uwagi(m) != QStringLiteral("No weak and no shared codes"));
        // Only the choice moved: the codes wait for generate.
        QVERIFY(!d.Czy_Wygenerowano());
    });
    QTest::mouseClick(okno.D1_BitBtn_Generuj_tabele_kodow, Qt::LeftButton);
    QVERIFY(otwarty);
}

QTEST_MAIN(tst_lokale_okno)
#include "tst_lokale_okno.moc"
