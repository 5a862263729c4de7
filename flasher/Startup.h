// Program start of the Flasher, shared by main() and the start-up benchmark.
#pragma once

#include <QString>
#include <functional>

class QApplication;
class QWidget;

namespace vantrel {

class TMainForm;

// Applies the style sheet at path; false (and the default look) when it cannot be read.
bool applyStyle(QApplication& app, const QString& path = QStringLiteral(":/style/slate.qss"));

// Moves a top-level window so that its frame is centred on its screen.
void centreOnScreen(QWidget& window);

// Makes the window's caption the application's display name. Qt on X11 and Wayland shows a
// caption with " — " and the display name after it unless the caption already ends with that
// name, so the caption shows as it is; message boxes take it as their title.
void nameAfterCaption(const QWidget& window);

// Runs the program: style, window centred on the screen, event loop. afterShow runs once the
// window has been shown (the benchmark uses it to stop the clock).
int runFlasher(int& argc, char** argv, const std::function<void(TMainForm&)>& afterShow = {});

} // namespace vantrel
