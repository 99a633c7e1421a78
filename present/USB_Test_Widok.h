#pragma once
#include "link/Wysylka_USB_Test.h"
#include <QString>
#include <QStringList>
#include <QTime>

// What the USB test page shows of its sends and of the listening echo.

// The bytes as the data line's characters: each printable byte as its Windows-1250
// character (the code page the page's texts are sent in), 0 as a blank, and every byte
// that would draw nothing or break the line escaped: "<CR>", "<LF>", "<TAB>", else
// "<0x08>" with the value in hex.
QString Znaki_Bajtow_USB(const QByteArray &bajty);

// Each value in decimal, or in hex with two digits, followed by a blank.
QString Dziesietnie_USB(const QByteArray &bajty);
QString Szesnastkowo_USB(const QByteArray &bajty);

// Data line of a log entry: "Char: ", the characters, four blanks, "Int.: ", the values
// in decimal, three blanks, "Hex: ", the values in hex.
QString Linia_Danych_USB(const QByteArray &bajty);

// A log entry as three lines, whatever the bytes: the time (hh:mm:ss.mmm) and the
// heading (the frame's command and argument, the confirmation of the data, or the bytes
// heard), followed by the bytes sent in decimal and hex when something was sent; the
// data line; an empty line.
QStringList Linie_Wpisu_USB_Test(const Wpis_USB_Test &wpis, const QTime &czas);

// The text of a send's error box; lines joined with CR LF.
QString Tekst_Bledu_USB_Test(Blad_USB_Test blad);
