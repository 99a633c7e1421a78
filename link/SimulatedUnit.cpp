/*
 * Models the central unit's byte protocol. receive() gathers 3-byte frames, whose check byte is
 * command plus argument plus 1, and, after an acknowledged block or text write header, the 8 or
 * TextLength data bytes. handleFrame chooses the answer and reply() queues it with its start time,
 * applying the SimFaults that lose, double or delay bytes; takeReplies hands the queue to the
 * transport. The Idle, BlockData and TextData states, together with m_partial and the time limits,
 * drop a broken frame or abandoned write before it can swallow the next request. The image holds
 * 32 blocks of 8 bytes, two of which also serve the installer password read through block
 * PasswordBlock.
 */
#include "link/SimulatedUnit.h"
#include <algorithm>

namespace {
constexpr quint8 CmdVersion = 0x1F;
constexpr quint8 CmdBlockRead = 0x55;
constexpr quint8 CmdBlockWrite = 0x56;
constexpr quint8 CmdText = 0x58;
constexpr quint8 CmdClose = 0x22;
constexpr int PasswordBlock = 125;
constexpr int TextLength = 6;
}

SimulatedUnit::SimulatedUnit() = default;

QByteArray SimulatedUnit::imageBytes() const
{
    return QByteArray(reinterpret_cast<const char *>(m_image.data()), int(m_image.size()));
}

void SimulatedUnit::setImage(const QByteArray &bytes)
{
    // Input longer than 256 bytes is cut off; shorter input leaves the rest of the image
    // unchanged.
    const int n = std::min<int>(int(bytes.size()), int(m_image.size()));
    for (int i = 0; i < n; ++i)
        m_image[size_t(i)] = quint8(bytes[i]);
}

QString SimulatedUnit::installerPassword() const
{
    // Each byte yields two digits: its low 7 bits mod 100, zero-padded. Bytes 12 and 34 give
    // "1234"; byte 0x85 gives "05".
    auto half = [](quint8 b) { return QStringLiteral("%1").arg((b & 0x7F) % 100, 2, 10, QLatin1Char('0')); };
    return half(m_image[PasswordImageByte]) + half(m_image[PasswordImageByte + 1]);
}

bool SimulatedUnit::setInstallerPassword(const QString &fourDigits)
{
    // The check below 128 excludes non-ASCII digits that isDigit accepts. "0709" stores the bytes
    // 7 and 9.
    if (fourDigits.size() != 4 || !std::all_of(fourDigits.begin(), fourDigits.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return false;
    m_image[PasswordImageByte] = quint8(fourDigits.left(2).toInt());
    m_image[PasswordImageByte + 1] = quint8(fourDigits.mid(2).toInt());
    return true;
}

QByteArray SimulatedUnit::block125Answer() const
{
    QByteArray b(reinterpret_cast<const char *>(m_block125.data()), 8);
    // Data bytes 6 and 7 of the answer come from the image, so a written image changes this
    // answer.
    b[5] = char(m_image[PasswordImageByte]);
    b[6] = char(m_image[PasswordImageByte + 1]);
    return b;
}

void SimulatedUnit::setRts(bool on, qint64 atMs)
{
    Q_UNUSED(atMs);
    // While unplugged, the change is not counted and does not satisfy needsRtsToggle.
    if (!m_attached)
        return;
    m_rts = on;
    ++m_rtsChanges;
}

void SimulatedUnit::plugIn()
{
    m_attached = true;
    // Also resets the frame parser, so a frame cut off by the unplug is not continued.
    m_faults.unplugAtFrame = -1;
    m_state = State::Idle;
    m_partial.clear();
}

bool SimulatedUnit::answers() const
{
    return !m_faults.silent && !(m_faults.needsRtsToggle && m_rtsChanges == 0);
}

bool SimulatedUnit::blockSilent(int n) const
{
    // A value of -1 disables this, since block numbers are never negative.
    return m_faults.silentFromBlock >= 0 && n >= m_faults.silentFromBlock;
}

void SimulatedUnit::receive(const QByteArray &bytes, qint64 atMs)
{
    for (char c : bytes)
        receive(quint8(c), atMs);
}

void SimulatedUnit::receive(quint8 byte, qint64 atMs)
{
    if (!m_attached)
        return;
    // Counting comes first, so every byte from the PC is numbered, the lost one included. The lost
    // byte is neither recorded nor used for timing.
    if (++m_sentBytes == m_faults.lostSentByte)
        return;
    // The stray bytes go out once in the unit's life, ahead of the first answer.
    if (!m_strayDone) {
        m_strayDone = true;
        if (m_faults.strayBytes > 0)
            sendUnsolicited(QByteArray(m_faults.strayBytes, char(m_faults.strayByte)), atMs);
    }
    // A frame or data block left half-done (a lost byte, an abandoned write) must not
    // swallow the next request.
    const bool awaitingData = m_state != State::Idle && m_partial.isEmpty();
    if (awaitingData && atMs < m_dataFromMs)
        m_state = State::Idle;  // sent before our acknowledgement: a new request, not the data
    // Silence drops a half-received frame after FrameResetGapMs. An acknowledged header waits
    // DataWaitMs for its first data byte; a data byte 1500 ms after the header instead starts a
    // new frame.
    if ((!m_partial.isEmpty() || m_state != State::Idle)
        && atMs - m_lastByteAt > (awaitingData ? DataWaitMs : FrameResetGapMs)) {
        m_partial.clear();
        m_state = State::Idle;
    }
    if (m_state == State::Idle && m_partial.isEmpty()) {
        ++m_framesStarted;
        // Frames are numbered from 1. The k-th frame's first byte detaches the unit and is itself
        // lost; 0 acts like -1.
        if (m_faults.unplugAtFrame > 0 && m_framesStarted >= m_faults.unplugAtFrame) {
            m_attached = false;
            return;
        }
    }
    m_lastByteAt = atMs;
    m_bytes.push_back({atMs, byte});
    m_partial.append(char(byte));

    switch (m_state) {
    case State::Idle:
        if (m_partial.size() == 3) {
            const quint8 cmd = quint8(m_partial[0]), arg = quint8(m_partial[1]), chk = quint8(m_partial[2]);
            // The check wraps in 8 bits: 0x55 with argument 3 needs 0x59. A frame with a bad check
            // is recorded and then ignored.
            const bool ok = quint8(cmd + arg + 1) == chk;
            m_received.push_back({atMs, Kind::Frame, m_partial, ok});
            m_partial.clear();
            if (ok)
                handleFrame(cmd, arg, atMs);
        }
        break;
    case State::BlockData:
        if (m_partial.size() == 8) {
            m_received.push_back({atMs, Kind::BlockData, m_partial, true});
            // Headers for blocks at or above 32 are acknowledged, but their data are not stored.
            if (m_target < 32) {
                for (int i = 0; i < 8; ++i) {
                    const bool zly = m_target == m_faults.storeWrongBlock
                                     && (m_faults.storeWrongByte < 0 || i == m_faults.storeWrongByte);
                    m_image[size_t(8 * m_target + i)] = quint8(m_partial[i]) ^ (zly ? 0xFF : 0x00);
                }
            }
            m_partial.clear();
            m_state = State::Idle;
            // With -1 no acknowledgement follows. With k of 0 or more, k filler bytes and the Ack
            // go out as one answer.
            if (m_faults.dataAckAfterBytes >= 0)
                reply(QByteArray(m_faults.dataAckAfterBytes, char(m_faults.dataAckFillerByte)) + char(Ack), atMs);
        }
        break;
    case State::TextData:
        if (m_partial.size() == TextLength) {
            m_received.push_back({atMs, Kind::TextData, m_partial, true});
            // A later text for the same slot replaces the earlier one.
            m_texts[m_target] = m_partial;
            m_partial.clear();
            m_state = State::Idle;
            reply(QByteArray(1, char(Ack)), atMs);
        }
        break;
    }
}

void SimulatedUnit::handleFrame(quint8 cmd, quint8 arg, qint64 atMs)
{
    if (cmd == CmdVersion && arg == 0x01)
        ++m_versionQueries;
    if (!answers())
        return;
    switch (cmd) {
    case CmdVersion:
        if (arg == 0x01 && m_versionQueries >= m_faults.versionFromAttempt)
            reply(QByteArray(1, char(m_version)), atMs);
        break;
    case CmdBlockRead: {
        if (blockSilent(arg) || (arg >= 32 && arg != PasswordBlock))
            break;
        QByteArray answer = arg == PasswordBlock
                                ? block125Answer()
                                : QByteArray(reinterpret_cast<const char *>(m_image.data() + 8 * arg), 8);
        // A value of -1 marks every answer, 0 none, and k the first k; m_blockAnswers counts only
        // reads that were answered.
        const bool bad = m_faults.badNinthByteAnswers < 0 || m_blockAnswers < m_faults.badNinthByteAnswers;
        ++m_blockAnswers;
        answer.append(char(bad ? m_faults.badNinthByte : Ack));
        reply(answer, atMs);
        break;
    }
    case CmdBlockWrite:
        if (blockSilent(arg) || (m_faults.headersSilentFromBlock >= 0 && arg >= m_faults.headersSilentFromBlock))
            break;
        m_state = State::BlockData;
        m_target = arg;
        // receive() compares the next byte's time with this to tell data from a new request.
        m_dataFromMs = reply(QByteArray(1, char(Ack)), atMs);
        break;
    case CmdText:
        m_state = State::TextData;
        m_target = arg;
        m_dataFromMs = reply(QByteArray(1, char(Ack)), atMs);
        break;
    default:
        // The closing command and anything unknown: no answer, unless told.
        if (cmd != CmdClose && !m_faults.unknownFrameAnswer.isEmpty())
            reply(m_faults.unknownFrameAnswer, atMs);
        break;
    }
}

qint64 SimulatedUnit::reply(const QByteArray &answer, qint64 requestAtMs)
{
    // What reaches the line: a byte doubled or lost on the way.
    QByteArray bytes;
    // Lost bytes are counted too, so fault positions refer to the answers as produced.
    for (char c : answer) {
        ++m_replyBytes;
        if (m_replyBytes == m_faults.lostReplyByte)
            continue;
        bytes.append(c);
        if (m_replyBytes == m_faults.doubledReplyByte)
            bytes.append(c);
    }
    qint64 at = requestAtMs + ProcessingMs;
    ++m_replies;
    // Example: with lateFromReply 2 and lateReplies 1, reply 2 gives 0 and is late; reply 3 gives
    // 1 and is not.
    const int odPierwszego = m_replies - m_faults.lateFromReply; // 0 for the first late one
    if (odPierwszego >= 0 && (m_faults.lateReplies < 0 || odPierwszego < m_faults.lateReplies))
        at += m_faults.lateMs;
    at = std::max(at, m_lastOutAt);  // one line: an answer never overtakes the previous one
    m_lastOutAt = at;
    m_out.push_back({at, bytes});
    return at;
}

void SimulatedUnit::sendUnsolicited(const QByteArray &bytes, qint64 atMs)
{
    // Unlike reply(), no ProcessingMs is added and no reply-byte faults apply.
    const qint64 at = std::max(atMs, m_lastOutAt);
    m_lastOutAt = at;
    m_out.push_back({at, bytes});
}

std::vector<SimulatedUnit::Reply> SimulatedUnit::takeReplies()
{
    // The queue is emptied, so each answer is handed over only once.
    std::vector<Reply> r(m_out.begin(), m_out.end());
    m_out.clear();
    return r;
}

QByteArray SimulatedUnit::receivedData() const
{
    QByteArray r;
    r.reserve(int(m_bytes.size()));
    for (const Byte &b : m_bytes)
        r.append(char(b.value));
    return r;
}

std::vector<QByteArray> SimulatedUnit::frames() const
{
    std::vector<QByteArray> r;
    for (const Received &x : m_received)
        if (x.kind == Kind::Frame)
            r.push_back(x.bytes);
    return r;
}

void SimulatedUnit::clearRecord()
{
    // Only the logs are cleared. The counters go on, so fault numbering stays tied to the unit's
    // life.
    m_bytes.clear();
    m_received.clear();
}
