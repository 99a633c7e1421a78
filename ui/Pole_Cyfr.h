#pragma once
#include <QChar>

class QAbstractButton;
class QLineEdit;

// Fields typed as digits only: apartment codes, the installer password, the
// administrator code. One rule and one key filter for all of them.
namespace Pole_Cyfr {

// The typed characters such a field takes: the digits and Backspace.
bool Znak_Dozwolony(QChar key);

// Makes `e` a digit field: a typed character other than those is dropped, while keys
// that type nothing (Tab, Delete, the arrows, Enter, shortcuts) keep their usual work;
// pasted or dropped text is held to digits as well.
void Ustaw(QLineEdit *e);

// Enter in `e` confirms through `zatwierdz` once the field holds all `dlugosc` digits;
// before that Enter does nothing, so that no default button drops what was typed.
void Enter_Zatwierdza(QLineEdit *e, int dlugosc, QAbstractButton *zatwierdz);

} // namespace Pole_Cyfr
