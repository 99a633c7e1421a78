#pragma once
#include <QWidget>

class QFrame;
class Obraz_SVG;

// The splash shown over the main window at start-up and faded out by Timer_Splash.
// Its picture follows the language slot in force when it is created.
class TForm_Splash : public QWidget
{
    Q_OBJECT
public:
    explicit TForm_Splash(QWidget *parent = nullptr);

    QFrame *Shape1 = nullptr;
    // Stacked bottom to top: English, Polish, German.
    Obraz_SVG *Image2 = nullptr;
    Obraz_SVG *Image1 = nullptr;
    Obraz_SVG *Image3 = nullptr;

private:
    void FormCreate();
};
