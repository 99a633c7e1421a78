#pragma once
#include <QIcon>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// The pictures of the splash and About windows, in the picture's own language.
enum class Jezyk_Obrazu { Polski, Angielski, Niemiecki };
enum class Rodzaj_Obrazu { Splash, About };

// A fixed-size vector picture: the artwork of its kind with its texts in one language,
// the logo and the door panels drawn in. Sharp at any screen scale.
class Obraz_SVG : public QWidget
{
    Q_OBJECT
public:
    Obraz_SVG(Rodzaj_Obrazu rodzaj, Jezyk_Obrazu jezyk, QWidget *parent = nullptr);
    ~Obraz_SVG() override;
    Jezyk_Obrazu Jezyk() const { return m_jezyk; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Jezyk_Obrazu m_jezyk;
    std::unique_ptr<QSvgRenderer> m_obraz;
};

// The program's icon, drawn from the logo.
QIcon Ikona_Programu();

// The picture of the language slot: 0 shows only Image1 (Polish), 1 only Image2
// (English), 2 only Image3 (German); any other slot changes nothing.
void Wybierz_Obraz(int slot, QWidget *Image1, QWidget *Image2, QWidget *Image3);
