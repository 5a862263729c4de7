#include "MainUnit.h"

#include "ui_MainForm.h"

#include <QTimer>

namespace vantrel {

namespace {
const QString cWaitingForYou = QStringLiteral("Czekam na Twój ruch....");
}

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::MainForm>()),
      unit_(std::make_unique<MainUnitData>()), Timer1_(new QTimer(this)), Timer2_(new QTimer(this)) {
    ui_->setupUi(this);
    setFixedSize(855, 629);

    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setTimerType(Qt::PreciseTimer);
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    Timer2_->setInterval(40);

    connectHandlers();
    FormCreate();
    Timer1_->start();
}

TMainForm::~TMainForm() = default;

void TMainForm::connectHandlers() {
    connect(ui_->btnClearMemo, &QPushButton::clicked, this, &TMainForm::btnClearMemoClick);
    connect(Timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    connect(Timer2_, &QTimer::timeout, this, &TMainForm::Timer2Timer);
}

void TMainForm::FormCreate() {
    ui_->lStat->setText(cWaitingForYou);
    ui_->cbAuto->setChecked(ui_->seJasnosc->value() == 0);
}

void TMainForm::log(const QString& line) { ui_->Memo1->appendPlainText(line); }

void TMainForm::btnClearMemoClick() { ui_->Memo1->clear(); }

void TMainForm::Timer1Timer() {}

void TMainForm::Timer2Timer() {}

} // namespace vantrel
