#pragma once
#include "link/Wysylka_USB_Test.h"
#include <QString>
#include <QStringList>

// What the USB test page shows of its sends and of the listening echo.

// Data line of a log entry: "Char: ", the bytes as characters (0 as a blank), four
// blanks, "Int.: ", each value in decimal followed by a blank.
QString Linia_Danych_USB(const QByteArray &bajty);

// A log entry as three lines: its heading (the frame's command and argument, the
// confirmation of the data, or the bytes heard while listening), the data line, and an
// empty line.
QStringList Linie_Wpisu_USB_Test(const Wpis_USB_Test &wpis);

// The text of a send's error box; lines joined with CR LF.
QString Tekst_Bledu_USB_Test(Blad_USB_Test blad);
