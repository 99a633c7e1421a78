#pragma once
#include "model/Ustawienia.h"
#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The texts of one setting as the grids show them: a parameter by its row (1 to 10):
// numbers without leading zeros, the password four digits, the administrator code six
// digits or string 214 "brak" / "none"; a ringing attribute two blanks and "1" or "0".
QString Tekst_Parametru(const Ustawienia &u, int wiersz);
QString Tekst_Dzwonka(bool wlaczony);

// Port 2's texts are port 1's, 40 indexes higher: the index of text nr for the port.
constexpr int Tekst_Portu(int port, int nr) { return port == 2 ? nr + 40 : nr; }
// The two description lines of I/O port 1 or 2, in the current language.
std::array<QString, 2> Opis_Funkcji_Portu(const Ustawienia &u, int port);

// Every setting of the settings tab as plain text lines, captioned in the current
// language: description, code table, the codes grid as it is laid out (rows by tens),
// parameters, unit-wide options, extra input, additional numbers, I/O ports and the
// ringing grid. For the command line and support notes.
QStringList Tekst_Ustawien(const Ustawienia &u);

// The codes grid alone, laid out as the window shows it (apartments by tens).
QStringList Tekst_Kodow_Lokali(const Ustawienia &u);

// One setting by its name, in the words of Tekst_Ustawien, and its value ("-" for none);
// also by its key, the same in every language ("codes.12", "parameters.lock_time"), with
// its value for a script: a number, a code as a four-digit text, true or false, or null.
struct Ustawienie
{
    QString nazwa;
    QString wartosc;
    QString klucz;
    QJsonValue dana;
};

// Every setting one by one, always in the same order: description, code table, the 64
// codes, parameters, options, extra input, additional numbers, I/O ports, and the three
// ringing attributes of each apartment.
QList<Ustawienie> Ustawienia_Po_Nazwie(const Ustawienia &u);

// "name: value in a → value in b" for every setting whose values differ; both lists as
// Ustawienia_Po_Nazwie gives them. The arrow is the caller's, for a terminal without "→".
QStringList Roznice_Ustawien(const QList<Ustawienie> &a, const QList<Ustawienie> &b,
                             const QString &strzalka = QStringLiteral("\u2192"));

// The settings as one JSON object: each key's dots make a level, and a number in a key
// is the place in an array counted from 1 ("codes.12" is the twelfth of "codes").
QByteArray Ustawienia_JSON(const QList<Ustawienie> &ustawienia);

// {"differences": [{"setting": key, "a": value in a, "b": value in b}, ...],
//  "bytes_without_setting": [byte number, ...]} in the order of Ustawienia_Po_Nazwie and
// of the bytes given; empty lists when nothing differs.
QByteArray Roznice_JSON(const QList<Ustawienie> &a, const QList<Ustawienie> &b, const QList<int> &bajty = {});
