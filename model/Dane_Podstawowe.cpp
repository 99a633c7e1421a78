/*
 * Reads and writes fields of the unit's settings image, a byte array reached through operator[] at
 * the Bajt_* offsets. Each apartment code takes two bytes, whose low seven bits each carry a value
 * 0-99. Bit 7 of the first byte set means ringing is not permitted, and bit 7 of the second set
 * means ring-back is off; the code setters keep both flags. Loud-silent is one bit per apartment,
 * packed eight to a byte, and the other fields are whole bytes, 16-bit numbers, nibbles or option
 * bits. The apartment and port accessors ignore out-of-range numbers: setters do nothing, and
 * getters give false, 0 or empty text.
 */
#include "model/Dane_Podstawowe.h"
#include "model/Bity.h"
#include "model/Reguly_Ustawien.h"

#include <algorithm>

namespace {

// Apartments run from 1 to Liczba_Lokali; ports are 1 and 2 only.
bool lokal_w_zakresie(int i) { return i >= 1 && i <= Dane_Podstawowe::Liczba_Lokali; }
bool port_w_zakresie(int p) { return p == 1 || p == 2; }

// One half of a digit pair as the unit reads it.
int polowa_pary(quint8 bajt)
{
    // Bit 7 is a flag, not part of the number, so it is masked off; a value above 99 is cut to its
    // last two digits, e.g. 0x85 gives 5 and 0x7F (127) gives 27.
    const int v = bajt & 0x7F;
    return v > 99 ? v % 100 : v;
}

// Characters 1-2 and 3-4 of a text, each read as a decimal number 0 to 99, joined as
// one value 0 to 9999; -1 when either is not such a number.
int tekst_pary(QStringView tekst)
{
    // Trace: "0712" gives 7 and 12, then 712; "7a12" gives -1; "07" leaves an empty second half,
    // which fails toInt and gives -1.
    auto dwie_cyfry = [](QStringView t) {
        bool ok = false;
        const int v = t.toInt(&ok);
        return ok && v >= 0 && v <= 99 ? v : -1;
    };
    const int pierwszy = dwie_cyfry(tekst.mid(0, 2));
    const int drugi = dwie_cyfry(tekst.mid(2, 2));
    return pierwszy < 0 || drugi < 0 ? -1 : pierwszy * 100 + drugi;
}

int bajt_we_portu(int p)
{
    return p == 1 ? Dane_Podstawowe::Bajt_Wartosc_We_Portu_P1 : Dane_Podstawowe::Bajt_Wartosc_We_Portu_P2;
}

int bajt_wy_portu(int p)
{
    return p == 1 ? Dane_Podstawowe::Bajt_Wyjscie_Portu_P1 : Dane_Podstawowe::Bajt_Wyjscie_Portu_P2;
}

} // namespace

// Zeroes the bytes from the start up to, but not including, Ostatni_Bajt_Czyszczony; the bytes
// after that keep their values.
void Dane_Podstawowe::Wyczysc_Do_Zbierania()
{
    std::fill(m_bajty.begin(), m_bajty.begin() + Ostatni_Bajt_Czyszczony, quint8(0));
}

// Each byte is first reduced by polowa_pary, so flag bits do not show, and then printed in decimal
// and passed through StrToStr.
QString Dane_Podstawowe::Para_Cyfr_Tekst(quint8 pierwszy, quint8 drugi)
{
    return StrToStr(QString::number(polowa_pary(pierwszy)))
         + StrToStr(QString::number(polowa_pary(drugi)));
}

QString Dane_Podstawowe::Para_Cyfr(int nr) const
{
    return Para_Cyfr_Tekst((*this)[nr], (*this)[nr + 1]);
}

// Overwrites both bytes whole, so bit 7 of each is cleared, unlike Ustaw_Kod_Lokalu; e.g. 712
// writes 7 and 12, and the -1 from a bad text is refused.
bool Dane_Podstawowe::Ustaw_Para_Cyfr(int nr, int wartosc)
{
    if (wartosc < 0 || wartosc > 9999)
        return false;
    (*this)[nr] = static_cast<quint8>(wartosc / 100);
    (*this)[nr + 1] = static_cast<quint8>(wartosc % 100);
    return true;
}

bool Dane_Podstawowe::Ustaw_Para_Cyfr(int nr, QStringView tekst)
{
    return Ustaw_Para_Cyfr(nr, tekst_pary(tekst));
}

QString Dane_Podstawowe::Kod_Lokalu(int i) const
{
    return lokal_w_zakresie(i) ? Para_Cyfr(Bajt_Lokalu(i)) : QString();
}

// Keeps bit 7 of each byte so the ringing flags survive; e.g. a first byte of 0x80 with code 1234
// becomes 0x80|12, and the second byte gets 34 under its own flag.
bool Dane_Podstawowe::Ustaw_Kod_Lokalu(int i, int kod)
{
    if (!lokal_w_zakresie(i) || kod < 0 || kod > 9999)
        return false;
    const int nr = Bajt_Lokalu(i);
    (*this)[nr] = static_cast<quint8>(((*this)[nr] & 0x80) | (kod / 100));
    (*this)[nr + 1] = static_cast<quint8>(((*this)[nr + 1] & 0x80) | (kod % 100));
    return true;
}

bool Dane_Podstawowe::Ustaw_Kod_Lokalu(int i, QStringView kod)
{
    return Ustaw_Kod_Lokalu(i, tekst_pary(kod));
}

// A set bit means not permitted, so the getter inverts it and the setter writes !wlaczone.
bool Dane_Podstawowe::Zezwolenie_Na_Dzwonienie(int i) const
{
    return lokal_w_zakresie(i) && !((*this)[Bajt_Lokalu(i)] & 0x80);
}

void Dane_Podstawowe::Ustaw_Zezwolenie_Na_Dzwonienie(int i, bool wlaczone)
{
    if (lokal_w_zakresie(i))
        Ustaw_Bit(Bajt_Lokalu(i), 7, !wlaczone);
}

// The same inverted flag, read from bit 7 of the apartment's second byte.
bool Dane_Podstawowe::Podzwanianie(int i) const
{
    return lokal_w_zakresie(i) && !((*this)[Bajt_Lokalu(i) + 1] & 0x80);
}

void Dane_Podstawowe::Ustaw_Podzwanianie(int i, bool wlaczone)
{
    if (lokal_w_zakresie(i))
        Ustaw_Bit(Bajt_Lokalu(i) + 1, 7, !wlaczone);
}

// Apartment i sits in byte Bajt_Glosno_Cicho + (i-1)/8. The getter passes (i-1)%8+1 to IntToBina,
// while the setter passes bit (i-1)%8 to Ustaw_Bit; for apartment 10 that is byte offset 1, with 2
// and 1.
bool Dane_Podstawowe::Glosno_Cicho(int i) const
{
    if (!lokal_w_zakresie(i))
        return false;
    return IntToBina((i - 1) % 8 + 1, (*this)[Bajt_Glosno_Cicho + (i - 1) / 8]) == 1;
}

void Dane_Podstawowe::Ustaw_Glosno_Cicho(int i, bool wlaczone)
{
    if (lokal_w_zakresie(i))
        Ustaw_Bit(Bajt_Glosno_Cicho + (i - 1) / 8, (i - 1) % 8, wlaczone);
}

// Each of the three bytes goes through IntToHex and is printed in decimal; if any gives 100 or
// more, the whole code is empty text.
QString Dane_Podstawowe::Kod_Administratora() const
{
    QString kod;
    for (int k = 0; k < 3; ++k) {
        const int v = IntToHex((*this)[Bajt_Kod_Administratora + k]);
        if (v >= 100)
            return QString();
        kod += StrToStr(QString::number(v));
    }
    return kod;
}

// An empty text writes 0x7F into all three bytes; otherwise characters 1-2, 3-4 and 5-6 each go
// through HexToInt.
void Dane_Podstawowe::Ustaw_Kod_Administratora(const QString &kod)
{
    for (int k = 0; k < 3; ++k)
        Ustaw_Bajt(Bajt_Kod_Administratora + k, kod.isEmpty() ? 0x7F : HexToInt(kod.mid(2 * k, 2)));
}

// An offset of 0 means no such field: reads give 0 and writes are ignored. The value is stored low
// byte first, so bytes 0x34, 0x12 read as 0x1234.
int Dane_Podstawowe::Numer_Dodatkowy(int n) const
{
    const int nr = Bajt_Numeru_Dodatkowego(n);
    return nr == 0 ? 0 : (*this)[nr] + 256 * (*this)[nr + 1];
}

void Dane_Podstawowe::Ustaw_Numer_Dodatkowy(int n, int numer)
{
    const int nr = Bajt_Numeru_Dodatkowego(n);
    if (nr == 0)
        return;
    Ustaw_Bajt(nr, numer % 256);
    Ustaw_Bajt(nr + 1, numer / 256);
}

int Dane_Podstawowe::Adres_Numeru_Dodatkowego(int n) const
{
    const int nr = Bajt_Adresu_Numeru_Dodatkowego(n);
    return nr == 0 ? 0 : (*this)[nr];
}

void Dane_Podstawowe::Ustaw_Adres_Numeru_Dodatkowego(int n, int adres)
{
    const int nr = Bajt_Adresu_Numeru_Dodatkowego(n);
    if (nr != 0)
        Ustaw_Bajt(nr, adres);
}

int Dane_Podstawowe::Wartosc_We_Portu(int p) const
{
    return port_w_zakresie(p) ? (*this)[bajt_we_portu(p)] : 0;
}

void Dane_Podstawowe::Ustaw_Wartosc_We_Portu(int p, int wartosc)
{
    if (port_w_zakresie(p))
        Ustaw_Bajt(bajt_we_portu(p), wartosc);
}

int Dane_Podstawowe::Wyjscie_Portu(int p) const
{
    return port_w_zakresie(p) ? (*this)[bajt_wy_portu(p)] : 0;
}

void Dane_Podstawowe::Ustaw_Wyjscie_Portu(int p, int wartosc)
{
    if (port_w_zakresie(p))
        Ustaw_Bajt(bajt_wy_portu(p), wartosc);
}

// The value is kept to 0-3 by % 4. On writing, port 1 replaces the low nibble and port 2 the high
// one, and the other nibble is kept.
int Dane_Podstawowe::Funkcja_Modulu_We_Wy(int p) const
{
    return port_w_zakresie(p) ? Polbajt(p, (*this)[Bajt_Moduly_We_Wy]) % 4 : 0;
}

void Dane_Podstawowe::Ustaw_Funkcja_Modulu_We_Wy(int p, int funkcja)
{
    if (!port_w_zakresie(p))
        return;
    const int bajt = (*this)[Bajt_Moduly_We_Wy];
    const int pol = funkcja & 0x0F;
    Ustaw_Bajt(Bajt_Moduly_We_Wy, p == 1 ? (bajt & 0xF0) | pol
                                         : Polbajt_Zmien_Na_Polbajt_Bardziej_Znaczacy(pol) | (bajt & 0x0F));
}

// Options are numbered 1 to 8; the setter writes bit k-1 of the central-parameters byte.
bool Dane_Podstawowe::Opcja(int k) const
{
    return k >= 1 && k <= 8 && IntToBina(k, (*this)[Bajt_Parametry_Centrali]) == 1;
}

void Dane_Podstawowe::Ustaw_Opcja(int k, bool wlaczona)
{
    if (k >= 1 && k <= 8)
        Ustaw_Bit(Bajt_Parametry_Centrali, k - 1, wlaczona);
}

// The units digit of the byte holds the lock-time digit and the tens hold the delay: e.g. 35 gives
// delay 30 and lock digit 5. The setter adds opoznienie to the digit, so it expects a multiple of
// 10.
int Dane_Podstawowe::Czas_Zamka() const
{
    return Czas_Zamka_z_Cyfry((*this)[Bajt_Zamek_i_Opoznienie] % 10);
}

int Dane_Podstawowe::Opoznienie() const
{
    return ((*this)[Bajt_Zamek_i_Opoznienie] / 10) * 10;
}

void Dane_Podstawowe::Ustaw_Czas_Zamka_i_Opoznienie(int czas_zamka, int opoznienie)
{
    Ustaw_Bajt(Bajt_Zamek_i_Opoznienie, opoznienie + Cyfra_Czasu_Zamka(czas_zamka));
}

// Stored high byte first, unlike Numer_Dodatkowy: bytes 0x01, 0x2C give 300.
int Dane_Podstawowe::Przesuniecie() const
{
    return (*this)[Bajt_Przesuniecie] * 256 + (*this)[Bajt_Przesuniecie + 1];
}

void Dane_Podstawowe::Ustaw_Przesuniecie(int v)
{
    Ustaw_Bajt(Bajt_Przesuniecie, v / 256);
    Ustaw_Bajt(Bajt_Przesuniecie + 1, v % 256);
}

// Sets or clears one bit, 0 to 7, of byte nr and leaves the other bits as they were.
void Dane_Podstawowe::Ustaw_Bit(int nr, int bit, bool jest)
{
    const quint8 maska = static_cast<quint8>(1u << bit);
    (*this)[nr] = jest ? quint8((*this)[nr] | maska) : quint8((*this)[nr] & ~maska);
}
