// Every command frame leaves through sendFrame: the session fills in its checksum, and the port,
// the log line and the watchdog follow from its steps.
#include "Build.h"
#include "MainUnit.h"
#include "Prompter.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

namespace vantrel {

void TMainForm::writeFrame(const Bytes& frame) {
    ComPort1_->write(
        QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
}

void TMainForm::sendFrame(Bytes frame) {
    run(session_.send(std::move(frame), Session::Clock::now()));
}

void TMainForm::send_cmd_TestConnect() {
    sendFrame(commandFrame(cmd_TestConnect));
}
void TMainForm::send_cmd_Restart() {
    sendFrame(commandFrame(cmd_Restart));
}
void TMainForm::send_cmd_UpgreadeCPU() {
    sendFrame(commandFrame(cmd_UpgreadeCPU));
}
void TMainForm::send_cmd_FillScreen() {
    sendFrame(clearScreenFrame());
}
void TMainForm::send_cmd_getJasnosc() {
    sendFrame(commandFrame(cmd_getJasnosc));
}
void TMainForm::send_cmd_Set9600() {
    sendFrame(commandFrame(cmd_Set9600));
}
void TMainForm::send_cmd_Set115200() {
    sendFrame(commandFrame(cmd_Set115200));
}
void TMainForm::send_cmd_GetVersion() {
    sendFrame(commandFrame(cmd_GetVersion));
}

void TMainForm::send_cmd_setJasnosc() {
    sendFrame(brightnessFrame(static_cast<std::uint8_t>(ui_->seJasnosc->value())));
}

void TMainForm::send_cmd_putText(const Bytes& frame) {
    sendFrame(frame);
}
void TMainForm::send_cmd_putTextFrame(const Bytes& frame) {
    sendFrame(frame);
}
void TMainForm::send_cmd_putLogo(const Bytes& frame) {
    sendFrame(frame);
}

void TMainForm::btnTestConnectionClick() {
    send_cmd_TestConnect();
}
void TMainForm::btnRestartClick() {
    send_cmd_Restart();
}
void TMainForm::btnClearScreenClick() {
    send_cmd_FillScreen();
}
void TMainForm::btnUstawClick() {
    send_cmd_setJasnosc();
}
void TMainForm::btnPobierzClick() {
    send_cmd_getJasnosc();
}
void TMainForm::BitBtn2Click() {
    send_cmd_GetVersion();
}
// The controller then programs its processor from whatever its memory holds, a partial firmware
// too: asked first, like every step that cannot be undone.
void TMainForm::BitBtn1Click() {
    if (prompter().confirm(tr("Zaraz zostanie wysłana komenda Upgreade CPU: sterownik zaprogramuje "
                              "procesor tym, co ma w pamięci, także niepełnym firmware. Nie będzie "
                              "można tego cofnąć. Czy mam kontynuować?")))
        send_cmd_UpgreadeCPU();
}

bool TMainForm::askResendPage() {
    return prompter().confirm(tr("Błąd wysyłania danych do Vantrela, czy mam kontynuować dalej?"));
}

} // namespace vantrel
