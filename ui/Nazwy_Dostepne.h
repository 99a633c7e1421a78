#pragma once
#include <QString>
#include <initializer_list>

class QWidget;

// Names for screen readers. A list or field named only by what it holds tells the
// user nothing; its caption label is its name.
namespace Nazwy_Dostepne {

struct Para
{
    const char *etykieta;  // the caption label's object name
    const char *kontrolka; // the list's or field's
};

// Makes each label the buddy of its control, both looked up under `gdzie`: a screen
// reader reads the label with the control, in whatever language the label shows.
void Polacz(QWidget *gdzie, std::initializer_list<Para> pary);

// The name of a control as a caption gives it: its accessible name, else the label whose
// buddy it is, else the title of a group box that holds nothing else to operate.
QString Nazwa(const QWidget *kontrolka);

// The toolkit reports a drop-down list's current item as its name on this platform, so
// that a list of "Tak"/"Nie" reads as "Tak". Lists then report Nazwa() as their name
// and their current item as their value. Once for the program.
void Zainstaluj();

} // namespace Nazwy_Dostepne
