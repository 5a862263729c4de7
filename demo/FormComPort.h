// Demo's one window: a terminal on one serial device with the animated static-text sender below.
#pragma once

#include "Animation.h"
#include "Codec.h"
#include "LineSignals.h"
#include "ReceiveLog.h"
#include "Sending.h"
#include "Terminal.h"

#include <QWidget>

#include <memory>
#include <optional>

class QFile;
class QLabel;
class QTimer;

namespace Ui {
class FormComPort;
}

namespace vantrel {

class FindBar;
class LogPane;

namespace serial {
class PortError;
class PortComboFollower;
class PortReturnFollower;
class SerialPort;
class SignalLamp;
} // namespace serial

class TFormComPort : public QWidget {
    Q_OBJECT
public:
    explicit TFormComPort(QWidget* parent = nullptr);
    ~TFormComPort() override;

    Ui::FormComPort& ui() { return *ui_; }
    serial::SerialPort& ComPort() { return *ComPort_; }
    QTimer* Timer1() const { return Timer1_; }
    QTimer* Timer2() const { return Timer2_; }
    LogPane& logPane() { return *logPane_; }
    const demo::ByteCounters& counters() const { return counters_; }
    QLabel* readPanel() const { return readPanel_; }
    QLabel* writePanel() const { return writePanel_; }
    // Says when the simulated controller cannot hear the port's speed; hidden otherwise.
    QLabel* speedHint() const { return speedHint_; }
    FindBar* findBar() const { return findBar_; }

    // The terminal (FormComPortTerminal.cpp).
    void FormCreate();
    // Chooses a device the list does not hold (a pseudo-terminal from --port); it is not opened.
    void choosePort(const QString& argument);
    bool IfOpenPort() const;
    void ComboBoxDeviceNameChange();
    void SpeedButtonOpenCloseClick();
    void SpeedButtonConfigClick();
    void SpeedButtonSetRTSClick();
    void SpeedButtonClearRTSClick();
    void SpeedButtonSetDTRClick();
    void SpeedButtonClearDTRClick();
    // Holds a break on the line for SerialPort::breakDuration; the BREAK lamp is lit meanwhile.
    void SpeedButtonBreakClick();
    void ComPortRxChar();
    void ComPortLineError(std::uint16_t errors);
    // One box per failure; the failed operation is dropped and the port keeps its state.
    void ComPortError(const serial::PortError& error);
    void showPortError(const QString& text);
    void UpdatePortControls();
    void updateSpeedHint();
    // The port and the line's settings in the status bar: "/dev/ttyUSB0 115200 8N1".
    void showLineSettings();
    QLabel* linePanel() const { return linePanel_; }
    serial::PortReturnFollower* portReturn() const { return portReturn_; }

    // Lamps, modem lines and line errors (FormComPortLines.cpp).
    serial::SignalLamp* ComSignalRX = nullptr;
    serial::SignalLamp* ComSignalTX = nullptr;
    serial::SignalLamp* ComSignalCTS = nullptr;
    serial::SignalLamp* ComSignalDSR = nullptr;
    serial::SignalLamp* ComSignalRing = nullptr;
    serial::SignalLamp* ComSignalRLSD = nullptr;
    serial::SignalLamp* ComSignalBreak = nullptr;
    void ComSignalCTSSignal();
    void ComSignalDSRSignal();
    // The line lamps follow the port's modem lines.
    void followLines(const serial::ModemLines& lines);
    // Turns increases of the driver's error counters into line errors; runs as bytes arrive.
    void checkLineErrors();

    // The text sender (FormComPortSender.cpp).
    void Timer1Timer();
    void Timer2Timer();
    void cbAnimateRealClick();
    void cbAnimatingRealChange();
    // Counting switched on or off: the counter starts from 0, and off gives the user's text back.
    void cbOdliczajClick();
    void cbFormatTextChanged();
    // True when the port took the frame.
    bool send_cmd_putText(const Bytes& frame);
    void send_cmd_FillScreen();

    // The send line, the file send and the log of received bytes (FormComPortSending.cpp).
    void sendLineEntered();
    // Up (older) or Down in the send line: the history's line replaces what is typed.
    void sendLineKey(bool up);
    void sendFileClick();
    void cancelFileClick();
    // One look at the port while a file goes out: the next piece, the bar, the end.
    void fileSendStep();
    void receiveLogClick();
    // Received bytes go to the log file as they come, flushed within LogFlush::cFlushWithin.
    void logReceived(const QByteArray& bytes);
    void flushReceiveLog();
    QTimer* fileSendTimer() const { return fileSendTimer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Counts received bytes; the label follows when the received pane draws them, at its pace.
    void UpdateReadCount(qint64 count);
    void showReadCount();
    void UpdateWriteCount(qint64 count);
    // Hands bytes to the port without waiting for them to leave; a failure shows its box and the
    // bytes are dropped.
    bool writeToPort(const QByteArray& bytes);
    demo::TickInput tickInput() const;
    void setupSender();
    void setupLamps();
    void startLineWatch();
    void setupSending();
    void setupKeyboard();
    void updateSendControls();
    void endFileSend(const std::string& text);
    void stopReceiveLog();
    // Writing the log failed: one box with the system's reason, and logging ends.
    void receiveLogFailed(int error);

    std::unique_ptr<Ui::FormComPort> ui_;
    serial::SerialPort* ComPort_ = nullptr;
    LogPane* logPane_ = nullptr;
    serial::PortComboFollower* portList_ = nullptr;
    serial::PortReturnFollower* portReturn_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QTimer* Timer2_ = nullptr;
    QLabel* readPanel_ = nullptr;
    QLabel* writePanel_ = nullptr;
    QLabel* speedHint_ = nullptr;
    QLabel* linePanel_ = nullptr;
    FindBar* findBar_ = nullptr;
    bool lineErrorBoxOpen_ = false;
    bool portErrorBoxOpen_ = false;
    // The port closed itself as its device went away; the failure that follows says so.
    bool portJustLost_ = false;
    demo::ByteCounters counters_;
    demo::AnimationState anim_;
    demo::TerminalLines terminalLines_;
    std::optional<demo::DriverErrorCounts> errorCounts_;
    demo::SendHistory sendHistory_;
    std::unique_ptr<QFile> sendFile_;
    QString sendPath_; // a file opened by its handle keeps no name of its own
    std::optional<demo::FileSend> fileSend_;
    QTimer* fileSendTimer_ = nullptr;
    std::unique_ptr<QFile> receiveLog_;
    QString receiveLogPath_;
    demo::LogFlush logFlush_;
    QTimer* logFlushTimer_ = nullptr;
};

} // namespace vantrel
