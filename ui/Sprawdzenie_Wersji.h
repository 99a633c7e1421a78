#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class Widok_WWW;

// Page 5 of the edit panel: the update check. The embedded web view is created when the
// page is first shown and loads the maker's update address for the language slot at
// every showing. Where the web view cannot run, the page says so in one clear line with
// the address to open in the browser.
class Strona_Sprawdzenia_Wersji : public QObject
{
    Q_OBJECT
public:
    Strona_Sprawdzenia_Wersji(QGroupBox *GroupBox5, QDialog *panel);
    ~Strona_Sprawdzenia_Wersji() override;

    // Each showing of page 5.
    void Pokaz();
    // "OK": the view loads about:blank, then the dialog closes.
    void Button_sprawdz_wersjeClick();

    QGroupBox *GroupBox9 = nullptr;
    QPushButton *Button_sprawdz_wersje = nullptr;
    // The clear line shown instead of the page.
    QLabel *Label_Bez_Strony = nullptr;
    // Null until the page is first shown, and where the web view cannot run.
    Widok_WWW *WebBrowser1() const { return m_widok.get(); }

    // Why the web view cannot run here.
    enum class Przeszkoda { Brak, Root_Bez_Piaskownicy, Brak_Modulu, Awaria };
    // The web engine's sandbox does not work for root; it runs there only when the user
    // turned the sandbox off himself (QTWEBENGINE_DISABLE_SANDBOX or --no-sandbox).
    static Przeszkoda Przeszkoda_Uzytkownika(bool root, const QByteArray &disableSandbox,
                                             const QByteArray &chromiumFlags);

    // The module file of the web view; tests point at the one built beside them.
    static void setModuleFile(const QString &plik);

private:
    Przeszkoda Utworz_Widok();
    void Pokaz_Przeszkode(Przeszkoda p);

    QDialog *m_panel;
    std::unique_ptr<Widok_WWW> m_widok;
    bool m_utworzony = false;
    Przeszkoda m_przeszkoda = Przeszkoda::Brak;
};
