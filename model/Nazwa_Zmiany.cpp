/*
 * Names an undo step by comparing two settings snapshots. Miedzy adds one entry for each kind of
 * setting that differs. A single changed item is named with its number, and several items by a
 * plural text or the general one. One entry is returned as it is, several collapse to the general
 * Ustawienia text, and none gives the empty name. Tekst turns the text number into the
 * current-language string through WJ and fills any %1 with liczba.
 */
#include "model/Nazwa_Zmiany.h"
#include "lang/Teksty_WJ.h"
#include <QList>

QString Nazwa_Zmiany::Tekst() const
{
    // A text number of 0 means nothing changed, so the name is empty.
    if (tekst == 0)
        return QString();
    const QString t = WJ(tekst);
    // A text without %1 is used as it is, and liczba is ignored.
    return t.contains(QLatin1String("%1")) ? t.arg(liczba) : t;
}

namespace {
// The numbers 1 to count whose item differs.
template <typename Tablica> QList<int> Rozne(const Tablica &a, const Tablica &b)
{
    QList<int> r;
    // Index i is reported as number i+1, so a difference at index 11 is apartment, option or port
    // 12.
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            r.append(int(i) + 1);
    return r;
}
} // namespace

Nazwa_Zmiany Nazwa_Zmiany::Miedzy(const ::Ustawienia &przed, const ::Ustawienia &po)
{
    QList<Nazwa_Zmiany> rodzaje;
    // One item of a kind is named with its number, more by the kind alone.
    auto dodaj = [&rodzaje](const QList<int> &rozne, int jeden, int wiele) {
        // Example: only apartment 12's code differs, giving {Kod_Lokalu, 12}; the codes of
        // apartments 3 and 5 differ, giving {Kody_Lokali, 0}; nothing differs, giving no entry.
        if (rozne.size() == 1)
            rodzaje.append({jeden, rozne.first()});
        else if (!rozne.isEmpty())
            rodzaje.append({wiele, 0});
    };
    // An accepted code table brings its number and its codes together.
    if (przed.Numer_Tabeli_Kodow != po.Numer_Tabeli_Kodow)
        rodzaje.append({Tabela_Kodow, 0});
    else
        dodaj(Rozne(przed.Kody, po.Kody), Kod_Lokalu, Kody_Lokali);
    // Ringing settings per apartment follow the same one-or-many rule.
    dodaj(Rozne(przed.Dzwonki, po.Dzwonki), Dzwonienie_Lokalu, Dzwonienie_Lokali);
    // A change to any of these general parameters adds a single Parametry entry, however many of
    // them changed.
    if (przed.Zacisk_Od != po.Zacisk_Od || przed.Zacisk_Do != po.Zacisk_Do || przed.Przesuniecie != po.Przesuniecie
        || przed.Czas_Zamka != po.Czas_Zamka || przed.Opoznienie != po.Opoznienie
        || przed.Haslo_Instalatora != po.Haslo_Instalatora || przed.Kod_Administratora != po.Kod_Administratora
        || przed.Ton_Dzwonka != po.Ton_Dzwonka || przed.Liczba_Dzwonkow != po.Liczba_Dzwonkow
        || przed.Przerwa_Miedzy_Dzwonkami != po.Przerwa_Miedzy_Dzwonkami)
        rodzaje.append({Parametry, 0});
    // The module version sets option 3 with it.
    if (przed.Wersja_Modulu != po.Wersja_Modulu) {
        rodzaje.append({Wersja_Modulu, 0});
        ::Ustawienia bez = po;
        // Option 3 in the copy is reset to its old value before the comparison, so the option that
        // comes with the version change is not counted as a second kind.
        bez.Opcja_Wlaczona(3) = przed.Opcja_Wlaczona(3);
        dodaj(Rozne(przed.Opcje, bez.Opcje), Opcja, Ustawienia);
    } else {
        dodaj(Rozne(przed.Opcje, po.Opcje), Opcja, Ustawienia);
    }
    if (przed.Wejscie_Dodatkowe != po.Wejscie_Dodatkowe)
        rodzaje.append({Wejscie_Dodatkowe, 0});
    // A single additional number or port is named with its number; several fall back to the
    // general text, as these kinds have no plural text of their own.
    dodaj(Rozne(przed.Numery_Dodatkowe, po.Numery_Dodatkowe), Numer_Dodatkowy, Ustawienia);
    dodaj(Rozne(przed.Porty, po.Porty), Modul_We_Wy, Ustawienia);
    if (przed.Opis != po.Opis)
        rodzaje.append({Opis, 0});
    // Changes to the residents are only ever named as general settings.
    if (!(przed.Lokatorzy == po.Lokatorzy))
        rodzaje.append({Ustawienia, 0});
    if (rodzaje.isEmpty())
        return {};
    // Example: a code change and a port change give two entries, so the step is named Ustawienia.
    return rodzaje.size() == 1 ? rodzaje.first() : Nazwa_Zmiany{Ustawienia, 0};
}
