#pragma once
#include <QString>
#include <QStringList>

class QMenuBar;

// Mnemonics for menus whose captions come from the translation table: each caption gets
// the first letter not yet taken among its neighbours, a word's first letter first.
namespace Klawisze_Dostepu {

// The caption with "&" before the chosen letter; `zajete` (lower case) gains it. A
// caption without a free letter stays as it is.
QString Oznacz(const QString &podpis, QString &zajete);

// The menu bar's titles, then the items of each menu; hidden items take no letter.
void Oznacz_Menu(QMenuBar *pasek);

// The caption as shown, without the mnemonic's "&".
QString Bez_Znacznika(const QString &podpis);

} // namespace Klawisze_Dostepu
