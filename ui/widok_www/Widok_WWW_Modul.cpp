// The update check's web view, built as a module that the program loads when the
// update page is first shown.
#include "ui/Widok_WWW.h"

#include <QLoggingCategory>
#include <QObject>
#include <QQuickWindow>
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
    const QByteArray flagi = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flagi.split(' ').contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flagi + " --disable-gpu").trimmed());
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

class Strona : public QWebEnginePage
{
public:
    Strona(QWebEngineProfile *profil, QObject *parent, std::function<void(const QUrl &)> otworz)
        : QWebEnginePage(profil, parent), m_otworz(std::move(otworz))
    {
    }

    // The page the program asked for; only it (and its own reloads and redirects) is shown here.
    QUrl Zamowiona;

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
        // Anything else leaves the update page: the system's browser shows it.
        if (Do_Przegladarki(url) && m_otworz)
            m_otworz(url);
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
        profil->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profil->setSpellCheckEnabled(false);
        // Downloads are never accepted, so the engine cancels them.

        m_strona = new Strona(profil, m_view, otworz);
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
                         [otworz](QWebEngineNewWindowRequest &r) {
                             if (Do_Przegladarki(r.requestedUrl()) && otworz)
                                 otworz(r.requestedUrl());
                         });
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
        if (adres.scheme() != QLatin1String("about"))
            m_strona->Zamowiona = adres;
        m_strona->setUrl(adres);
    }

    QUrl Adres() const override { return m_strona->requestedUrl(); }

private:
    QWebEngineView *m_view = nullptr;
    Strona *m_strona = nullptr;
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
