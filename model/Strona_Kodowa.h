#pragma once
#include <QByteArray>
#include <QString>

// Text as the unit and the settings files keep it: one Windows-1250 byte a character,
// the code page of the installations that write them.

// The bytes of `tekst`. A character the code page cannot hold comes out as '?', and
// `pierwszyZly` (when given) gets the position in `tekst` of the first such character,
// or -1 when every character could be held.
QByteArray Na_Windows_1250(const QString &tekst, qsizetype *pierwszyZly = nullptr);

// The text of Windows-1250 bytes.
QString Z_Windows_1250(const QByteArray &bajty);
