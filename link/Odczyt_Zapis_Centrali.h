#pragma once
#include "link/FtdiApi.h"
#include "link/Kabel_USB.h"
#include "link/LinkClock.h"
#include "model/Dane_Podstawowe.h"
#include "model/Kopie_Ustawien.h"
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Wymiana;

// The read and the write of the whole image, from the cable's open to its close. The
// window locks itself before and unlocks itself after; everything it must show or
// decide on the way is asked through the callbacks of Przebieg_VORU, at the moment it
// happens, so its gauge and message boxes keep their order with the traffic.

// What a message of a run is: an error, a warning, or a question answered yes or no.
// The window chooses the box for each kind.
enum class Rodzaj_Komunikatu { Blad, Ostrzezenie, Pytanie };

// A message by its texts: string indexes, each followed by its number of line breaks
// (CR LF), and its kind. Tekst_Komunikatu joins the texts.
struct Komunikat_VORU
{
    struct Czesc
    {
        int nr;
        int przerwy;
        bool operator==(const Czesc &o) const { return nr == o.nr && przerwy == o.przerwy; }
    };
    QList<Czesc> czesci;
    Rodzaj_Komunikatu rodzaj = Rodzaj_Komunikatu::Ostrzezenie;

    QList<int> Numery() const;
    bool operator==(const Komunikat_VORU &o) const { return czesci == o.czesci && rodzaj == o.rodzaj; }
    bool operator!=(const Komunikat_VORU &o) const { return !(*this == o); }
};

enum class Stan_VORU {
    Gotowe,           // all 32 blocks moved
    Brak_Kabla,       // 733: the monitor's last tick found no cable
    Nie_Otwarto,      // 732: the cable did not open
    Brak_Odpowiedzi,  // 731: no supported version, also after the RTS retry
    Zle_Haslo,        // 737 (read) or 730 (write)
    Brak_Hasla,       // 1000: the unit did not answer the installer password question
    Odmowa,           // write: the question was not answered Yes; nothing written
    Blad_Zbierania,   // write: the editors could not be gathered; nothing written
    Blad_Transmisji,  // a block failed for good: 735/736 (read), 727-729 (write)
    Blad_Kopii,       // write: the unit's blocks could not be read before writing (blokBledu); nothing written
    Kopia_Niezapisana, // write: the backup could not be saved (bladKopii); nothing written
    Brak_Sprawdzenia, // write: the blocks written could not be read back (blokBledu)
    Niezgodny_Odczyt, // write: the blocks read back differ from those sent (blokiRozne)
    Przerwany,        // cancelled before anything was written: a read, or a write's first pass
};

// The pass a run is in. Only the reading passes can be cancelled: a write pass and its
// check always run to their end.
enum class Etap_VORU { Odczyt, Kopia, Zapis, Sprawdzenie };


struct Wynik_VORU
{
    Stan_VORU stan = Stan_VORU::Brak_Kabla;
    bool ok() const { return stan == Stan_VORU::Gotowe; }
    int wersja = 0;              // the last version answer (0: none or not asked)
    int blokiPrzeslane = 0;      // blocks 0 to blokiPrzeslane - 1 went through
    int blokBledu = -1;          // the block that failed for good
    bool zakonczenieWyslane = false; // write: the closing command 22 01 24 went out
    QString kopia;               // write: the backup of the unit's previous image (empty: none)
    QString bladKopii;           // Kopia_Niezapisana: why
    QList<int> blokiRozne;       // Niezgodny_Odczyt: the blocks the unit holds otherwise than sent
    // When the run changed the RTS line itself (no Zmien_RTS callback): what that did.
    std::optional<Wynik_RTS> rts;
};

// What a run takes from its caller.
struct Przebieg_VORU
{
    bool Polaczenie_USB = false;   // as the monitor's last tick found it
    QString Haslo_Instalatora;     // text of Edit_Haslo_Instalatora
    bool Tryb_Admin = false;
    Stan_RTS Rts = Stan_RTS::Poczatkowy; // the RTS line; the retry toggles it

    // The version retry: true runs Ustaw_RTS, false Kasuj_RTS, on the window so that
    // its buttons follow. Unset: the run calls them itself and reports Wynik_VORU::rts.
    std::function<void(bool ustaw)> Zmien_RTS;
    // After every version query, with its result (the window selects its module version).
    std::function<void(int wersja)> Wersja;
    // The gauge: position and maximum (31 for a read, 32 for a write).
    std::function<void(int pozycja, int maksimum)> Postep;
    // A warning or error box, at the moment it is due.
    std::function<void(const Komunikat_VORU &)> Pokaz_Komunikat;
    // Write: the overwrite question 725 + 726, asked once the unit's image has been read
    // (and backed up), with that image and the one to be written; true for Yes. Unset
    // counts as No.
    std::function<bool(const Komunikat_VORU &, const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu)>
        Pytanie;
    // Write: gather the editors into the image; false when they cannot be gathered.
    // Unset: the image is written as it stands.
    std::function<bool(Dane_Podstawowe &, int wersja)> Zbierz;
    // Write: save the unit's image, read after the password gate and before the
    // question, as a backup. Unset: no backup (the image is read all the same).
    std::function<Kopie_Ustawien::Wynik(const Dane_Podstawowe &)> Zapisz_Kopie;
    // Read: show the complete image in the editors.
    std::function<void(const Dane_Podstawowe &, int wersja)> Pokaz;
    // At the start of each pass.
    std::function<void(Etap_VORU)> Etap;
    // Asked after the version query and before every block call of a read or of the
    // write's first pass; true ends the run there (Przerwany), with nothing shown and nothing written.
    std::function<bool()> Przerwano;
};

class Odczyt_Zapis_Centrali
{
public:
    static constexpr int Wywolan_Na_Blok = 4;
    static constexpr int Pauza_Po_Zapisie_Bloku_ms = 1;
    static constexpr int Pauza_Po_Bledzie_Zapisu_ms = 10;
    static constexpr int Pauza_Po_Bloku_ms = 5;
    static constexpr int Pauza_Przed_Zakonczeniem_ms = 30;
    static constexpr int Pauza_Po_Zakonczeniu_ms = 10;
    static constexpr int Maks_Postepu_Odczytu = 31;
    static constexpr int Maks_Postepu_Zapisu = 32;

    Odczyt_Zapis_Centrali(FtdiApi &api, LinkClock &clock);

    // The whole image from the unit into `dane`, block by block: after a failure the
    // blocks read so far are in `dane` while the editors (Pokaz not called) keep theirs.
    Wynik_VORU Odczytaj(Dane_Podstawowe &dane, const Przebieg_VORU &p);
    // The editors gathered into `dane` and the whole image written to the unit: first the
    // unit's image is read and saved as a backup (when asked for), then the question is
    // asked with both images; on Yes the 32 blocks are written, read back and compared
    // with what was sent, then the closing command goes.
    // Only a write whose every block reads back as sent is Gotowe.
    Wynik_VORU Zapisz(Dane_Podstawowe &dane, const Przebieg_VORU &p);

private:
    struct Start;
    bool wspolnyStart(const Przebieg_VORU &p, Wynik_VORU &w, Start &s);
    // The password gate: Gotowe when it passes, else Zle_Haslo or Brak_Hasla.
    Stan_VORU bramkaHasla(const Przebieg_VORU &p, Start &s) const;
    // Its refusal as the run reports it; `nrZlegoHasla` is 737 (read) or 730 (write).
    void odmowaBramki(const Przebieg_VORU &p, Wynik_VORU &w, Stan_VORU stan, int nrZlegoHasla) const;
    void komunikat(const Przebieg_VORU &p, Wynik_VORU &w, Stan_VORU stan, Komunikat_VORU k) const;
    void zamknij(Start &s);
    static void pokazPostep(const Przebieg_VORU &p, int pozycja, int maksimum);
    // The 32 blocks written, read back and compared, then the closing command.
    void zapiszBloki(Wymiana &wymiana, const Dane_Podstawowe &dane, const Przebieg_VORU &p, Wynik_VORU &w);
    // The unit's image before a write, and its backup; false when the run must stop
    // (stan says why).
    bool odczytajPrzedZapisem(Wymiana &wymiana, const Przebieg_VORU &p, Wynik_VORU &w, Dane_Podstawowe &w_centrali);
    // The read-back after a write: stan and blokiRozne say how it compared.
    void sprawdz(Wymiana &wymiana, const Dane_Podstawowe &wyslane, const Przebieg_VORU &p, Wynik_VORU &w);
    // Blocks 0 to 31 into `dane`, each with up to four calls, the gauge at n after block n.
    // The block that failed for good, or -1; *przeczytane counts the blocks read.
    // With `przerywalny`, a cancel ends it with Przerwany_Blok.
    static constexpr int Przerwany_Blok = -2;
    int czytajBloki(Wymiana &wymiana, Dane_Podstawowe &dane, const Przebieg_VORU &p, int maksimum,
                    int *przeczytane = nullptr, bool przerywalny = false);
    static bool przerwano(const Przebieg_VORU &p) { return p.Przerwano && p.Przerwano(); }
    static void etap(const Przebieg_VORU &p, Etap_VORU e)
    {
        if (p.Etap)
            p.Etap(e);
    }

    FtdiApi &m_api;
    LinkClock &m_clock;
};
