#pragma once
#include "ui/Okno_Tekstu.h"

// The cable and driver instructions "O_USB": the same Polish text in every language.
class TO_USB : public Okno_Tekstu
{
    Q_OBJECT
public:
    explicit TO_USB(QWidget *parent = nullptr);
};
