#include "lang/Teksty_WJ.h"
#include "link/LinkOptions.h"
#include "ui/Obrazy.h"
#include "ui/Powiazanie_Kabla.h"
#include "ui/Unit_Main.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdio>

namespace {

void nazwij()
{
    QCoreApplication::setApplicationName(QStringLiteral("vezo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEZO_VERSION_TEXT));
}

QCommandLineOption opcjaSerwisu()
{
    return QCommandLineOption(
        QStringLiteral("service"),
        QStringLiteral("Enables Options > Login, greyed otherwise: a service technician's password opens "
                       "the code-table generator or, for the administrator, also the service tab."));
}

void opisz(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        Tytul_Programu + QStringLiteral(": reads, edits and writes the settings of the intercom central unit "
                       "over the VEZO USB cable.\n--link=sim attaches a simulated unit, for trying the "
                       "program without hardware."));
    parser.addHelpOption();
    parser.addVersionOption();
    addLinkOptions(parser);
    parser.addOption(opcjaSerwisu());
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A settings file to open."),
                                 QStringLiteral("[FILE.qor]"));
}

// The toolkit's own options (QGuiApplication, QApplication), which the toolkit takes off
// the command line itself; each with whether a value follows it as the next argument.
struct Opcja_Qt
{
    const char *nazwa;
    bool wartosc;
};
constexpr Opcja_Qt Opcje_Qt[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true},   {"geometry", true},    {"name", true},   {"title", true},  {"style", true},
    {"stylesheet", true}, {"reverse", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false},
    {"sync", false},     {"qmljsdebugger", false},
};

// The arguments without the toolkit's options, as the window's parser sees them once the
// toolkit has taken its own.
QStringList bezOpcjiQt(const QStringList &argumenty)
{
    QStringList wynik;
    for (int i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty[i];
        if (a == QLatin1String("--")) {
            wynik << argumenty.mid(i);
            break;
        }
        if (i == 0 || !a.startsWith(QLatin1Char('-'))) {
            wynik << a;
            continue;
        }
        QString nazwa = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool zRownym = nazwa.contains(QLatin1Char('='));
        nazwa = nazwa.section(QLatin1Char('='), 0, 0);
        const Opcja_Qt *qt = nullptr;
        for (const Opcja_Qt &o : Opcje_Qt)
            if (nazwa == QLatin1String(o.nazwa))
                qt = &o;
        if (!qt) {
            wynik << a;
            continue;
        }
        if (qt->wartosc && !zRownym)
            ++i;
    }
    return wynik;
}

// The first line of --help: "Usage: vezo [options] [FILE.qor]".
void bladUzycia(const QCommandLineParser &parser, const QString &tekst)
{
    std::fprintf(stderr, "vezo: %s\n%s\n", qPrintable(tekst),
                 qPrintable(usageLine(parser)));
}

struct Start
{
    QString plik;
    LinkOptions options;
    bool serwis = false;
};

// The command line read before the windowing system is touched: --help, --version and
// every wrong option print and end without a display (over ssh, in a package build).
// -1 when the window is to start; otherwise the exit status.
int przeczytaj(int argc, char **argv, Start *start)
{
    QCoreApplication app(argc, argv);
    nazwij();
    QCommandLineParser parser;
    opisz(parser);
    const QStringList argumenty = bezOpcjiQt(app.arguments());
    if (!parser.parse(argumenty)) {
        bladUzycia(parser, parser.errorText());
        return 2;
    }
    parser.process(argumenty); // --help, --help-all and --version print and end here
    const QStringList pliki = parser.positionalArguments();
    if (pliki.size() > 1) {
        bladUzycia(parser, QStringLiteral("one settings file at a time"));
        return 2;
    }
    start->plik = pliki.value(0);
    QString error;
    if (!readLinkOptions(parser, &start->options, &error)) {
        bladUzycia(parser, error);
        return 2;
    }
    start->serwis = parser.isSet(QStringLiteral("service"));
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    Start start;
    if (const int status = przeczytaj(argc, argv, &start); status >= 0)
        return status;

    QApplication app(argc, argv);
    nazwij();
    QApplication::setWindowIcon(Ikona_Programu());
    // The desktop entry's name, so the desktop matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.zyr.vezo"));

    // A light built-in style; without it the toolkit's default look.
    if (QStyle *s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);

    std::unique_ptr<LinkBackend> backend;
    TForm_Main w([&] { return Powiaz_Kabel(start.options, backend); });
    if (!w.startedUp())
        return 1;
    if (start.serwis)
        w.Wlacz_Logowanie();
    w.show();
    if (!start.plik.isEmpty())
        w.Otworz_Plik_Ustawien(start.plik);
    w.Uruchom();
    return app.exec();
}
