#pragma once
#include "ui/Okno_Tekstu.h"

class Etykieta_Linku;

// The help window "QORAv1_0": the reference card of the unit's keypad programming
// functions (Polish), or the single line "Function" for every other language.
class TForm_Help : public Okno_Tekstu
{
    Q_OBJECT
public:
    explicit TForm_Help(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;
    Etykieta_Linku *Label15 = nullptr;

    void Label15Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Formshow();
};
