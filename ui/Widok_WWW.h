#pragma once
#include <QUrl>
#include <QtPlugin>
#include <functional>

class QWidget;

// The embedded web view of the update check. It lives in a module of its own so that
// the web engine is loaded only when the update page is first shown, never at start-up.
class Widok_WWW
{
public:
    virtual ~Widok_WWW() = default;
    virtual QWidget *Widget() = 0;
    virtual void Navigate(const QUrl &adres) = 0;
    // The address the view shows or is loading.
    virtual QUrl Adres() const = 0;
};

class Widok_WWW_Fabryka
{
public:
    virtual ~Widok_WWW_Fabryka() = default;
    // A hardened view: no local files, no plugins, no pop-ups, nothing kept on disk.
    // Links that leave the page it was told to show go to otworzNaZewnatrz, and so
    // does the address when the page's renderer dies (awaria then tells the page why).
    virtual Widok_WWW *Utworz(QWidget *parent, std::function<void(const QUrl &)> otworzNaZewnatrz,
                              std::function<void()> awaria) = 0;
};

#define Widok_WWW_Fabryka_iid "vezo.Widok_WWW_Fabryka/1"
Q_DECLARE_INTERFACE(Widok_WWW_Fabryka, Widok_WWW_Fabryka_iid)
