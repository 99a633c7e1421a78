/*
 * Turns the command line into LinkOptions, and LinkOptions into a working cable backend.
 * addLinkOptions declares the options of the chosen groups, and readLinkOptions checks them after
 * the parser has run. LinkBackend::create then builds the backend, picks its clock and may wrap it
 * in a call trace. The simulated unit's numeric knobs sit in one table that both the declaring
 * loop and the reading loop walk, so a new row is declared, range-checked and stored with no other
 * change.
 */
#include "link/LinkOptions.h"
#include <QCoreApplication>
#include "link/D2xxFtdi.h"
#include "link/SerialFtdi.h"
#include "link/SimFtdi.h"
#include "link/TraceFtdi.h"
#include "model/Obraz_Fabryczny.h"
#include <QCommandLineParser>
#include <QFile>

namespace {

// A numeric knob of the simulated unit: option name, value name, help, allowed range
// and where the value goes.
struct IntKnob
{
    const char *name;
    const char *valueName;
    const char *help;
    int min;
    int max;
    // Each row's capture-free lambda converts to this pointer and writes the value into its own
    // field of SimOptions.
    void (*store)(SimOptions &, int);
};

// Bounds are inclusive, and a minimum of -1 admits the "every one" or "never" value the help
// names. A knob left off the command line is never stored, so SimFaults keeps its own default for
// it.
const IntKnob intKnobs[] = {
    {"sim-version-byte", "N", "Simulated unit: answer the version query with byte N (0-255, e.g. 0x29).", 0, 255,
     [](SimOptions &o, int v) { o.version = quint8(v); }},
    {"sim-version-on-attempt", "K", "Simulated unit: answer the version query from its K-th arrival on.", 1, 1000000,
     [](SimOptions &o, int v) { o.faults.versionFromAttempt = v; }},
    {"sim-bad-ack", "N", "Simulated unit: the first N block answers (-1: every one) end in 0x00, not 0xFD.", -1,
     1000000, [](SimOptions &o, int v) { o.faults.badNinthByteAnswers = v; }},
    {"sim-ack-after", "K", "Simulated unit: K other bytes before the data acknowledgement (-1: it never comes).", -1,
     1000000, [](SimOptions &o, int v) { o.faults.dataAckAfterBytes = v; }},
    {"sim-late", "MS", "Simulated unit: answers come MS milliseconds late.", 0, 600000,
     [](SimOptions &o, int v) { o.faults.lateMs = v; }},
    {"sim-late-replies", "N", "Simulated unit: only the first N answers are late (-1: every one).", -1, 1000000,
     [](SimOptions &o, int v) { o.faults.lateReplies = v; }},
    {"sim-late-from", "K", "Simulated unit: late answers start with the K-th answer.", 1, 1000000,
     [](SimOptions &o, int v) { o.faults.lateFromReply = v; }},
    {"sim-double-byte", "N", "Simulated unit: the N-th byte of its answers (counted from 1 over all) goes out twice.",
     1, 100000000, [](SimOptions &o, int v) { o.faults.doubledReplyByte = v; }},
    {"sim-lose-answer-byte", "N", "Simulated unit: the N-th byte of its answers never reaches the PC.", 1, 100000000,
     [](SimOptions &o, int v) { o.faults.lostReplyByte = v; }},
    {"sim-lose-sent-byte", "N", "Simulated unit: the N-th byte the PC sends never reaches the unit.", 1, 100000000,
     [](SimOptions &o, int v) { o.faults.lostSentByte = v; }},
    {"sim-stray", "N", "Simulated unit: just switched on, it is still sending N bytes 0xFF when the first question "
     "arrives.", 0, 100000, [](SimOptions &o, int v) { o.faults.strayBytes = v; }},
    {"sim-store-wrong", "N", "Simulated unit: acknowledge the data of block N but store them with every bit inverted.",
     0, 31, [](SimOptions &o, int v) { o.faults.storeWrongBlock = v; }},
    {"sim-silent-from-block", "N", "Simulated unit: blocks N and above go unanswered.", 0, 255,
     [](SimOptions &o, int v) { o.faults.silentFromBlock = v; }},
    {"sim-unplug-at", "K", "Simulated unit: the cable comes out at the K-th frame.", 1, 1000000,
     [](SimOptions &o, int v) { o.faults.unplugAtFrame = v; }},
};

QString name(const char *n) { return QString::fromLatin1(n); }

bool readInt(const QCommandLineParser &parser, const QString &option, int min, int max, int *out, QString *error)
{
    bool ok = false;
    const QString text = parser.value(option);
    // Base 0 follows the C convention, so "0x29" reads as 41 and "010" as 8. The message quotes
    // the untrimmed text, e.g. "--sim-version-byte: 300 is not a number from 0 to 255", and *out
    // is left untouched.
    const int v = text.trimmed().toInt(&ok, 0);
    if (!ok || v < min || v > max) {
        if (error)
            *error = QStringLiteral("--%1: %2 is not a number from %3 to %4").arg(option, text).arg(min).arg(max);
        return false;
    }
    *out = v;
    return true;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString usageLine(const QCommandLineParser &parser)
{
    const QString prefix = QStringLiteral("Usage: ");
    const QString first = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    const QString started = QCoreApplication::arguments().value(0);
    // The first line starts with the path the program was started by, e.g. "Usage: ./vezo-cli
    // [options]", and that path is swapped for the application name. A first line of any other
    // shape is returned as it is.
    if (!first.startsWith(prefix + started))
        return first;
    return prefix + QCoreApplication::applicationName() + first.mid(prefix.size() + started.size());
}

void addLinkOptions(QCommandLineParser &parser, int groups)
{
    // groups is a bit mask of LinkOptionGroup, and readLinkOptions should get the same mask, or it
    // asks for options that were never declared.
    if (groups & CableOptions) {
        parser.addOption({name("link"), name("Cable backend: auto (the cable's library when it loads, else serial), "
                                             "d2xx, serial or sim (a simulated unit)."),
                          name("auto|d2xx|serial|sim"), name("auto")});
        parser.addOption({name("port"), name("Serial backend: use port PATH instead of finding the cable."),
                          name("PATH")});
        parser.addOption({name("trace"), name("Write every call to the cable into FILE."), name("FILE")});
    }
    if (groups & SimUnitOptions) {
        parser.addOption({name("sim-version"), name("Simulated unit: firmware version 39 or 40."), name("39|40"),
                          name("40")});
        parser.addOption({name("sim-password"), name("Simulated unit: installer password NNNN."), name("NNNN")});
        parser.addOption({name("sim-silent"), name("Simulated unit: answers nothing.")});
        parser.addOption({name("sim-needs-rts"), name("Simulated unit: silent until the RTS line was changed.")});
        // The knobs get no default value, so isSet tells whether the user gave one.
        for (const IntKnob &k : intKnobs)
            parser.addOption({name(k.name), name(k.help), name(k.valueName)});
    }
}

bool readLinkOptions(const QCommandLineParser &parser, LinkOptions *out, QString *error, int groups)
{
    // The options are built in a local copy that is written to *out only at the end, so a failure
    // leaves *out as it was. The fields of a group not in the mask keep their defaults.
    LinkOptions o;
    if (groups & CableOptions) {
        // Matching happens after trimming and lower-casing, so " SIM " selects the simulator.
        // Without --link, the declared default "auto" applies.
        const QString link = parser.value(name("link")).trimmed().toLower();
        if (link == QLatin1String("auto"))
            o.kind = LinkKind::Auto;
        else if (link == QLatin1String("d2xx"))
            o.kind = LinkKind::D2xx;
        else if (link == QLatin1String("serial"))
            o.kind = LinkKind::Serial;
        else if (link == QLatin1String("sim"))
            o.kind = LinkKind::Sim;
        else
            return fail(error, QStringLiteral("--link: %1 is none of auto, d2xx, serial, sim").arg(link));
        o.port = parser.value(name("port"));
        o.trace = parser.value(name("trace"));
        if (parser.isSet(name("port")) && o.port.isEmpty())
            return fail(error, QStringLiteral("--port: no path given"));
    }
    if (groups & SimUnitOptions) {
        const QString version = parser.value(name("sim-version")).trimmed();
        if (version == QLatin1String("39"))
            o.sim.version = Wersja_39;
        else if (version == QLatin1String("40"))
            o.sim.version = Wersja_40;
        else
            return fail(error, QStringLiteral("--sim-version: %1 is neither 39 nor 40").arg(version));
        if (parser.isSet(name("sim-password"))) {
            // A scratch unit checks the password with the same setter that applySimOptions uses
            // later, so a bad value is caught while parsing.
            SimulatedUnit probe;
            o.sim.password = parser.value(name("sim-password"));
            if (!probe.setInstallerPassword(o.sim.password))
                return fail(error, QStringLiteral("--sim-password: %1 is not four digits").arg(o.sim.password));
        }
        o.sim.faults.silent = parser.isSet(name("sim-silent"));
        o.sim.faults.needsRtsToggle = parser.isSet(name("sim-needs-rts"));
        for (const IntKnob &k : intKnobs) {
            if (!parser.isSet(name(k.name)))
                continue;
            int v = 0;
            // The first knob out of range ends the read with readInt's message, and the knobs
            // after it are not read.
            if (!readInt(parser, name(k.name), k.min, k.max, &v, error))
                return false;
            k.store(o.sim, v);
        }
    }
    *out = o;
    return true;
}

void applySimOptions(const SimOptions &options, SimulatedUnit &unit)
{
    // A simulated unit starts as a new one would: factory settings, code table 0.
    const Dane_Podstawowe fabryczny = Obraz_Fabryczny();
    // The factory image is copied byte for byte, Rozmiar_Obrazu bytes from the start of its data,
    // before version, password and faults are set on top of it.
    unit.setImage(QByteArray(reinterpret_cast<const char *>(fabryczny.data()), Dane_Podstawowe::Rozmiar_Obrazu));
    unit.setVersion(options.version);
    // An empty password leaves the unit's own. The setter's result is not checked here.
    if (!options.password.isEmpty())
        unit.setInstallerPassword(options.password);
    unit.setFaults(options.faults);
}

LinkBackend::~LinkBackend() = default;

FtdiApi &LinkBackend::api() { return *m_api; }

LinkClock &LinkBackend::clock() { return *m_clock; }

std::unique_ptr<LinkBackend> LinkBackend::create(const LinkOptions &options, Failure *failure, QString *detail)
{
    // Sets whichever outputs the caller passed and yields a null backend, so each failure path is
    // a single return.
    auto report = [&](Failure f, const QString &text) {
        if (failure)
            *failure = f;
        if (detail)
            *detail = text;
        return std::unique_ptr<LinkBackend>();
    };
    // The outputs are cleared first, so a success reports Failure::None with an empty detail.
    report(Failure::None, QString());

    std::unique_ptr<LinkBackend> b(new LinkBackend);
    b->m_kind = options.kind;
    // Auto and D2xx both try the vendor's library. If it loads, the kind becomes D2xx. If it is
    // missing and D2xx was asked for, create fails with the loader's reason; under Auto the kind
    // falls back to Serial. After this block m_kind is never Auto.
    if (b->m_kind == LinkKind::Auto || b->m_kind == LinkKind::D2xx) {
        auto d2xx = std::make_unique<D2xxFtdi>();
        QString why;
        if (d2xx->load(&why)) {
            b->m_d2xx = std::move(d2xx);
            b->m_kind = LinkKind::D2xx;
        } else if (b->m_kind == LinkKind::D2xx) {
            return report(Failure::LibraryMissing, why);
        } else {
            b->m_kind = LinkKind::Serial;
        }
    }

    // Stays null for the real backends; only the simulator passes its virtual clock to the trace.
    const LinkClock *traceClock = nullptr;
    switch (b->m_kind) {
    case LinkKind::D2xx:
        b->m_api = b->m_d2xx.get();
        break;
    case LinkKind::Serial:
        b->m_serial = std::make_unique<SerialFtdi>(options.port);
        b->m_api = b->m_serial.get();
        break;
    case LinkKind::Sim:
    case LinkKind::Auto:
        b->m_unit = std::make_unique<SimulatedUnit>();
        applySimOptions(options.sim, *b->m_unit);
        // SimFtdi refers to the unit and the virtual clock owned here, and that same clock becomes
        // the backend's clock, so pauses cost no real time.
        b->m_virtual = std::make_unique<VirtualClock>();
        b->m_sim = std::make_unique<SimFtdi>(*b->m_unit, *b->m_virtual);
        b->m_api = b->m_sim.get();
        b->m_clock = b->m_virtual.get();
        traceClock = b->m_virtual.get();
        break;
    }
    // Any backend that set no clock above gets real time.
    if (!b->m_clock) {
        b->m_real = std::make_unique<RealClock>();
        b->m_clock = b->m_real.get();
    }

    if (!options.trace.isEmpty()) {
        b->m_traceFile = std::make_unique<QFile>(options.trace);
        // The file is opened for appending, so an existing trace keeps its earlier lines. On
        // failure the half-built backend is destroyed as the null result returns.
        if (!b->m_traceFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return report(Failure::TraceFile, QStringLiteral("%1: %2").arg(options.trace, b->m_traceFile->errorString()));
        // The trace takes the chosen api's place, so every call through api() passes through it.
        // m_trace is declared after the file and backends it refers to, so it is destroyed before
        // them.
        b->m_trace = std::make_unique<TraceFtdi>(*b->m_api, *b->m_traceFile, traceClock);
        b->m_api = b->m_trace.get();
    }
    return b;
}
