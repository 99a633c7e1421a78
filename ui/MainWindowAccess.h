#pragma once
#include "model/Poziom_Dostepu.h"
#include <QModelIndex>
#include <QString>

class MonitorUSB;
class Pracownik_Kabla;
class QWidget;
class SettingsTab;

// MessageBox flags: the buttons in the low half, the icon in the high half; and the
// button a box answers with.
inline constexpr int Przyciski_OK = 0x00;
inline constexpr int Przyciski_Tak_Nie = 0x04;
inline constexpr int Ikona_Stop = 0x10;
inline constexpr int Ikona_Pytanie = 0x20;
inline constexpr int Ikona_Uwaga = 0x30;
inline constexpr int Ikona_Informacja = 0x40;
inline constexpr int Odpowiedz_OK = 1;
inline constexpr int Odpowiedz_Tak = 6;
inline constexpr int Odpowiedz_Nie = 7;

// What a dialog may use of the main window. Dialogs hold this, not TForm_Main, so
// they depend on a handful of calls rather than on the whole window.
class MainWindowAccess
{
public:
    // The window a dialog is parented to and centred over.
    virtual QWidget *Okno() = 0;
    // The working copy of the settings, which every dialog changes through.
    virtual SettingsTab &Zakladka() = 0;
    // The one way a message is shown: (text, caption, flags) -> the button pressed.
    virtual int MessageBox(const QString &messText, const QString &messCaption, int messFlags) = 0;
    // The current cell of the codes grid and of the parameters grid (invalid for none).
    virtual QModelIndex Komorka_Kodow() const = 0;
    virtual QModelIndex Komorka_Parametrow() const = 0;
    // The apartment selected in the codes grid and in the ringing grid, -1 for none.
    virtual int Lokal_Kody() const = 0;
    virtual int Lokal_Dzwonki() const = 0;
    // Gathers the working copy into the image; false, with the image untouched, while
    // the code table or a code is not set.
    virtual bool D1_Dane_Podstawowe_ze_StringGridow_do_Tablicy() = 0;
    // The I/O description lines, after a change of what they quote.
    virtual void D1_Ustawienia_labeli_opisu_funkcji_modulow_we_wy() = 0;
    // A login's outcome: the access flags, then the device selection again so that the
    // window offers what the level offers; nothing on the tabs changes.
    virtual void Ustaw_Poziom_Dostepu(const Poziom_Dostepu &poziom) = 0;

    // For the USB test page: the lock around a send, the owner of the cable (none when
    // no cable could be bound), the connection monitor (its state and listening
    // switch), the RTS operations, and a failure to write vezo.ini (shown once a run).
    virtual void D1_Blokada(bool Wlaczona, bool Klepsydra) = 0;
    virtual Pracownik_Kabla *Pracownik() const = 0;
    virtual MonitorUSB *Monitor() const = 0;
    virtual void Ustaw_RTS() = 0;
    virtual void Kasuj_RTS() = 0;
    virtual void Zglos_Blad_INI(const QString &blad) = 0;

    // For the name cards: a settings file chosen in the open dialog (empty for cancel).
    virtual QString Wybierz_Plik_Ustawien() = 0;

protected:
    ~MainWindowAccess() = default;
};
