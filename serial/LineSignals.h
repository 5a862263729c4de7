// Modem lines and line errors as the terminal program shows them.
#pragma once

#include <QFlags>
#include <QMetaType>

namespace vantrel::serial {

struct ModemLines {
    bool cts = false;
    bool dsr = false;
    bool ring = false;
    bool carrierDetect = false;

    friend bool operator==(const ModemLines&, const ModemLines&) = default;
};

// How the bits of a character are framed on the line, and who paces it. The values are
// QSerialPort's.
struct Framing {
    int dataBits = 8;
    int parity = 0;      // QSerialPort::Parity
    int stopBits = 1;    // QSerialPort::StopBits
    int flowControl = 0; // QSerialPort::FlowControl

    friend bool operator==(const Framing&, const Framing&) = default;
};

// The error counters a serial driver keeps since the device appeared; they only grow (and wrap).
struct DriverErrorCounters {
    quint32 frame = 0;
    quint32 parity = 0;
    quint32 overrun = 0;
    quint32 brk = 0;
    quint32 bufferOverrun = 0;
};

// Bit k stands for the kind the terminal reports in place k + 1, so the set can travel as one
// 16-bit value.
enum class LineError : quint16 {
    Break = 1 << 0,
    DeviceNotSelected = 1 << 1,
    Frame = 1 << 2,
    IO = 1 << 3,
    Mode = 1 << 4,
    OutOfPaper = 1 << 5,
    Overrun = 1 << 6,
    DeviceTimeOut = 1 << 7,
    RxOverflow = 1 << 8,
    Parity = 1 << 9,
    TxFull = 1 << 10,
};
Q_DECLARE_FLAGS(LineErrors, LineError)
Q_DECLARE_OPERATORS_FOR_FLAGS(LineErrors)

} // namespace vantrel::serial

Q_DECLARE_METATYPE(vantrel::serial::LineErrors)
Q_DECLARE_METATYPE(vantrel::serial::ModemLines)
