/*
 * Drives a Windows serial port with blocking calls on a worker thread, which writes and reads in
 * turn. The owner's methods trade bytes with it through outgoing_ and received_ under lock_, and
 * written_ wakes either side when something has changed. What the thread has to tell is queued to
 * the object's own thread and emitted there if the port is still open. open() sets up the line and
 * the shared state before the thread starts; close() stops and joins it before the handle goes.
 */
#include "ComTransport_win.h"

#include "DeviceTransport.h"
#include "DeviceTransportPlatform.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSerialPort>

#include <chrono>
#include <vector>

#include <qt_windows.h>

namespace vantrel::serial {

namespace {

// The port's sentences are DeviceTransport's, whichever transport drives the device.
QString deviceText(const char* source) {
    return QCoreApplication::translate("vantrel::serial::DeviceTransport", source);
}

QString notOpenText(const QString& name) {
    return QCoreApplication::translate("vantrel::serial::SerialPort", "Port %1 nie jest otwarty")
        .arg(name);
}

HANDLE handleOf(void* handle) {
    return static_cast<HANDLE>(handle);
}

// The system's name of a port given by list name ("COM3") or already as one ("\\.\COM12").
std::wstring systemName(const QString& name) {
    // Windows needs the prefix from COM10 up and accepts it for the lower ports, so each list name
    // gets it.
    const QString path = name.startsWith(QLatin1String("\\\\")) ? name : "\\\\.\\" + name;
    return path.toStdWString();
}

// The framing's values are QSerialPort's; the DCB's are the system's.
void putFraming(DCB& dcb, const Framing& framing) {
    // QSerialPort's data bits are the counts themselves (Data8 is 8), so a cast is enough. Parity
    // and stop bits are numbered differently: OddParity is 3 there and ODDPARITY is 1 here, hence
    // the switches.
    dcb.ByteSize = BYTE(framing.dataBits);
    switch (framing.parity) {
    case QSerialPort::EvenParity:
        dcb.Parity = EVENPARITY;
        break;
    case QSerialPort::OddParity:
        dcb.Parity = ODDPARITY;
        break;
    case QSerialPort::SpaceParity:
        dcb.Parity = SPACEPARITY;
        break;
    case QSerialPort::MarkParity:
        dcb.Parity = MARKPARITY;
        break;
    default:
        dcb.Parity = NOPARITY;
        break;
    }
    // Without this flag the driver does not check the parity of what it receives.
    dcb.fParity = dcb.Parity != NOPARITY;
    switch (framing.stopBits) {
    case QSerialPort::TwoStop:
        dcb.StopBits = TWOSTOPBITS;
        break;
    case QSerialPort::OneAndHalfStop:
        dcb.StopBits = ONE5STOPBITS;
        break;
    default:
        dcb.StopBits = ONESTOPBIT;
        break;
    }
    const bool hardware = framing.flowControl == QSerialPort::HardwareControl;
    const bool software = framing.flowControl == QSerialPort::SoftwareControl;
    dcb.fOutxCtsFlow = hardware;
    dcb.fOutX = software;
    dcb.fInX = software;
    dcb.XonChar = 0x11;
    dcb.XoffChar = 0x13;
    // Both limits fit the 4096-byte input queue open() asks for: XOFF goes out when fewer than 512
    // bytes are free, so above 3584 held, and XON once fewer than 2048 are held.
    dcb.XonLim = 2048;
    dcb.XoffLim = 512;
}

} // namespace

Transport* makeDeviceTransport(const QString& name, QObject* parent) {
    return new ComTransport(name, parent);
}

ComTransport::ComTransport(const QString& name, QObject* parent) : Transport(parent), name_(name) {}

ComTransport::~ComTransport() {
    // The thread works on this object's members, and a std::thread destroyed while joinable ends
    // the program.
    close();
}

void ComTransport::open(qint32 baud) {
    close();
    // Share mode 0 keeps other programs out. Without the overlapped flag each read and write
    // blocks, which is why they run on a thread.
    const HANDLE handle = ::CreateFileW(systemName(name_).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int code = int(::GetLastError());
        // Windows opens a port for one program: "access denied" is the port in use.
        const OpenRefusal refusal =
            code == ERROR_ACCESS_DENIED ? OpenRefusal::InUse : OpenRefusal::Other;
        const QString words = platform::systemText(code);
        throw PortError(openFailureText(name_, words, refusal),
                        openSystemError(code, words, refusal));
    }
    handle_ = handle;
    auto undo = qScopeGuard([this] {
        ::CloseHandle(handleOf(handle_));
        handle_ = nullptr;
    });
    ::SetupComm(handle, 4096, 4096);
    // applySettings() puts these two into the DCB, so they are reset before it is called.
    rts_ = dtr_ = false; // the controller must see both lines off
    applySettings(baud);
    ::PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    {
        // What an earlier opening left must go before the thread starts: a stop_ still set would
        // end it in its first round.
        std::lock_guard locker(lock_);
        stop_ = announced_ = gone_ = writeWaited_ = false;
        announcements_ = handled_ = 0;
        received_.clear();
        outgoing_.clear();
        writing_ = driverQueue_ = 0;
        writeError_ = 0;
        lines_ = {};
        errors_ = {};
    }
    undo.dismiss();
    worker_ = std::thread([this] { run(); });
}

void ComTransport::close() {
    if (!handle_)
        return;
    {
        // Bytes not yet handed to the driver are dropped, not flushed.
        std::lock_guard locker(lock_);
        stop_ = true;
        received_.clear();
        outgoing_.clear();
    }
    // Wakes the worker if it is waiting for an answer to what came, and a write() still waiting
    // for its bytes.
    written_.notify_all();
    // Joined without holding lock_, which the thread needs to see stop_, and before CloseHandle,
    // since it still uses the handle. It must not be called from the worker, which cannot join
    // itself.
    worker_.join(); // within one read's wait
    ::CloseHandle(handleOf(handle_));
    handle_ = nullptr;
}

// Writes the whole line setup from `baud`, framing_, rts_ and dtr_. It starts from the driver's
// current DCB, so fields not named here keep their values. baud_ changes only after the system has
// accepted everything.
void ComTransport::applySettings(qint32 baud) {
    const HANDLE handle = handleOf(handle_);
    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    if (!::GetCommState(handle, &dcb))
        throw failure(
            deviceText("Port %1 nie przyjmuje prędkości %2 bit/s: %3").arg(name_).arg(baud),
            ::GetLastError());
    dcb.BaudRate = DWORD(baud);
    dcb.fBinary = TRUE;
    // The last state set by setDtr() is repeated, so a change of speed does not move the line. RTS
    // is treated the same way, unless hardware flow control hands it to the driver.
    dcb.fDtrControl = dtr_ ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
    dcb.fRtsControl = framing_.flowControl == QSerialPort::HardwareControl ? RTS_CONTROL_HANDSHAKE
                      : rts_                                               ? RTS_CONTROL_ENABLE
                                                                           : RTS_CONTROL_DISABLE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE; // an error must not stop the line until it is cleared
    putFraming(dcb, framing_);
    if (!::SetCommState(handle, &dcb))
        throw failure(
            deviceText("Port %1 nie przyjmuje prędkości %2 bit/s: %3").arg(name_).arg(baud),
            ::GetLastError());
    // A read ends when it has the count it asked for, or after cReadWaitMs: the thread asks for
    // one byte, then for what the driver holds beside it (run()). The documented "return at once
    // with the first byte" (ReadIntervalTimeout and ReadTotalTimeoutMultiplier MAXDWORD) is not
    // kept by every driver: Wine's waits out the whole constant with the byte in hand. A write
    // may take twice its line time and some seconds more.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = cReadWaitMs;
    // Milliseconds per byte, rounded up: 20000 / 9600 + 1 is 3, and at 115200 it is 1. With the
    // constant, 100 bytes at 9600 may take 3300 ms, while the line itself needs about 104. qMax
    // keeps a speed of 0 from dividing by zero.
    timeouts.WriteTotalTimeoutMultiplier = DWORD(20000 / qMax(baud, 1) + 1);
    timeouts.WriteTotalTimeoutConstant = 3000;
    if (!::SetCommTimeouts(handle, &timeouts))
        throw failure(deviceText("Port %1 nie przyjmuje ustawień linii: %2").arg(name_),
                      ::GetLastError());
    baud_ = baud;
}

void ComTransport::setBaudRate(qint32 baud) {
    if (!handle_) {
        baud_ = baud;
        return;
    }
    applySettings(baud);
}

void ComTransport::setFraming(const Framing& framing) {
    // While closed the framing is just kept; the next open() puts it in place through
    // applySettings().
    framing_ = framing;
    if (handle_)
        applySettings(baud_);
}

// Queues the bytes and returns. A write that fails later is told through failed(), unless a
// write() is waiting at that moment and throws it instead.
void ComTransport::send(const QByteArray& data) {
    {
        std::lock_guard locker(lock_);
        if (!handle_ || gone_)
            throw PortError(notOpenText(name_));
        outgoing_ += data;
    }
    written_.notify_all(); // the thread may be waiting for an answer to what came
}

void ComTransport::write(const QByteArray& data) {
    std::unique_lock locker(lock_);
    if (!handle_ || gone_)
        throw PortError(notOpenText(name_));
    outgoing_ += data;
    written_.notify_all();
    // Tells the thread that this call will report a failed write, so it does not emit failed() for
    // it as well.
    writeWaited_ = true;
    // An error left by an earlier send() must not be taken for this write's.
    writeError_ = 0;
    // Declared after `locker`, so it runs before the lock is released and the flag changes under
    // it.
    const auto done = qScopeGuard([this] { writeWaited_ = false; });
    // Every handover so far, ours among them, has returned once nothing is left or in the hand.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(writeTimeoutMs(data.size(), baud_) + 1000);
    // The wait gives up lock_, so the thread can take the bytes and report back. writing_ has to
    // be checked too: outgoing_ is already empty while the thread is still inside WriteFile.
    const bool over = written_.wait_until(locker, deadline, [this] {
        return stop_ || gone_ || writeError_ != 0 || (outgoing_.isEmpty() && writing_ == 0);
    });
    if (gone_ || stop_)
        throw PortError(deviceText("Port %1 zniknął w trakcie zapisu").arg(name_));
    if (writeError_ != 0) {
        const unsigned long code = writeError_;
        writeError_ = 0;
        throw failure(deviceText("Zapis do portu %1 nie powiódł się: %2").arg(name_), code);
    }
    // The deadline passed with bytes still unwritten. No system call failed, so the timeout code
    // is supplied here.
    if (!over)
        throw failure(deviceText("Zapis do portu %1 nie powiódł się: %2").arg(name_),
                      ERROR_TIMEOUT);
}

qint64 ComTransport::bytesOnTheirWay() const {
    std::lock_guard locker(lock_);
    // Counts the three places a byte can be: still queued, in the thread's hand, or in the
    // driver's queue as the thread last saw it.
    return outgoing_.size() + writing_ + driverQueue_;
}

qint64 ComTransport::bytesAvailable() const {
    std::lock_guard locker(lock_);
    return received_.size();
}

// Takes what is there, up to `max`, without waiting; the result may be empty.
QByteArray ComTransport::read(qint64 max) {
    std::lock_guard locker(lock_);
    const QByteArray taken = received_.left(max);
    received_.remove(0, taken.size());
    return taken;
}

QByteArray ComTransport::peek(qint64 max) {
    std::lock_guard locker(lock_);
    return received_.left(max);
}

bool ComTransport::setRts(bool on) {
    if (!handle_ || !::EscapeCommFunction(handleOf(handle_), on ? SETRTS : CLRRTS))
        return false;
    // Changed only once the driver has accepted it, because applySettings() later sets the line
    // from this value.
    rts_ = on;
    return true;
}

bool ComTransport::setDtr(bool on) {
    if (!handle_ || !::EscapeCommFunction(handleOf(handle_), on ? SETDTR : CLRDTR))
        return false;
    dtr_ = on;
    return true;
}

void ComTransport::setBreak(bool on) {
    if (!handle_)
        throw PortError(notOpenText(name_));
    const HANDLE handle = handleOf(handle_);
    if (!(on ? ::SetCommBreak(handle) : ::ClearCommBreak(handle)))
        throw failure(deviceText("Port %1 nie przyjął przerwy (break): %2").arg(name_),
                      ::GetLastError());
}

// Answers from the thread's last look at the lines, without asking the driver.
ModemLines ComTransport::modemLines() const {
    std::lock_guard locker(lock_);
    return lines_;
}

std::optional<DriverErrorCounters> ComTransport::errorCounters() const {
    if (!handle_)
        return std::nullopt;
    std::lock_guard locker(lock_);
    return errors_;
}

PortError ComTransport::failure(const QString& sentence, unsigned long code) const {
    // The sentence arrives with its name and speed filled in; the one placeholder left takes the
    // system's words.
    const QString words = platform::systemText(int(code));
    return PortError(sentence.arg(words), SystemError{int(code), words});
}

// The worker's loop: write what is queued, read what came, look at the line's state, publish it
// all under lock_, then tell the owner. It ends on stop_ or when the line is gone.
void ComTransport::run() {
    const HANDLE handle = handleOf(handle_);
    std::vector<char> buffer(4096);
    const auto post = [this](auto call) {
        // Queued because signals must be emitted on the object's thread. The port may be closed
        // before the call runs, so each posted call checks handle_ before it emits.
        QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    };
    for (;;) {
        QByteArray chunk;
        {
            std::lock_guard locker(lock_);
            if (stop_)
                return;
            // The swap takes the whole queue at once, so lock_ is not held during the write.
            // Several sends made since the last round go out in order as one WriteFile.
            chunk.swap(outgoing_);
            writing_ = chunk.size();
        }
        if (!chunk.isEmpty()) {
            DWORD sent = 0;
            const bool wrote =
                ::WriteFile(handle, chunk.constData(), DWORD(chunk.size()), &sent, nullptr) &&
                sent == DWORD(chunk.size());
            // A write that timed out can return TRUE with fewer bytes sent and no error set. The
            // code must not be 0, since writeError_ uses 0 for no error.
            const DWORD code = wrote ? 0 : (::GetLastError() ? ::GetLastError() : ERROR_TIMEOUT);
            bool tell = false;
            {
                std::lock_guard locker(lock_);
                writing_ = 0;
                if (!wrote) {
                    writeError_ = code;
                    // A failure is told once: by the write() that waits for it, or else by
                    // failed(). The unsent rest is not tried again.
                    tell = !writeWaited_;
                }
            }
            written_.notify_all();
            if (tell) {
                const SystemError reason{int(code), platform::systemText(int(code))};
                post([this, reason] {
                    if (handle_)
                        emit failed(reason);
                });
            }
        }

        // The first byte, then every byte the driver holds beside it, which are there to take.
        DWORD got = 0;
        // Waits up to cReadWaitMs. A timeout is no failure: the call succeeds with `got` at 0.
        bool read = ::ReadFile(handle, buffer.data(), 1, &got, nullptr);
        // The line's state between reads: its errors, its queues, its modem lines.
        DWORD errors = 0;
        COMSTAT status{};
        // The call hands over the error flags and clears them in the driver, so what it returns
        // must be kept.
        bool answers = ::ClearCommError(handle, &errors, &status) != FALSE;
        // This read asks for no more than the driver already holds, so it need not wait. Of a
        // 9-byte answer the first read takes 1, cbInQue says 8, and this one takes those 8.
        if (read && got > 0 && answers && status.cbInQue > 0) {
            DWORD more = 0;
            // After the first byte 4095 places are left; whatever does not fit stays with the
            // driver for the next round.
            const DWORD room = DWORD(buffer.size()) - got;
            read = ::ReadFile(handle, buffer.data() + got, qMin(DWORD(status.cbInQue), room), &more,
                              nullptr);
            got += more;
            DWORD laterErrors = 0;
            answers = ::ClearCommError(handle, &laterErrors, &status) != FALSE;
            // The second look cleared the flags again, so both results are joined and no error is
            // lost.
            errors |= laterErrors;
        }
        const DWORD readError = read ? 0 : ::GetLastError();
        // A line that keeps no error flags (Wine's pseudo-terminals) may still answer.
        const int probe = answers ? 0 : platform::probeLine(qintptr(handle));
        const bool lineGone = !read || probe != 0;
        DWORD modem = 0;
        const bool hasLines = ::GetCommModemStatus(handle, &modem) != FALSE;
        const ModemLines lines{.cts = hasLines && (modem & MS_CTS_ON),
                               .dsr = hasLines && (modem & MS_DSR_ON),
                               .ring = hasLines && (modem & MS_RING_ON),
                               .carrierDetect = hasLines && (modem & MS_RLSD_ON)};
        bool announce = false;
        bool linesMoved = false;
        quint64 announcement = 0;
        {
            std::lock_guard locker(lock_);
            // close() may have come during the read and emptied received_; nothing may be added
            // after that.
            if (stop_)
                return;
            if (got > 0) {
                received_.append(buffer.data(), qsizetype(got));
                // One dataArrived() covers all that arrives before it is delivered, so a slow
                // receiver does not pile up calls. Its handler should take everything available.
                announce = !announced_;
                announced_ = true;
                if (announce)
                    announcement = ++announcements_;
            }
            // Without an answer from the driver the old counters and queue length stay.
            if (answers) {
                platform::addCommErrors(errors_, errors);
                driverQueue_ = status.cbOutQue;
            }
            linesMoved = !(lines == lines_);
            lines_ = lines;
            if (lineGone)
                gone_ = true;
        }
        if (announce)
            post([this, announcement] {
                {
                    // Cleared before the signal, so bytes that come while the handler runs get an
                    // announcement of their own.
                    std::lock_guard locker(lock_);
                    announced_ = false;
                }
                if (handle_)
                    emit dataArrived();
                {
                    // Marked after the signal: the handler has run by now, and anything it sent is
                    // already in outgoing_.
                    std::lock_guard locker(lock_);
                    handled_ = qMax(handled_, announcement);
                }
                written_.notify_all();
            });
        if (linesMoved)
            post([this] {
                if (handle_)
                    emit modemLinesChanged();
            });
        if (lineGone) {
            // The adapter was pulled, or the far end hung up: told once; the owner closes.
            written_.notify_all();
            // The probe's code goes first when it found one; otherwise the failed read gives the
            // reason.
            const SystemError reason =
                lostLineError(probe != 0 ? probe : int(readError), QString());
            // Posted after dataArrived(), so the owner hears of the last bytes before the loss.
            post([this, reason] {
                if (handle_)
                    emit lost(reason);
            });
            // The thread is over, but the handle stays open and the thread unjoined until close().
            return;
        }
        if (announce) {
            // What came is most often an answer, and the answer a request's cue: the request is
            // written as soon as the program sends it, not after the next read's wait.
            std::unique_lock locker(lock_);
            written_.wait_for(locker, std::chrono::milliseconds(cReadWaitMs), [&] {
                // If the handler has run and sent nothing, there is no request to wait for and
                // reading goes on at once. Otherwise the wait ends after cReadWaitMs.
                return stop_ || !outgoing_.isEmpty() || handled_ >= announcement;
            });
        }
    }
}

} // namespace vantrel::serial
