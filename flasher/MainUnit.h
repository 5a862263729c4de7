// The Flasher's main window. Its methods are the program's operations; each subsystem defines
// its own methods in its folder (link/, content/, update/), this file only declares them.
#pragma once

#include "MainUnitData.h"

#include <QWidget>
#include <memory>

class QTimer;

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

    // Appends one whole line to the log pane.
    void log(const QString& line);

    // Creation and the shell's own buttons.
    void FormCreate();
    void btnClearMemoClick();

    // Timer handlers; what they do comes from the link and the static-text sheet.
    void Timer1Timer();
    void Timer2Timer();

private:
    void connectHandlers();

    std::unique_ptr<Ui::MainForm> ui_;
    std::unique_ptr<MainUnitData> unit_;
    QTimer* Timer1_;
    QTimer* Timer2_;
};

} // namespace vantrel
