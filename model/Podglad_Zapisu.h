#pragma once
#include "model/Dane_Podstawowe.h"
#include <QList>
#include <QString>
#include <QStringList>

// What a write would do to the unit, worked out from the unit's image and the image
// to be written, before anything is sent.

// The numbers of the bytes, 1 to ostatni, that differ between a and b although no
// setting tells of it: bytes no setting uses, and bits of a setting's bytes that its
// value does not show (a code's byte above 99, the unused half of a port's function).
// A bit changes by a setting when writing either image's settings over the other flips
// it; any other differing bit puts its byte on the list. Ascending.
QList<int> Bajty_Bez_Ustawienia(const Dane_Podstawowe &a, const Dane_Podstawowe &b,
                                int ostatni = Dane_Podstawowe::Rozmiar_Obrazu);

// The apartments the unit serves: its handset range (bytes 255, 256) within 1 to 64;
// none when the range is empty.
QList<int> Obslugiwane_Lokale(const Dane_Podstawowe &dane);

struct Podglad_Zapisu
{
    // "name: in the unit → to be written" for every setting that changes.
    QStringList Zmiany;
    // Bytes_Bez_Ustawienia of the two images.
    QList<int> Bajty_Bez_Ustawienia;
    // The unit's served apartments and how many of their codes the write changes.
    int Obslugiwane = 0;
    int Zmienione_Kody = 0;
    // The code table numbers differ.
    bool Inna_Tabela = false;

    bool Nic_Sie_Nie_Zmieni() const { return Zmiany.isEmpty() && Bajty_Bez_Ustawienia.isEmpty(); }
    // The unit looks like another building's: another code table and more than half
    // of its served apartments' codes would change.
    bool Obca_Centrala() const { return Inna_Tabela && 2 * Zmienione_Kody > Obslugiwane; }
};

Podglad_Zapisu Podgladaj_Zapis(const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu,
                               const QString &strzalka = QStringLiteral("\u2192"));

// The preview's lines in the current language: the bytes without a setting (how many
// and which, or that none will change), the nothing-would-change question and the
// other-building warning.
QString Tekst_Bajtow_Bez_Ustawienia(const QList<int> &bajty);
QString Tekst_Nic_Sie_Nie_Zmieni();
QString Ostrzezenie_Obcej_Centrali(const Podglad_Zapisu &p);
