/*
 * Builds the factory image. Every apartment gets the generated code of table 0 and has ringing and
 * both sound flags switched on; then the fixed general parameters and options 1 and 3 are set.
 */
#include "model/Obraz_Fabryczny.h"
#include "model/Kody_Tabeli.h"

Dane_Podstawowe Obraz_Fabryczny()
{
    Dane_Podstawowe d;
    d.Ustaw_Numer_Tabeli_Kodow(0);
    const QStringList kody = Generuj_Kody_Tabeli(0);
    for (int i = 1; i <= Dane_Podstawowe::Liczba_Lokali; ++i) {
        // The generated code for apartment i sits at index i-1 and is stored as a number.
        d.Ustaw_Kod_Lokalu(i, kody[i - 1].toInt());
        d.Ustaw_Zezwolenie_Na_Dzwonienie(i, true);
        d.Ustaw_Glosno_Cicho(i, true);
        d.Ustaw_Podzwanianie(i, true);
    }
    d.Ustaw_Zacisk_Od(1);
    d.Ustaw_Zacisk_Do(32);
    d.Ustaw_Przesuniecie(0);
    d.Ustaw_Czas_Zamka_i_Opoznienie(4, 0);
    d.Ustaw_Haslo_Instalatora(0);
    d.Ustaw_Kod_Administratora(QString()); // none
    d.Ustaw_Ton_Dzwonka(3);
    d.Ustaw_Liczba_Dzwonkow(2);
    d.Ustaw_Przerwa_Miedzy_Dzwonkami(15);
    d.Ustaw_Opcja(1, true);
    d.Ustaw_Opcja(3, true); // module version 4.0
    return d;
}
