#pragma once
#include <QByteArray>
#include <QString>

// The locale variables of the environment that decide a command line's language and
// whether its terminal can show characters outside ASCII.
struct Srodowisko_Jezyka
{
    QByteArray lcAll, lcMessages, lcCtype, lang;
    // The variables of this process.
    static Srodowisko_Jezyka Biezace();
};

// The language slot of a command line's output: --lang "pl" or "en" when given, else
// the language of messages the environment names (LC_ALL, then LC_MESSAGES, then LANG):
// Polish for "pl" and its regional forms, English for anything else and for none.
// -1 for a --lang that is neither "pl" nor "en".
int Nr_Jezyka_Wiersza_Polecen(const QString &opcjaLang, const Srodowisko_Jezyka &s);

// Whether the environment's character set (LC_ALL, then LC_CTYPE, then LANG) is UTF-8,
// so that a character such as the arrow "→" shows; "C", "POSIX", none and the
// single-byte sets cannot.
bool Znaki_Unicode(const Srodowisko_Jezyka &s);

// "→" where the environment's character set shows it, else "->".
QString Strzalka(const Srodowisko_Jezyka &s);
