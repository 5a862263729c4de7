// Line timing as deadlines: computed on a fixed time axis, never by waiting.
#include "LinePacer.h"

#include <QTest>

using namespace vantrel;
using namespace vantrel::sim;
using namespace std::chrono_literals;

namespace {

// An arbitrary fixed instant rather than the clock's now(), so the deadlines below come out the
// same on every run.
const LineClock::time_point t0 = LineClock::time_point{} + 1h;

// The fill value plays no part in the checks, which count bytes and never look at their content.
Emission emission(std::size_t size, std::chrono::microseconds delay, std::uint32_t baud) {
    return Emission{Bytes(size, 0x55), delay, baud};
}

} // namespace

class TestLinePacer : public QObject {
    Q_OBJECT

private slots:
    void runTakesItsLineTime_data();
    void runTakesItsLineTime();
    void bytesFallDueOneByOne();
    void delaysCountFromTheRequestAndFromTheLastChunk();
    void answerWaitsForTheLine();
    void withoutPacingBytesGoAtTheirStart();
};

// A byte costs ten bit times: 960 * 10 / 9600 is exactly one second. Fractions of a nanosecond are
// cut off, so one byte at 115200 gives 86805, not 86806. The 1 MiB row catches a sum of rounded
// byte times, which would fall about 0.58 ms short.
void TestLinePacer::runTakesItsLineTime_data() {
    QTest::addColumn<quint32>("baud");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<qint64>("nanos");
    QTest::newRow("960 at 9600") << quint32{9600} << quint64{960} << qint64{1'000'000'000};
    QTest::newRow("11520 at 115200") << quint32{115200} << quint64{11520} << qint64{1'000'000'000};
    QTest::newRow("1 MiB at 115200")
        << quint32{115200} << quint64{1 << 20} << qint64{91'022'222'222};
    QTest::newRow("one byte at 115200") << quint32{115200} << quint64{1} << qint64{86'805};
}

void TestLinePacer::runTakesItsLineTime() {
    QFETCH(quint32, baud);
    QFETCH(quint64, bytes);
    QFETCH(qint64, nanos);
    const LinePacer pacer(t0, baud);
    QCOMPARE(pacer.lineTime(bytes).count(), nanos);
    // due() counts bytes from zero, so the last byte falls due when the whole run has passed. Rows
    // need at least one byte, or the subtraction wraps around.
    QCOMPARE((pacer.due(bytes - 1) - t0).count(), nanos);
}

void TestLinePacer::bytesFallDueOneByOne() {
    PacedLine line;
    line.queue({t0, {emission(16, 0us, 9600)}});
    QVERIFY(line.takeDue(t0).empty());
    QCOMPARE(line.nextDue(), std::optional(t0 + LinePacer(t0, 9600).lineTime(1)));
    // A byte at 9600 baud takes 1041.67 us, so it is still on the line at 1041 us and through at
    // 1042 us.
    QCOMPARE(line.takeDue(t0 + 1041us).size(), std::size_t{0});
    QCOMPARE(line.takeDue(t0 + 1042us).size(), std::size_t{1});
    // Nine bytes have passed by 10 ms, but takeDue() hands over each byte once: one went before,
    // eight come now and seven remain.
    QCOMPARE(line.takeDue(t0 + 10ms).size(), std::size_t{8});
    QVERIFY(!line.idle());
    QCOMPARE(line.takeDue(t0 + 1s).size(), std::size_t{7});
    QVERIFY(line.idle());
    QVERIFY(!line.nextDue());
}

void TestLinePacer::delaysCountFromTheRequestAndFromTheLastChunk() {
    PacedLine line;
    // 10 bytes at 115200 take 868 us; the second chunk starts 2 ms after the first has ended.
    line.queue({t0, {emission(10, 5ms, 115200), emission(6, 2ms, 115200)}});
    QVERIFY(line.takeDue(t0 + 5ms).empty());
    QCOMPARE(line.takeDue(t0 + 5868us).size(), std::size_t{9});
    QCOMPARE(line.takeDue(t0 + 5869us).size(), std::size_t{1});
    // The first chunk ends at 5868.06 us and the second starts at 7868.06 us. Its first byte is
    // due only a byte time later, at 7954.9 us.
    QVERIFY(line.takeDue(t0 + 7869us).empty());
    QCOMPARE(line.takeDue(t0 + 7956us).size(), std::size_t{1});
}

void TestLinePacer::answerWaitsForTheLine() {
    PacedLine line;
    line.queue({t0, {emission(96, 0us, 9600)}});          // busy until t0 + 100 ms
    line.queue({t0 + 10ms, {emission(16, 0us, 115200)}}); // waits, then goes fast
    // Counted from its own request, the second answer would have ended near 11.4 ms and this call
    // would return 112 bytes.
    QCOMPARE(line.takeDue(t0 + 100ms).size(), std::size_t{96});
    QCOMPARE(line.nextDue(), std::optional(t0 + 100ms + LinePacer(t0, 115200).lineTime(1)));
    QCOMPARE(line.takeDue(t0 + 100ms + 1389us).size(), std::size_t{16});
}

void TestLinePacer::withoutPacingBytesGoAtTheirStart() {
    PacedLine line(false);
    line.queue({t0, {emission(272, 3ms, 9600), emission(4, 1ms, 9600)}});
    QCOMPARE(line.nextDue(), std::optional(t0 + 3ms));
    // At 9600 baud these 272 bytes would take about 283 ms. Unpaced they take none, so the next
    // chunk's 1 ms delay runs from 3 ms.
    QCOMPARE(line.takeDue(t0 + 3ms).size(), std::size_t{272});
    QCOMPARE(line.takeDue(t0 + 4ms).size(), std::size_t{4});
}

QTEST_APPLESS_MAIN(TestLinePacer)
#include "tst_linepacer.moc"
