// The bare window the programs are measured against: a plain Qt Widgets program whose only window
// is an empty QWidget, shown at the programs' usual size. It links Qt Widgets alone, as such a
// program would, and reports its first paint as the programs do.
#include "FirstPaintReport.h"

int main(int argc, char** argv) {
    qAddPreRoutine(startup_bench::watchFirstPaint);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(855, 650);
    window.show();
    return QApplication::exec();
}
