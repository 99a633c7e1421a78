#pragma once
#include <QChar>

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

} // namespace Pole_Cyfr
