#include "link/LinkOptions.h"
#include "ui/Powiazanie_Kabla.h"
#include "ui/Unit_Main.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

namespace {

void nazwij(QCoreApplication &)
{
    QCoreApplication::setApplicationName(QStringLiteral("vezo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEZO_VERSION_TEXT));
}

void opisz(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("VEZO v2.3: reads, edits and writes the settings of the intercom central unit "
                       "over its USB cable.\n--link=sim attaches a simulated unit, for trying the "
                       "program without hardware."));
    parser.addHelpOption();
    parser.addVersionOption();
    addLinkOptions(parser);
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

} // namespace

int main(int argc, char **argv)
{
    if (tylkoWypisuje(argc, argv)) {
        QCoreApplication app(argc, argv);
        nazwij(app);
        QCommandLineParser parser;
        opisz(parser);
        parser.process(app); // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    nazwij(app);
    QCommandLineParser parser;
    opisz(parser);
    parser.process(app);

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
    w.show();
    w.Uruchom();
    return app.exec();
}
