/*
 * Runs the update-check page. On its first showing it decides whether an embedded web view can run
 * and, if so, loads the view from a plugin module. On each showing it navigates that view to the
 * maker's update address, or shows a one-line label with a clickable address instead. Utworz_Widok
 * checks, in order, the root and sandbox setting, the module file, the engine's helper program and
 * the plugin's factory, and returns the first obstacle found. The obstacle is kept in
 * m_przeszkoda; only Awaria, set by a queued call when the renderer dies, is cleared again, so the
 * next showing reloads the view.
 */
#include "ui/Sprawdzenie_Wersji.h"
#include "lang/Teksty_WJ.h"
#include "model/Adresy_Producenta.h"
#include "ui/Otworz_Adres.h"
#include "ui/Widok_WWW.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QPushButton>
#include <QVBoxLayout>
#include <unistd.h>

namespace {
const QSize Rozmiar_Strony(720, 480);
const QString Plik_Modulu = QStringLiteral("vezo_www.so");
// Set by setModuleFile; when non-empty it is returned as is, without checking that the file
// exists.
QString g_plikModulu;

// Looks beside the executable first, then in the build-configured module folder relative to it. An
// empty result means no module, which Utworz_Widok reports as Brak_Modulu.
QString Znajdz_Modul()
{
    if (!g_plikModulu.isEmpty())
        return g_plikModulu;
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QString &folder : {QStringLiteral("."), QStringLiteral(VEZO_MODULE_DIR_FROM_BIN)}) {
        const QString plik = bin.filePath(folder + QLatin1Char('/') + Plik_Modulu);
        if (QFileInfo::exists(plik))
            return QDir::cleanPath(plik);
    }
    return QString();
}

// The engine's helper program; without it the engine ends the whole program.
bool Jest_Proces_Silnika()
{
    // The environment variable wins; otherwise the library's executables folder is used.
    QString proces = qEnvironmentVariable("QTWEBENGINE_PROCESS_PATH");
    if (proces.isEmpty())
        proces = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(proces).isExecutable();
}

// Returns the label text with a %1 for the address, which Pokaz_Przeszkode fills in. Brak_Modulu's
// text comes from WJ; the other two are chosen here by the polski flag, and Brak has no text.
QString Linia(Strona_Sprawdzenia_Wersji::Przeszkoda p, bool polski)
{
    using P = Strona_Sprawdzenia_Wersji::Przeszkoda;
    switch (p) {
    case P::Root_Bez_Piaskownicy:
        return polski ? QStringLiteral("Strona sprawdzania wersji nie jest tu wyświetlana, gdy program działa "
                                       "jako root. Otwórz ją w przeglądarce: %1")
                      : QStringLiteral("The update page is not shown here while the program runs as root. "
                                       "Open it in your browser: %1");
    case P::Brak_Modulu:
        return WJ(1160);
    case P::Awaria:
        return polski ? QStringLiteral("Wyświetlanie strony sprawdzania wersji zostało przerwane. "
                                       "Otwórz ją w przeglądarce: %1")
                      : QStringLiteral("Showing the update page stopped unexpectedly. Open it in your browser: %1");
    case P::Brak:
        break;
    }
    return QString();
}
} // namespace

Strona_Sprawdzenia_Wersji::Strona_Sprawdzenia_Wersji(QGroupBox *GroupBox5, QDialog *panel)
    : QObject(GroupBox5), m_panel(panel)
{
    auto *v = new QVBoxLayout(GroupBox5);
    GroupBox9 = new QGroupBox(GroupBox5);
    GroupBox9->setObjectName(QStringLiteral("GroupBox9"));
    GroupBox9->setFixedSize(Rozmiar_Strony);
    auto *strona = new QVBoxLayout(GroupBox9);
    strona->setContentsMargins(2, 2, 2, 2);
    Label_Bez_Strony = new QLabel(GroupBox9);
    Label_Bez_Strony->setObjectName(QStringLiteral("Label_Bez_Strony"));
    Label_Bez_Strony->setWordWrap(true);
    Label_Bez_Strony->setAlignment(Qt::AlignCenter);
    Label_Bez_Strony->setTextFormat(Qt::RichText);
    Label_Bez_Strony->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Hidden until an obstacle is shown; the web view, once made, joins the same layout.
    Label_Bez_Strony->hide();
    // Links in the rich-text label go out through Otworz_Adres instead of being followed by the
    // label.
    connect(Label_Bez_Strony, &QLabel::linkActivated, this, [](const QString &a) { Otworz_Adres(QUrl(a)); });
    strona->addWidget(Label_Bez_Strony);
    v->addWidget(GroupBox9);

    Button_sprawdz_wersje = new QPushButton(QStringLiteral("OK"), GroupBox5);
    Button_sprawdz_wersje->setObjectName(QStringLiteral("Button_sprawdz_wersje"));
    auto *h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(Button_sprawdz_wersje);
    v->addLayout(h);
    connect(Button_sprawdz_wersje, &QPushButton::clicked, this,
            &Strona_Sprawdzenia_Wersji::Button_sprawdz_wersjeClick);
}

Strona_Sprawdzenia_Wersji::~Strona_Sprawdzenia_Wersji() = default;

void Strona_Sprawdzenia_Wersji::setModuleFile(const QString &plik)
{
    g_plikModulu = plik;
}

Strona_Sprawdzenia_Wersji::Przeszkoda Strona_Sprawdzenia_Wersji::Przeszkoda_Uzytkownika(
    bool root, const QByteArray &disableSandbox, const QByteArray &chromiumFlags)
{
    if (!root)
        return Przeszkoda::Brak;
    // Any value other than empty or "0" counts as sandbox off. The flags are split on single
    // spaces, so "--no-sandbox" must stand as its own word. For example, root with flags "--foo
    // --no-sandbox" gives Brak; root with QTWEBENGINE_DISABLE_SANDBOX=0 and no flags gives
    // Root_Bez_Piaskownicy.
    const bool bezPiaskownicy = (!disableSandbox.isEmpty() && disableSandbox != "0")
                                || chromiumFlags.split(' ').contains("--no-sandbox");
    return bezPiaskownicy ? Przeszkoda::Brak : Przeszkoda::Root_Bez_Piaskownicy;
}

Strona_Sprawdzenia_Wersji::Przeszkoda Strona_Sprawdzenia_Wersji::Utworz_Widok()
{
    // The effective user id is what counts, so a program raised to root, for example by sudo, is
    // treated as root here.
    const Przeszkoda p = Przeszkoda_Uzytkownika(geteuid() == 0, qgetenv("QTWEBENGINE_DISABLE_SANDBOX"),
                                                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
    if (p != Przeszkoda::Brak)
        return p;
    const QString plik = Znajdz_Modul();
    // Without the helper program the engine ends the whole process, so a missing helper is
    // reported as a missing module before the plugin is even loaded.
    if (plik.isEmpty() || !Jest_Proces_Silnika())
        return Przeszkoda::Brak_Modulu;
    QPluginLoader loader(plik);
    // The loader is local, but QPluginLoader's destructor does not unload the plugin, so the
    // factory stays usable.
    auto *fabryka = qobject_cast<Widok_WWW_Fabryka *>(loader.instance());
    if (!fabryka) {
        qWarning("vezo: %s", qPrintable(loader.errorString()));
        return Przeszkoda::Brak_Modulu;
    }
    // m_widok owns what the factory returns. The crash callback may come from inside the view, so
    // showing the obstacle is put off to a later turn of the event loop.
    m_widok.reset(fabryka->Utworz(GroupBox9, Otworz_Adres, [this] {
        // The renderer died: the page is gone, the line takes its place.
        QMetaObject::invokeMethod(this, [this] { Pokaz_Przeszkode(Przeszkoda::Awaria); }, Qt::QueuedConnection);
    }));
    GroupBox9->layout()->addWidget(m_widok->Widget());
    return Przeszkoda::Brak;
}

void Strona_Sprawdzenia_Wersji::Pokaz_Przeszkode(Przeszkoda p)
{
    m_przeszkoda = p;
    // m_widok is null for every obstacle except Awaria, hence the check.
    if (m_widok)
        m_widok->Widget()->hide();
    const QString adres = Adresy_Producenta::Sprawdzenie_Wersji(Nr_Jezyka).toString();
    // Nr_Jezyka 0 picks the Polish text. The address is HTML-escaped for both the link target and
    // its visible text, because the label shows rich text.
    Label_Bez_Strony->setText(Linia(p, Nr_Jezyka == 0)
                                  .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(adres.toHtmlEscaped())));
    Label_Bez_Strony->show();
}

void Strona_Sprawdzenia_Wersji::Pokaz()
{
    if (!m_utworzony) {
        m_utworzony = true;
        m_przeszkoda = Utworz_Widok();
    }
    if (m_przeszkoda == Przeszkoda::Awaria) {
        // A new load starts a new renderer.
        m_przeszkoda = Przeszkoda::Brak;
        Label_Bez_Strony->hide();
        m_widok->Widget()->show();
    }
    if (m_przeszkoda != Przeszkoda::Brak) {
        Pokaz_Przeszkode(m_przeszkoda);
        return;
    }
    // Navigates at every showing, even when the page is already loaded.
    m_widok->Navigate(Adresy_Producenta::Sprawdzenie_Wersji(Nr_Jezyka));
}

void Strona_Sprawdzenia_Wersji::Button_sprawdz_wersjeClick()
{
    // Blank first, so that a slow page stops loading.
    if (m_widok)
        m_widok->Navigate(QUrl(QStringLiteral("about:blank")));
    // The dialog is accepted even when no view was ever made.
    m_panel->accept();
}
