#include "lang/Teksty_WJ.h"
#include "link/LinkOptions.h"
#include "ui/Obrazy.h"
#include "ui/Powiazanie_Kabla.h"
#include "ui/Unit_Main.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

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
                       "over its USB cable.\n--link=sim attaches a simulated unit, for trying the "
                       "program without hardware."));
    parser.addHelpOption();
    parser.addVersionOption();
    addLinkOptions(parser);
    parser.addOption(opcjaSerwisu());
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A settings file to open."),
                                 QStringLiteral("[FILE.qor]"));
}

// --help and --version only print: they must work without a display (over ssh, in a
// package build), so they are answered before the windowing system is touched.
bool tylkoWypisuje(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "--") == 0)
            return false;
        for (const char *o : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(a, o) == 0)
                return true;
    }
    return false;
}

// A settings file named on the command line, as the desktop entry's "vezo %f" passes it.
bool plikZLiniiPolecen(const QCommandLineParser &parser, QString *plik)
{
    const QStringList pliki = parser.positionalArguments();
    if (pliki.size() > 1) {
        std::fprintf(stderr, "vezo: one settings file at a time\n");
        return false;
    }
    *plik = pliki.value(0);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (tylkoWypisuje(argc, argv)) {
        QCoreApplication app(argc, argv);
        nazwij();
        QCommandLineParser parser;
        opisz(parser);
        parser.process(app); // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    nazwij();
    QApplication::setWindowIcon(Ikona_Programu());
    // The desktop entry's name, so the desktop matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.zyr.vezo"));

    QCommandLineParser parser;
    opisz(parser);
    parser.process(app);
    QString plik;
    if (!plikZLiniiPolecen(parser, &plik))
        return 2;

    LinkOptions options;
    QString error;
    if (!readLinkOptions(parser, &options, &error)) {
        std::fprintf(stderr, "vezo: %s\n", qPrintable(error));
        return 2;
    }

    // A light built-in style; without it the toolkit's default look.
    if (QStyle *s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);

    std::unique_ptr<LinkBackend> backend;
    TForm_Main w([&] { return Powiaz_Kabel(options, backend); });
    if (!w.startedUp())
        return 1;
    if (parser.isSet(QStringLiteral("service")))
        w.Wlacz_Logowanie();
    w.show();
    if (!plik.isEmpty())
        w.Otworz_Plik_Ustawien(plik);
    w.Uruchom();
    return app.exec();
}
