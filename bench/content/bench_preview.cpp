// Time the static-text preview takes per keystroke: a 199-character text in the 64-point font,
// typed at the end of the edit box (one character out, one in), each keystroke redrawing the
// preview through the window's own handler. Prints the mean and worst time per keystroke and the
// mean as a share of one 60 Hz frame (16 ms).
//
//   bench_preview [keystrokes=400]
#include "MainUnit.h"
#include "ui_MainForm.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const int keystrokes = argc > 1 ? std::max(2, std::atoi(argv[1])) : 400;
    QApplication app(argc, argv);
    vantrel::TMainForm form;
    form.show();
    auto& ui = form.ui();
    ui.cbst->setCurrentIndex(14); // "Czcionka 64x64 1"
    ui.est->setText(QString(199, QLatin1Char('W')));
    ui.est->setFocus();
    ui.est->end(false);
    const QImage before = form.stPicture();

    using Clock = std::chrono::steady_clock;
    double total = 0;
    double worst = 0;
    for (int i = 0; i < keystrokes; ++i) {
        const bool erase = i % 2 == 0;
        const auto start = Clock::now();
        if (erase)
            QTest::keyClick(ui.est, Qt::Key_Backspace);
        else
            QTest::keyClick(ui.est, 'W');
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        worst = std::max(worst, ms);
    }
    // The keystrokes reached the handler: the text is whole again and the preview was redrawn.
    const bool redrawn = ui.est->text().size() == 199 && form.stPicture() == before;
    const double mean = total / keystrokes;
    std::printf("bench_preview keystrokes=%d text=199 font_pt=64 mean_ms=%.3f worst_ms=%.3f "
                "frame_ms=16 mean_per_frame=%.4f text_intact=%d\n",
                keystrokes, mean, worst, mean / 16.0, redrawn ? 1 : 0);
    return redrawn ? 0 : 1;
}
