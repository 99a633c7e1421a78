// Settings files: new, open, save, save as, and the window caption.
#include "lang/Teksty_WJ.h"
#include "model/Kopie_Ustawien.h"
#include "model/Mieszkancy.h"
#include "model/Plik_Ustawien.h"
#include "ui/Unit_Main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

namespace {
TForm_Main::FileDialogAnswerer g_fileAnswerer;

// "Intercom VEZO (*.qor)|*.qor" as the toolkit writes a filter.
QString Filtr_Qt(const QString &filtr)
{
    const int bar = filtr.indexOf(QLatin1Char('|'));
    return bar < 0 ? filtr : filtr.left(bar);
}
} // namespace

void TForm_Main::setFileDialogAnswerer(FileDialogAnswerer answerer)
{
    g_fileAnswerer = std::move(answerer);
}

QString TForm_Main::Folder_Dialogow()
{
    // The program's folder, as a portable install keeps its files beside it; a program
    // installed where it may not write gets the user's documents instead.
    const QString program = QCoreApplication::applicationDirPath();
    if (QFileInfo(program).isWritable())
        return program;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString TForm_Main::Pokaz_Dialog_CSV(bool zapis)
{
    const QString title = WJ(zapis ? 1130 : 1131);
    const QString filter = WJ(1132);
    if (g_fileAnswerer)
        return g_fileAnswerer(zapis, title, filter, m_folderDialogow);
    QFileDialog d(this, title, m_folderDialogow, filter);
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().first();
}

QString TForm_Main::Pokaz_Dialog_Pliku(bool zapis, const QString &folder)
{
    const QString title = WJ(zapis ? 681 : 680);
    const QString filter = WJ(682);
    const QString start = folder.isEmpty() ? m_folderDialogow : folder;
    if (g_fileAnswerer)
        return g_fileAnswerer(zapis, title, filter, start);

    QFileDialog d(this, title, start, Filtr_Qt(filter));
    d.setDefaultSuffix(QStringLiteral("qor"));
    d.setOption(QFileDialog::ReadOnly, false);
    if (zapis) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    // The backups folder is visited, not made the place for the installer's own files.
    if (folder.isEmpty())
        m_folderDialogow = d.directory().absolutePath();
    return d.selectedFiles().first();
}

QString TForm_Main::Wybierz_Plik_Ustawien()
{
    return Pokaz_Dialog_Pliku(false);
}

void TForm_Main::Ustaw_Tytul(const QString &plik)
{
    setWindowTitle(plik.isEmpty() ? Tytul_Programu : Tytul_Programu + QStringLiteral("  ::  ") + QFileInfo(plik).fileName());
}

bool TForm_Main::Zapis_danych_podstawowych_do_pliku()
{
    if (Numer_Urzadzenia != Plik_Ustawien::Numer_Urzadzenia)
        return false;
    // Gathered before the file is touched, so a failure leaves no file half-written.
    if (!D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy()) {
        MessageBox(WJ(777), QString(), Ikona_Uwaga);
        return false;
    }
    // The residents go beside the file, also under a new name; written first, so that a
    // failure leaves the settings file as it was.
    const Wynik_Mieszkancow m = Zapisz_Mieszkancow(Nazwa_Pliku_Ustawien, m_tab.Wartosci().Lokatorzy);
    if (!m.ok) {
        MessageBox(m.komunikat, QString(), Ikona_Stop);
        return false;
    }
    const Plik_Ustawien::Wynik_Zapisu w =
        Plik_Ustawien::Zapisz(Nazwa_Pliku_Ustawien, m_dane, D1_Edit_Krotki_Opis->text());
    if (!w.ok) {
        MessageBox(w.komunikat, QString(), Ikona_Stop);
        return false;
    }
    return true;
}

Plik_Ustawien::Wynik_Odczytu TForm_Main::Odczytaj_Plik_Ustawien(const QString &plik)
{
    const Plik_Ustawien::Wynik_Odczytu w = Plik_Ustawien::Odczytaj(plik);
    switch (w.stan) {
    case Plik_Ustawien::Wynik_Odczytu::Odrzucony:
        // Only the program's own text for a short file names the file.
        MessageBox(w.nr_tekstu == Plik_Ustawien::Tekst_Za_Krotki ? WJ(w.nr_tekstu).arg(QDir::toNativeSeparators(plik))
                                                                 : WJ(w.nr_tekstu),
                   QString(), Przyciski_OK | Ikona_Uwaga);
        break;
    case Plik_Ustawien::Wynik_Odczytu::Blad:
        MessageBox(w.komunikat, QString(), Ikona_Stop);
        break;
    case Plik_Ustawien::Wynik_Odczytu::Wczytany:
        break;
    }
    return w;
}

bool TForm_Main::Odczyt_danych_podstawowych_z_pliku()
{
    if (Numer_Urzadzenia != Plik_Ustawien::Numer_Urzadzenia)
        return false;
    const Plik_Ustawien::Wynik_Odczytu w = Odczytaj_Plik_Ustawien(Nazwa_Pliku_Ustawien);
    if (w.stan != Plik_Ustawien::Wynik_Odczytu::Wczytany)
        return false;
    const Wynik_Mieszkancow m = Odczytaj_Mieszkancow(Nazwa_Pliku_Ustawien);
    if (!m.ok) {
        MessageBox(m.komunikat, QString(), Ikona_Stop);
        return false;
    }
    m_tab.Ustaw_Mieszkancow(m.mieszkancy);
    D1_Edit_Krotki_Opis->setText(w.opis);
    m_dane = w.dane;
    D1_Dane_Podstawowe_z_Tablicy_do_StringGridow();
    // A backup is shown, never saved over: the next save asks for a file of its own.
    if (Kopie_Ustawien::Jest_Kopia(Nazwa_Pliku_Ustawien))
        Nazwa_Pliku_Ustawien.clear();
    Ustaw_Tytul(Nazwa_Pliku_Ustawien);
    return true;
}

void TForm_Main::Action_Plik_Otworz_ustawieniaExecute()
{
    const QString plik = Pokaz_Dialog_Pliku(false);
    if (plik.isEmpty())
        return;
    Nazwa_Pliku_Ustawien = plik;
    Odczyt_danych_podstawowych_z_pliku();
}

void TForm_Main::Action_Plik_Kopie_zapasoweExecute()
{
    const QString folder = Kopie_Ustawien::Folder();
    // The dialog should open there even before the first backup was taken.
    QDir().mkpath(folder);
    const QString plik = Pokaz_Dialog_Pliku(false, folder);
    if (plik.isEmpty())
        return;
    Nazwa_Pliku_Ustawien = plik;
    Odczyt_danych_podstawowych_z_pliku();
}

void TForm_Main::Otworz_Plik_Ustawien(const QString &plik)
{
    const QFileInfo info(plik);
    m_folderDialogow = info.absolutePath();
    Nazwa_Pliku_Ustawien = info.absoluteFilePath();
    Odczyt_danych_podstawowych_z_pliku();
}

void TForm_Main::Action_Plik_Zapisz_jako_ustawieniaExecute()
{
    QString plik = Pokaz_Dialog_Pliku(true);
    if (plik.isEmpty())
        return;
    if (QFileInfo(plik).suffix().isEmpty())
        plik += QStringLiteral(".qor");
    Nazwa_Pliku_Ustawien = plik;
    if (Zapis_danych_podstawowych_do_pliku())
        Ustaw_Tytul(Nazwa_Pliku_Ustawien);
}

void TForm_Main::Action_Plik_Zapisz_ustawieniaExecute()
{
    if (Nazwa_Pliku_Ustawien.isEmpty()) {
        Action_Plik_Zapisz_jako_ustawieniaExecute();
        return;
    }
    if (MessageBox(WJ(720) + QFileInfo(Nazwa_Pliku_Ustawien).fileName() + QLatin1Char('?'), QString(), Ikona_Pytanie | Przyciski_Tak_Nie) == Odpowiedz_Tak)
        Zapis_danych_podstawowych_do_pliku();
}

void TForm_Main::Action_Plik_Nowe_ustawieniaExecute()
{
    if (Numer_Urzadzenia != Plik_Ustawien::Numer_Urzadzenia)
        return;
    if (!Nazwa_Pliku_Ustawien.isEmpty()) {
        if (MessageBox(WJ(753), QString(), Ikona_Pytanie | Przyciski_Tak_Nie) != Odpowiedz_Tak)
            return;
        Nazwa_Pliku_Ustawien.clear();
        Ustaw_Tytul(QString());
    }
    m_tab.Ustaw_Mieszkancow(Mieszkancy());
    D1_Wyczysc_Zakladki();
}
