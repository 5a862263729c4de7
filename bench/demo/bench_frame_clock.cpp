// The frame clock of Demo's text sender: for the rate entries "1", "25" and "60", the window
// streams to a pseudo-terminal, and from the first frame on the far end times the arrival of as
// many frames as the requested rate gives in the given time. Prints achieved / requested rate for
// each entry (requested: 1000 / interval).
//
//   bench_frame_clock [seconds=10]
#include "Animation.h"
#include "FormComPort.h"
#include "GuardedApplication.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "ui_FormComPort.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

double achievedOverRequested(int rateIndex, int seconds) {
    vantrel::test::PtyPair pty;
    vantrel::TFormComPort form;
    form.show();
    form.choosePort(pty.slavePath());
    form.SpeedButtonOpenCloseClick();
    if (!form.ComPort().isOpen())
        std::exit(2);
    auto& ui = form.ui();
    ui.cbAnimatingReal->setCurrentIndex(rateIndex);
    const int frameSize =
        int(vantrel::demo::animationFrame(ui.est->text().toStdU16String(), 0, 0, 0).size());
    const double requested = vantrel::demo::requestedRate(form.Timer1()->interval());
    const int frames = int(requested * seconds);
    ui.cbAnimateReal->setChecked(true);
    if (pty.read(frameSize, 2000).size() != frameSize)
        std::exit(3);
    QElapsedTimer clock;
    clock.start();
    const QByteArray received = pty.read(qsizetype(frames) * frameSize, seconds * 3000);
    const double elapsed = double(clock.nsecsElapsed()) / 1e9;
    ui.cbAnimateReal->setChecked(false);
    if (received.size() != qsizetype(frames) * frameSize)
        std::exit(4);
    return double(frames) / elapsed / requested;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::GuardedApplication app(argc, argv);
    const double r1 = achievedOverRequested(0, seconds);
    const double r25 = achievedOverRequested(24, seconds);
    const double r60 = achievedOverRequested(59, seconds);
    std::printf("bench_frame_clock seconds=%d ratio_1=%.4f ratio_25=%.4f ratio_60=%.4f\n", seconds,
                r1, r25, r60);
    return 0;
}
