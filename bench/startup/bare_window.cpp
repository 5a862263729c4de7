// The bare windows the programs are measured against: plain Qt Widgets programs that link Qt
// Widgets alone, shown at the programs' usual size, reporting their first paint as the programs
// do. The text window is the least a Qt Widgets program with text shows: a caption, a button
// and a text pane, which start Qt's font machinery as any window with text must. Given "--empty",
// the window is an empty QWidget that draws no text at all.
#include "FirstPaintReport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

int main(int argc, char** argv) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    qAddPreRoutine(startup_bench::watchFirstPaint);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    if (!empty) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Caption")));
        layout->addWidget(new QPushButton(QStringLiteral("Button")));
        auto* pane = new QPlainTextEdit;
        pane->setPlainText(QStringLiteral("Text pane"));
        layout->addWidget(pane);
    }
    window.resize(855, 650);
    window.show();
    return QApplication::exec();
}
