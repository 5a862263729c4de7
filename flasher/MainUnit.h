// The Flasher's main window. Its methods are the program's operations; each group of them is
// defined in its own MainForm*.cpp beside this file, over the cores in link/, update/ and
// content/; this file only declares them.
#pragma once

#include "Codec.h"
#include "Describe.h"
#include "MainUnitData.h"
#include "PageTransfer.h"
#include "Prompter.h"
#include "Session.h"
#include "StaticText.h"
#include "TransferProgress.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <memory>

class QComboBox;
class QMouseEvent;
class QTimer;

namespace vantrel {
class LogPane;
} // namespace vantrel

namespace vantrel::serial {
class SerialPort;
class PortReturnFollower;
} // namespace vantrel::serial

namespace Ui {
class MainForm;
}

namespace vantrel {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The controls, by the names they carry.
    Ui::MainForm& ui() { return *ui_; }
    MainUnitData& unit() { return *unit_; }
    QTimer* Timer1() const { return Timer1_; }
    QTimer* Timer2() const { return Timer2_; }
    serial::SerialPort& ComPort1() { return *ComPort1_; }
    serial::PortReturnFollower* portReturn() const { return portReturn_; }
    const ReceiveAccumulator& receiver() const { return session_.receiver(); }
    LogPane& logPane() { return *logPane_; }

    // Appends one whole line to the log pane; it shows with the pane's next batch.
    void log(const QString& line);
    // Appends the line made for a frame's bytes; while the pane shows meanings, the frame's
    // meaning goes in under it.
    void logFrame(const std::string& line, std::span<const std::uint8_t> frame,
                  FrameDirection direction);

    // Creation and the shell's own buttons (MainUnit.cpp).
    void FormCreate();
    void btnClearMemoClick();

    // Port and speed (MainFormPort.cpp).
    bool IfOpenPort();
    void btnOpenCloseClick();
    void btnSet9600Click();
    void btnSetHiSpeedClick();

    // Command senders and the watchdog (MainFormSenders.cpp).
    void send_cmd_TestConnect();
    void send_cmd_Restart();
    void send_cmd_UpgreadeCPU();
    void send_cmd_FillScreen();
    void send_cmd_getJasnosc();
    void send_cmd_setJasnosc();
    void send_cmd_putText(const Bytes& frame);
    void send_cmd_putTextFrame(const Bytes& frame);
    void send_cmd_Set9600();
    void send_cmd_Set115200();
    void send_cmd_putLogo(const Bytes& frame);
    void send_cmd_GetVersion();
    void btnTestConnectionClick();
    void btnRestartClick();
    void btnClearScreenClick();
    void btnUstawClick();
    void btnPobierzClick();
    void BitBtn2Click();
    void BitBtn1Click();
    void Timer1Timer();

    // Receiving and carrying out the session's steps (MainFormReceive.cpp); the answers that
    // show something on the window.
    void ComPort1RxChar(int count);
    void fcmd_getJasnosc();
    void fcmd_ProgramFlashPage();
    void fcmd_GetVersion();

    // Update pages (MainFormPages.cpp).
    bool SendFlashPage(std::uint32_t nrpart);
    void PrepareToFlash();
    // Starts a transfer of a range of the prepared image; false when its first page was not sent.
    bool startTransfer(UpdateKind kind, PageRange range);
    PageTransfer& transfer() { return transfer_; }
    void cbAutoResendClick();

    // Update workflows (MainFormWorkflows.cpp).
    void btnAutoRunClick();
    void btnFlashClick();
    void FlashingGFX();
    void UpgreadeFlash();
    bool LoadFlash(UpdateKind kind);
    bool LoadFromFile(const QString& name, UpdateKind kind);
    // True when the file just loaded cannot be sent as `kind`; the user has been told why.
    bool refusedFile(UpdateKind kind);

    // Static text and its preview (MainFormStaticText.cpp).
    void Init_StatycznyText();
    void RepaintStImage();
    QImage previewPicture() const;
    void cbsttChange();
    void cbstbChange();
    void cbstChange();
    void stImageMouseMove(QMouseEvent* event);
    void btnCbstSendClick();
    void cbAnimateClick();
    void cbAnimatingChange();
    void Timer2Timer();
    void ShowStruct_SendText();
    void btshowStrucClick();
    // The preview at the display's size, one pixel per LED; drawn now if it was put off while
    // hidden.
    const QImage& stPicture();
    // Animation ticks that found the line still carrying the previous frame.
    int skippedAnimationTicks() const { return skippedTicks_; }

    // Text windows (MainFormTextWindows.cpp).
    void Init_DynamicznyText();
    void cbadChange();
    void btnCbsdSendClick();
    void ShowStruct_SendTextFrame();

    // Brightness and stored graphics (MainFormInfo.cpp).
    void seJasnoscChange();
    void cbAutoClick();
    void btnSendLogoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Tab order, the shortcuts and the accessible names (MainFormKeyboard.cpp).
    void setupKeyboard();
    void connectHandlers();
    void connectLink();
    void connectContent();
    void connectTextWindows();
    void animationStep();
    void animationCatchUp();
    tWindowTextFrame& chosenWindow();
    void loadWindow(const tWindowTextFrame& slot);

    // Link internals.
    void showCannotOpen(const QString& reason);
    void writeFrame(const Bytes& frame);
    void sendFrame(Bytes frame);
    void switchSpeed(void (TMainForm::*send)(), qint32 baud);
    bool stopTransferToClose();
    void onPortLost(const QString& reason);
    void run(SessionSteps steps);
    bool carryOut(step::Write& write);
    bool carryOut(step::Reclock& reclock);
    bool carryOut(step::LogFrame& line);
    bool carryOut(step::Log& line);
    bool carryOut(step::Tell& told);
    bool carryOut(step::Pause& pause);
    bool carryOut(step::Answer& answer);
    bool carryOut(step::Unconfirmed& unconfirmed);
    bool carryOut(step::PageOverdue& overdue);
    bool carryOut(step::SearchEnded& ended);
    void showUnconfirmed();
    void scheduleTimers();
    void wakeTimerRanOut();
    bool askResendPage();

    // Update internals.
    void applyStep(const TransferStep& step);
    void writePage(std::uint32_t page, bool resendLine);
    void showConfirmedPage(std::uint32_t page);
    void askAboutPage(std::uint32_t page);
    void endTransfer(TransferEnd end);
    void showTransferStopped();
    void pageOverdue();
    void suggestHighSpeed();

    std::unique_ptr<Ui::MainForm> ui_;
    std::unique_ptr<MainUnitData> unit_;
    LogPane* logPane_ = nullptr;
    QTimer* Timer1_;
    QTimer* Timer2_;
    serial::SerialPort* ComPort1_;
    serial::PortReturnFollower* portReturn_ = nullptr;
    // The conversation with the controller: receiving, the watchdog, the answers and the search
    // for a controller whose answer was lost.
    Session session_;
    // Timer1Timer is running (a box of its own may be open).
    bool ticking_ = false;
    // The last frame the session gave to write could not be: the port would not open.
    bool lastWriteFailed_ = false;
    // The port is being opened for a frame the session gave to write.
    bool opening_ = false;
    // Wakes the session when a hold after a start byte, or the search's pause, is over.
    QTimer* wakeTimer_;

    // Static text: the preview, the colours the boxes show, the last font the list named. The
    // preview is drawn when its sheet shows; changes made while it is hidden only mark it stale.
    QImage stPicture_;
    bool stPictureStale_ = true;
    QColor stPen_;
    QColor stFill_;
    std::uint16_t stFont_ = 0;
    std::uint16_t sdFont_ = 0;
    LinePace animationPace_;
    int skippedTicks_ = 0;
    bool catchUpPending_ = false;

    // The update: the transfer under way, its progress, the open dialog's last settings and the
    // file last chosen.
    PageTransfer transfer_;
    TransferProgress progress_;
    OpenFileRequest OpenDialog1_{QString(), QString(), QStringLiteral("Flash")};
    FileRead loaded_;
};

} // namespace vantrel
