#pragma once
#include "model/Podglad_Zapisu.h"
#include "model/Tekst_Ustawien.h"
#include <QString>

class QCommandLineParser;

// How show and diff print: for a person, in the language of --lang or the environment
// with an arrow the terminal can show, or with --json for a script, in keys that are
// the same in every language.
void Dodaj_Opcje_Wyjscia(QCommandLineParser &parser);

// Takes --lang (or the environment's language) as the language of everything printed,
// and --json for show and diff. False, with the reason, for a --lang other than pl or en.
bool Ustaw_Wyjscie(const QCommandLineParser &parser, QString *blad);

bool Wyjscie_JSON();

// Every setting of a file, for show.
void Wypisz_Ustawienia(const Ustawienia &u);

// Every setting that differs, then the bytes without a setting that do (their count and
// numbers); true when anything does.
bool Wypisz_Roznice(const QList<Ustawienie> &a, const QList<Ustawienie> &b, const QList<int> &bajty);

// What a write would change, before its question and like it on standard error: the
// settings that change (or that none will) and the bytes without a setting.
Podglad_Zapisu Wypisz_Podglad(const Dane_Podstawowe &w_centrali, const Dane_Podstawowe &do_zapisu);
