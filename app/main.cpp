#include "lang/Teksty_WJ.h"
#include "link/LinkOptions.h"
#include "link/SerialFtdi.h"
#include "ui/Obrazy.h"
#include "ui/Unit_Main.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
#include <cstdio>

namespace {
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vezo"));
    QApplication::setApplicationVersion(QStringLiteral(VEZO_VERSION_TEXT));
    QApplication::setWindowIcon(Ikona_Programu());
    // The desktop entry's name, so the desktop matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.zyr.vezo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Tytul_Programu + QStringLiteral(": reads, edits and writes the settings of the intercom central unit "
                       "over its USB cable.\n--link=sim attaches a simulated unit, for trying the "
                       "program without hardware."));
    parser.addHelpOption();
    parser.addVersionOption();
    addLinkOptions(parser);
    const QCommandLineOption serwis(
        QStringLiteral("service"),
        QStringLiteral("Enables Options > Login, greyed otherwise: a service technician's password opens "
                       "the code-table generator or, for the administrator, also the service tab."));
    parser.addOption(serwis);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A settings file to open."),
                                 QStringLiteral("[FILE.qor]"));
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
    TForm_Main w([&]() -> TForm_Main::Kabel {
        LinkBackend::Failure failure = LinkBackend::Failure::None;
        QString detail;
        backend = LinkBackend::create(options, &failure, &detail);
        if (!backend) {
            if (!detail.isEmpty())
                std::fprintf(stderr, "vezo: %s\n", qPrintable(detail));
            return {};
        }
        TForm_Main::Kabel kabel{&backend->api(), &backend->clock(), {}};
        if (SerialFtdi *serial = backend->serial())
            kabel.Powod_Braku_Kabla = [serial] {
                return serial->lastOpenError() == SerialOpenError::NoPermission
                           ? WJ(776).arg(serial->lastOpenPort())
                           : QString();
            };
        return kabel;
    });
    if (!w.startedUp())
        return 1;
    if (parser.isSet(serwis))
        w.Wlacz_Logowanie();
    w.show();
    if (!plik.isEmpty())
        w.Otworz_Plik_Ustawien(plik);
    w.Uruchom();
    return app.exec();
}
