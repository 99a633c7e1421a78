/*
 * Creates the link backend from the command-line options and wraps its API and clock into the
 * window's cable record. On failure it returns an empty record, translating the message only when
 * a trace file could not be created. A serial backend adds two callbacks that capture the serial
 * object.
 */
#include "ui/Powiazanie_Kabla.h"
#include "lang/Teksty_WJ.h"
#include "link/LinkOptions.h"
#include "link/SerialFtdi.h"
#include <cstdio>

TForm_Main::Kabel Powiaz_Kabel(const LinkOptions &options, std::unique_ptr<LinkBackend> &backend)
{
    LinkBackend::Failure failure = LinkBackend::Failure::None;
    QString detail;
    backend = LinkBackend::create(options, &failure, &detail);
    if (!backend) {
        TForm_Main::Kabel brak;
        if (failure == LinkBackend::Failure::TraceFile)
            brak.Blad_Powiazania = WJ(794).arg(detail);
        // Without a translated message the backend's own detail is printed; an empty detail prints
        // nothing.
        const QString linia = brak.Blad_Powiazania.isEmpty() ? detail : brak.Blad_Powiazania;
        if (!linia.isEmpty())
            std::fprintf(stderr, "vezo: %s\n", linia.toLocal8Bit().constData());
        return brak;
    }
    // The record points into the backend, which the caller keeps through `backend`, so these
    // pointers are valid only while it lives.
    TForm_Main::Kabel kabel{&backend->api(), &backend->clock(), {}, {}, {}};
    if (SerialFtdi *serial = backend->serial()) {
        // Asked on the cable's thread, where the port's state is.
        kabel.Powod_Braku_Kabla = [serial] {
            return serial->lastOpenError() == SerialOpenError::NoPermission ? WJ(776).arg(serial->lastOpenPort())
                                                                              : QString();
        };
        // This lets the window move the serial object onto the cable's thread.
        kabel.Przenies_Do_Watku = [serial](QThread *watek) { serial->moveToThread(watek); };
    }
    return kabel;
}
