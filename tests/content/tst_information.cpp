// What the window shows of the controller's answers, decided without a window.
#include "Information.h"

#include <QTest>

using namespace vantrel;

// Checks that a firmware number and a board number become the version sentence the window shows,
// with versionText_data() supplying the rows that versionText() compares.
class TestInformation : public QObject {
    Q_OBJECT

private slots:
    void versionText_data();
    void versionText();
};

void TestInformation::versionText_data() {
    QTest::addColumn<uint>("wersja");
    QTest::addColumn<int>("pcb");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1.02") << 102U << 1 << "Wersja firmware 1.02. Wersja sprzętowa 1.00";
    // The number is divided by 100 and the remainder padded to two digits: 7 gives 0 and 07.
    QTest::newRow("leading zero") << 7U << 3 << "Wersja firmware 0.07. Wersja sprzętowa 3.00";
    QTest::newRow("two-digit major")
        << 1005U << 10 << "Wersja firmware 10.05. Wersja sprzętowa 10.00";
    QTest::newRow("largest") << 4294967295U << 255
                             << "Wersja firmware 42949672.95. Wersja sprzętowa 255.00";
}

void TestInformation::versionText() {
    QFETCH(uint, wersja);
    QFETCH(int, pcb);
    QFETCH(QString, shown);
    // Inside the class the plain name finds the test slot, so the function under test needs its
    // namespace.
    QCOMPARE(QString::fromStdString(vantrel::versionText(wersja, static_cast<std::uint8_t>(pcb))),
             shown);
}

QTEST_APPLESS_MAIN(TestInformation)
#include "tst_information.moc"
