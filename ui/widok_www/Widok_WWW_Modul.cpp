// The update check's web view, built as a module that the program loads when the
// update page is first shown.
#include "ui/Widok_WWW.h"
#include "ui/widok_www/Siec_Lokalna.h"

#include <QChildEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QObject>
#include <QQuickWindow>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The program asks for no shared OpenGL at start-up (it would load the graphics driver
// for every run), so the engine draws in software: the same on every machine, with or
// without a GPU or OpenGL.
void Przygotuj_Silnik()
{
    static bool gotowy = false;
    if (gotowy)
        return;
    gotowy = true;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The engine's start-up report reads the shared OpenGL context without looking
    // whether there is one; without it that report would end the program.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\nqt.webenginecontext.debug=false"));
    // Nothing of the engine's own under the user's home either: no shader cache on disk.
    QByteArray flagi = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const QByteArray &f : {QByteArrayLiteral("--disable-gpu"), QByteArrayLiteral("--disable-gpu-shader-disk-cache")})
        if (!flagi.split(' ').contains(f))
            flagi = (flagi + ' ' + f).trimmed();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flagi);
    // Nor the graphics driver's shader cache, where the driver draws for the engine.
    for (const char *z : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"})
        if (!qEnvironmentVariableIsSet(z))
            qputenv(z, "true");
}

bool Ten_Sam_Serwer(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

bool Do_Przegladarki(const QUrl &url)
{
    const QString s = url.scheme();
    return s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("mailto");
}

// The page comes over plain HTTP: anyone on the way can put a script in it. So an address
// leaves for the system's browser only on a click (or Enter, Space) of the user's in the
// view, one address per click, and only soon after it, as browsers let a click open one
// window.
class Klik_Uzytkownika : public QObject
{
public:
    explicit Klik_Uzytkownika(QWidget *widok) : QObject(widok) { Obserwuj(widok); }

    // True once for each click, in the few seconds after it.
    bool Zuzyj()
    {
        constexpr qint64 Waznosc_ms = 5000;
        if (!m_klik.isValid() || m_zuzyty || m_klik.elapsed() > Waznosc_ms)
            return false;
        m_zuzyty = true;
        return true;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(e)->button() & (Qt::LeftButton | Qt::MiddleButton))
                Klik();
            break;
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
                Klik();
            break;
        }
        case QEvent::ChildAdded:
            // The engine draws into a child widget it makes when the page first shows.
            if (auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(e)->child()))
                Obserwuj(w);
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    void Obserwuj(QWidget *w)
    {
        w->installEventFilter(this);
        for (QWidget *c : w->findChildren<QWidget *>())
            c->installEventFilter(this);
    }
    void Klik()
    {
        m_klik.start();
        m_zuzyty = false;
    }

    QElapsedTimer m_klik;
    bool m_zuzyty = false;
};

// The page reaches neither this computer nor its local network (a router's page, a local
// service), unless the update server itself is there, as in the tests.
class Straz_Sieci : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    QUrl Serwer;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl u = info.requestUrl();
        if (Siec_Lokalna(u.host()) && !Ten_Sam_Serwer(u, Serwer))
            info.block(true);
    }
};

class Strona : public QWebEnginePage
{
public:
    Strona(QWebEngineProfile *profil, QObject *parent, std::function<void(const QUrl &)> otworz)
        : QWebEnginePage(profil, parent), m_otworz(std::move(otworz))
    {
    }

    // The page the program asked for; only it (and its own reloads and redirects) is shown here.
    QUrl Zamowiona;
    Klik_Uzytkownika *Klik = nullptr;

    // An address leaving the page, to the system's browser if the user clicked for it.
    void Na_Zewnatrz(const QUrl &url)
    {
        if (Do_Przegladarki(url) && m_otworz && Klik && Klik->Zuzyj())
            m_otworz(url);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (type == NavigationTypeTyped)
            return true; // the program's own load
        const QUrl bez = url.adjusted(QUrl::RemoveFragment);
        if (!isMainFrame)
            return Ten_Sam_Serwer(url, Zamowiona);
        switch (type) {
        case NavigationTypeReload:
        case NavigationTypeBackForward:
            return Ten_Sam_Serwer(url, Zamowiona);
        case NavigationTypeRedirect:
            // A redirect keeps the page only on its own server.
            return Ten_Sam_Serwer(url, Zamowiona);
        default:
            break;
        }
        if (bez == this->url().adjusted(QUrl::RemoveFragment))
            return true; // an anchor on the same page
        // Anything else leaves the update page: the system's browser shows it, if the user
        // clicked for it.
        Na_Zewnatrz(url);
        return false;
    }

    QStringList chooseFiles(FileSelectionMode, const QStringList &, const QStringList &) override
    {
        return {}; // the page never reaches local files
    }

private:
    std::function<void(const QUrl &)> m_otworz;
};

class Widok : public Widok_WWW
{
public:
    Widok(QWidget *parent, std::function<void(const QUrl &)> otworz, std::function<void()> awaria)
    {
        m_view = new QWebEngineView(parent);
        m_view->setObjectName(QStringLiteral("WebBrowser1"));
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        m_view->setAcceptDrops(false);

        // Off the record: no cookies, cache or storage on disk. The page owns its profile,
        // so the profile goes only after the page.
        auto *profil = new QWebEngineProfile;
        profil->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_straz = new Straz_Sieci(profil);
        profil->setUrlRequestInterceptor(m_straz);
        profil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profil->setSpellCheckEnabled(false);
        // Downloads are never accepted, so the engine cancels them.

        m_strona = new Strona(profil, m_view, otworz);
        m_strona->Klik = new Klik_Uzytkownika(m_view);
        profil->setParent(m_strona);
        QWebEngineSettings *s = m_strona->settings();
        using S = QWebEngineSettings;
        for (S::WebAttribute a :
             {S::LocalContentCanAccessFileUrls, S::LocalContentCanAccessRemoteUrls, S::PluginsEnabled,
              S::JavascriptCanOpenWindows, S::JavascriptCanAccessClipboard, S::JavascriptCanPaste,
              S::AllowRunningInsecureContent, S::AllowGeolocationOnInsecureOrigins, S::ScreenCaptureEnabled,
              S::PdfViewerEnabled, S::DnsPrefetchEnabled, S::AutoLoadIconsForPage, S::TouchIconsEnabled,
              S::FullScreenSupportEnabled, S::LocalStorageEnabled, S::HyperlinkAuditingEnabled,
              S::NavigateOnDropEnabled, S::AllowWindowActivationFromJavaScript, S::WebGLEnabled,
              S::Accelerated2dCanvasEnabled})
            s->setAttribute(a, false);
        s->setAttribute(S::WebRTCPublicInterfacesOnly, true);
        s->setUnknownUrlSchemePolicy(S::DisallowUnknownUrlSchemes);

        // Pop-ups and new windows: the address goes to the system's browser, no window opens.
        QObject::connect(m_strona, &QWebEnginePage::newWindowRequested, m_view,
                         [this](QWebEngineNewWindowRequest &r) { m_strona->Na_Zewnatrz(r.requestedUrl()); });
        QObject::connect(m_strona, &QWebEnginePage::featurePermissionRequested, m_view,
                         [this](const QUrl &origin, QWebEnginePage::Feature f) {
                             m_strona->setFeaturePermission(origin, f, QWebEnginePage::PermissionDeniedByUser);
                         });
        QObject::connect(m_strona, &QWebEnginePage::fileSystemAccessRequested, m_view,
                         [](QWebEngineFileSystemAccessRequest r) { r.reject(); });
        QObject::connect(m_strona, &QWebEnginePage::renderProcessTerminated, m_view,
                         [awaria](QWebEnginePage::RenderProcessTerminationStatus s, int) {
                             if (s != QWebEnginePage::NormalTerminationStatus && awaria)
                                 awaria();
                         });
        m_view->setPage(m_strona);
    }

    QWidget *Widget() override { return m_view; }

    void Navigate(const QUrl &adres) override
    {
        if (adres.scheme() != QLatin1String("about")) {
            m_strona->Zamowiona = adres;
            m_straz->Serwer = adres;
        }
        m_strona->setUrl(adres);
    }

    QUrl Adres() const override { return m_strona->requestedUrl(); }

private:
    QWebEngineView *m_view = nullptr;
    Strona *m_strona = nullptr;
    Straz_Sieci *m_straz = nullptr;
};

class Fabryka : public QObject, public Widok_WWW_Fabryka
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Widok_WWW_Fabryka_iid)
    Q_INTERFACES(Widok_WWW_Fabryka)
public:
    Widok_WWW *Utworz(QWidget *parent, std::function<void(const QUrl &)> otworzNaZewnatrz,
                      std::function<void()> awaria) override
    {
        Przygotuj_Silnik();
        return new Widok(parent, std::move(otworzNaZewnatrz), std::move(awaria));
    }
};

} // namespace

#include "Widok_WWW_Modul.moc"
