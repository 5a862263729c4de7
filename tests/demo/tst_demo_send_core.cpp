// Demo's decisions for sending and logging: a send line read as hex or text with Size and
// checksum filled in, the history of sent lines, a file's pace on the line, and when the receive
// log is flushed.
#include "Build.h"
#include "ReceiveLog.h"
#include "Sending.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace vantrel;
using namespace vantrel::demo;
using namespace std::chrono_literals;

// Checks, row by row, the code that turns a typed line into bytes, recalls sent lines, paces a
// file and times log flushes, with no port or window opened. Table methods name their inputs and
// expected results, and the method of the same name fetches them by column, feeds the code and
// compares. Bytes are compared as spaced upper-case hex, so a failure prints something readable.
// Time is passed in as invented time points, so several seconds of sending or logging run without
// waiting. The metatype declarations let the enums travel through the test tables.
Q_DECLARE_METATYPE(vantrel::demo::LineMode)
Q_DECLARE_METATYPE(vantrel::demo::LineEnd)

namespace {

QByteArray hex(const Bytes& bytes) {
    // The explicit size keeps zero bytes, which would end a C string; {0x1B, 0x00, 0x0A} becomes
    // "1B 00 0A", and no bytes give an empty text.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
        .toHex(' ')
        .toUpper();
}

// How the port under a file send lets its bytes go.
enum class Drain {
    AtLineSpeed, // a serial line: the queue empties at the line's pace
    AtOnce,      // a pseudo-terminal whose reader keeps up: the queue is always empty
    StallASecond // flow control holds the line for the first second
};

} // namespace

// The declaration specializes a Qt template, so it stands at global scope, after the enum and
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Drain)

class TestDemoSendCore : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds a table by name: lines_data() fills the rows and lines() then runs once for
    // each. Renaming one without the other leaves the test without its columns.
    void lines_data();
    void lines();
    void lineEnds_data();
    void lineEnds();
    void lineEndChoicesSayTheirBytes();
    void history_data();
    void history();
    void fileSendKeepsPace_data();
    void fileSendKeepsPace();
    void logFlush_data();
    void logFlush();
};

// A row with a problem also expects no bytes, so a refused line sends nothing, not even its good
// part. A blank line is neither: no bytes and no problem, even with filling on.
void TestDemoSendCore::lines_data() {
    QTest::addColumn<LineMode>("mode");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("problem");

    const auto H = LineMode::Hex;
    // The expected frame comes from the builders, so filled rows are held to the same checksum
    // code as the rest of the program, not to digits copied here.
    const QByteArray testConnect = hex(withChecksum(commandFrame(cmd_TestConnect)));
    QTest::newRow("hex spaced, lower case")
        << H << false << "1B 01 0a" << QByteArray("1B 01 0A") << "";
    QTest::newRow("hex run together") << H << false << "1B010A" << QByteArray("1B 01 0A") << "";
    QTest::newRow("hex with tabs and runs")
        << H << false << "\t1b  010A " << QByteArray("1B 01 0A") << "";
    QTest::newRow("blank line") << H << true << "   " << QByteArray() << "";
    // Columns count from 1 and include blanks: in "1B 0G" the characters 1, B, blank, 0, G put the
    // G at 5.
    QTest::newRow("not a digit") << H << false << "1B 0G" << QByteArray()
                                 << "Kolumna 5: 'G' nie jest cyfrą szesnastkową; nic nie wysłano.";
    // The 0 in column 1 is still waiting for its pair when x comes, yet the complaint is about the
    // x in column 2: a wrong character is named before a missing pair.
    QTest::newRow("a 0x prefix") << H << false << "0x1B" << QByteArray()
                                 << "Kolumna 2: 'x' nie jest cyfrą szesnastkową; nic nie wysłano.";
    QTest::newRow("a Polish letter")
        << H << true << "1B ą" << QByteArray()
        << "Kolumna 4: 'ą' nie jest cyfrą szesnastkową; nic nie wysłano.";
    // A control character has nothing to show between quotes, so the message gives its code point
    // instead.
    QTest::newRow("a control character")
        << H << false << "1B\x01" << QByteArray()
        << "Kolumna 3: U+0001 nie jest cyfrą szesnastkową; nic nie wysłano.";
    // A blank may not split a byte: the 0 in column 4 is refused, not joined with the 0 after the
    // next blank.
    QTest::newRow("half a byte between blanks")
        << H << false << "1B 0 0A" << QByteArray()
        << "Kolumna 4: cyfra '0' bez pary (bajt to dwie cyfry); nic nie wysłano.";
    QTest::newRow("half a byte at the end")
        << H << true << "1B0A1" << QByteArray()
        << "Kolumna 5: cyfra '1' bez pary (bajt to dwie cyfry); nic nie wysłano.";

    // Size and checksum: whatever was typed in their places, the frame the builders make.
    QTest::newRow("fill: zeros in the header")
        << H << true << "1B 01 00 00 00 00 00 00 0D 0A" << testConnect << "";
    QTest::newRow("fill: wrong Size and checksum typed")
        << H << true << "1B01FFFF12340000 0D0A" << testConnect << "";
    QTest::newRow("fill: brightness frame")
        << H << true << "1B 06 00 00 00 00 00 00 07 00 0D 0A"
        << hex(withChecksum(oneByteFrame(cmd_setJasnosc, 7))) << "";
    // Eight bytes, the header alone, are the shortest line that can be filled, and Size then
    // counts just those 8. The next row has 7 and is refused.
    QTest::newRow("fill: just a header")
        << H << true << "1B 04 00 00 00 00 00 00"
        << hex(withSizeAndChecksum({0x1B, 0x04, 8, 0, 0, 0, 0, 0}).bytes) << "";
    QTest::newRow("fill: shorter than a header")
        << H << true << "1B 01 0A 00 00 00 00" << QByteArray()
        << "Size i CRC: ramka potrzebuje 8 bajtów nagłówka, w linii jest 7; nic nie wysłano.";
    // 65536 is one more than a 16-bit Size can hold; unrefused, it would wrap to 0.
    QTest::newRow("fill: more than Size counts")
        << H << true << QString("00").repeated(65536) << QByteArray()
        << "Size i CRC: ramka ma 65536 bajtów, a Size liczy najwyżej 65535; nic nie wysłano.";
    QTest::newRow("box off: sent as typed") << H << false << "1B 01 FF FF 12 34 00 00 0D 0A"
                                            << QByteArray("1B 01 FF FF 12 34 00 00 0D 0A") << "";

    // Text: the bytes typed keys send, nothing added; the box is for hex frames only.
    QTest::newRow("text") << LineMode::Text << false << "AT+1" << QByteArray("41 54 2B 31") << "";
    QTest::newRow("text, box ticked")
        << LineMode::Text << true << "1B 01" << QByteArray("31 42 20 30 31") << "";
    // One byte goes for each character here: ą is U+0105 and leaves as its low byte 05, not as the
    // two bytes of UTF-8.
    QTest::newRow("text with a Polish letter")
        << LineMode::Text << false << "aą\t" << QByteArray("61 05 09") << "";
}

void TestDemoSendCore::lines() {
    QFETCH(LineMode, mode);
    QFETCH(bool, fill);
    QFETCH(QString, line);
    QFETCH(QByteArray, sent);
    QFETCH(QString, problem);
    // No line end is passed, so these rows also hold the default to adding nothing, as the text
    // rows show.
    const LineToSend result = lineToSend(line.toStdU16String(), mode, fill);
    QCOMPARE(QString::fromStdString(result.problem), problem);
    QCOMPARE(hex(result.bytes), sent);
    // Blank and refused lines have no bytes to verify. For the others the frame is checked by
    // itself as well: its checksum holds and its Size equals its real length, whatever the table
    // expected.
    if (mode == LineMode::Hex && fill && !result.bytes.empty()) {
        QVERIFY(verifyChecksum(result.bytes));
        QCOMPARE(declaredFrameSize(result.bytes), result.bytes.size());
    }
}

// Each step: "+x" sends the line x (the box empties), "U" and "D" are the arrow keys; after each
// key, the box shows what the history gave or keeps its text.
void TestDemoSendCore::lineEnds_data() {
    QTest::addColumn<LineMode>("mode");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("line");
    QTest::addColumn<LineEnd>("end");
    QTest::addColumn<QByteArray>("sent");
    const auto T = LineMode::Text;
    QTest::newRow("text, nothing") << T << false << "AT" << LineEnd::None << QByteArray("41 54");
    QTest::newRow("text, CR") << T << false << "AT" << LineEnd::Cr << QByteArray("41 54 0D");
    QTest::newRow("text, LF") << T << false << "AT" << LineEnd::Lf << QByteArray("41 54 0A");
    QTest::newRow("text, CR LF") << T << false << "AT" << LineEnd::CrLf
                                 << QByteArray("41 54 0D 0A");
    // An empty box is not the same as nothing to send: with CR LF chosen the two bytes 0D 0A still
    // go.
    QTest::newRow("empty text, CR LF: the line end alone")
        << T << false << "" << LineEnd::CrLf << QByteArray("0D 0A");
    QTest::newRow("empty text, nothing: nothing")
        << T << false << "" << LineEnd::None << QByteArray();
    // A hex line is the bytes typed: a frame typed by hand must not grow a byte.
    QTest::newRow("hex, CR LF chosen: as typed")
        << LineMode::Hex << false << "41 54" << LineEnd::CrLf << QByteArray("41 54");
    QTest::newRow("hex filled, CR chosen: the frame alone")
        << LineMode::Hex << true << "1B 01 00 00 00 00 00 00 0D 0A" << LineEnd::Cr
        << hex(withChecksum(commandFrame(cmd_TestConnect)));
}

void TestDemoSendCore::lineEnds() {
    QFETCH(LineMode, mode);
    QFETCH(bool, fill);
    QFETCH(QString, line);
    QFETCH(LineEnd, end);
    QFETCH(QByteArray, sent);
    const LineToSend result = lineToSend(line.toStdU16String(), mode, fill, end);
    // The problem is compared first, so a refused line fails with its reason and not just with
    // missing bytes.
    QCOMPARE(QString::fromStdString(result.problem), QString());
    QCOMPARE(hex(result.bytes), sent);
}

// The list offers each end once, nothing first, and each caption names the bytes that go.
void TestDemoSendCore::lineEndChoicesSayTheirBytes() {
    QStringList captions;
    for (const LineEndChoice& choice : cLineEndChoices) {
        QStringList named;
        // The name is rebuilt from the bytes really sent: CrLf gives '\r' and '\n', so "CR LF".
        // Any other byte becomes "?", which matches no expected caption.
        for (const std::uint8_t byte : lineEndBytes(choice.end))
            named << (byte == '\r' ? "CR" : byte == '\n' ? "LF" : "?");
        // No bytes means no name, so that entry takes its own caption and the comparison below
        // cannot fail for it; the full list after the loop is what holds it to "nic".
        captions << (named.isEmpty() ? QString::fromLatin1(choice.caption) : named.join(' '));
        QCOMPARE(QString::fromLatin1(choice.caption), captions.last());
    }
    QCOMPARE(captions, (QStringList{"nic", "CR", "LF", "CR LF"}));
    QCOMPARE(cLineEndChoices[0].end, cDefaultLineEnd);
}

void TestDemoSendCore::history_data() {
    QTest::addColumn<int>("bound");
    // Besides sends and arrow keys, "=x" puts x in the box as typed but unsent text. Only arrow
    // keys add to the shown list, one entry for each.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");

    // With a, b, c sent, four ups give c, b, a and a again, since there is nothing older. Downs
    // return through b and c to "typing", where a further down changes nothing.
    QTest::newRow("up walks back, down comes back to the line being typed")
        << 100 << QStringList{"+a", "+b", "+c", "=typing", "U", "U", "U", "U", "D", "D", "D", "D"}
        << QStringList{"c", "b", "a", "a", "b", "c", "typing", "typing"};
    QTest::newRow("the same line twice in a row is kept once")
        << 100 << QStringList{"+a", "+b", "+b", "U", "U", "U"} << QStringList{"b", "a", "a"};
    QTest::newRow("the same line not in a row is kept")
        << 100 << QStringList{"+a", "+b", "+a", "U", "U", "U"} << QStringList{"a", "b", "a"};
    // With room for 3, sending d drops a, so the third up reaches b and the fourth stays there.
    QTest::newRow("only the latest lines are kept")
        << 3 << QStringList{"+a", "+b", "+c", "+d", "U", "U", "U", "U"}
        << QStringList{"d", "c", "b", "b"};
    // After two ups the position is at a. Sending a again makes the list a, b, a and starts from
    // its end, so the next ups give a, then b; a position kept from before would give something
    // else.
    QTest::newRow("a send ends browsing")
        << 100 << QStringList{"+a", "+b", "U", "U", "+a", "U", "U"}
        << QStringList{"b", "a", "a", "b"};
    QTest::newRow("nothing sent yet")
        << 100 << QStringList{"=typing", "U", "D"} << QStringList{"typing", "typing"};
    QTest::newRow("down without up") << 100 << QStringList{"+a", "=x", "D"} << QStringList{"x"};
}

void TestDemoSendCore::history() {
    QFETCH(int, bound);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    SendHistory history(static_cast<std::size_t>(bound));
    std::u16string box;
    QStringList seen;
    for (const QString& step : steps) {
        if (step.startsWith('+')) {
            history.add(step.mid(1).toStdU16String());
            box.clear();
        } else if (step.startsWith('=')) {
            box = step.mid(1).toStdU16String();
        } else {
            // Going up hands over the box's text, because the history has to give it back when
            // down passes the newest line. Going down needs no text.
            const auto given = step == "U" ? history.older(box) : history.newer();
            // An empty answer means there is nowhere to go: the box keeps its text, and that text
            // is still recorded.
            if (given)
                box = *given;
            seen << QString::fromStdU16String(box);
        }
    }
    QCOMPARE(seen, shown);
    QVERIFY(history.lines().size() <= std::size_t(bound));
}

void TestDemoSendCore::fileSendKeepsPace_data() {
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("total");
    QTest::addColumn<Drain>("drain");
    QTest::newRow("4 KB at 9600") << 9600 << 4096 << Drain::AtLineSpeed;
    QTest::newRow("4 KB at 115200") << 115200 << 4096 << Drain::AtLineSpeed;
    QTest::newRow("100 KB at 115200") << 115200 << 100000 << Drain::AtLineSpeed;
    QTest::newRow("less than a chunk") << 9600 << 10 << Drain::AtLineSpeed;
    // Nothing to send must still end the loop and show a full bar, 1000 per mille, though there is
    // no total to divide by.
    QTest::newRow("an empty file") << 9600 << 0 << Drain::AtLineSpeed;
    // The queue looks empty at every step, so only the clock can hold the file back: 20000 bytes
    // at 11520 a second must still take about 1.7 s.
    QTest::newRow("a port that takes all at once") << 115200 << 20000 << Drain::AtOnce;
    QTest::newRow("a line held for a second") << 9600 << 2000 << Drain::StallASecond;
}

// The file runs through a model of the port: it goes whole, no faster than the line carries it,
// the line never waits for it long, and the port never holds more than a chunk and a half.
void TestDemoSendCore::fileSendKeepsPace() {
    QFETCH(int, baud);
    QFETCH(int, total);
    QFETCH(Drain, drain);
    // A byte costs ten bit times, a start and a stop bit around eight data bits, so 9600 baud
    // carries 960 bytes a second.
    const double bytesPerSecond = baud / 10.0;
    const auto lineTime = std::chrono::duration<double>(total / bytesPerSecond);
    const auto stall = drain == Drain::StallASecond ? std::chrono::duration<double>(1.0) : 0s;

    FileSend send(total, baud);
    // The clock starts at its epoch and moves only by the waits the send asks for, so the run is
    // repeatable and takes no real time.
    const FileSend::Clock::time_point start{};
    auto now = start;
    double queued = 0;
    double mostQueued = 0;
    std::int64_t handed = 0;
    int lastShown = 0;
    FileSend::Step step;
    for (int looks = 0; !step.done; ++looks) {
        QVERIFY2(looks < 100000, "the send never ends");
        // A byte partly gone still counts as held, so the fraction left by the model is rounded
        // up; rounding down would report an empty port too early.
        step = send.step(now, std::int64_t(std::ceil(queued)));
        // This port takes all it is offered, so the full step is reported back, before the
        // progress is asked for below.
        send.handed(now, step.hand);
        handed += step.hand;
        queued += double(step.hand);
        mostQueued = std::max(mostQueued, queued);
        const int shown = send.permilleLeft(std::int64_t(std::ceil(queued)));
        QVERIFY(shown >= lastShown); // the bar never runs back
        lastShown = shown;
        // A wait of zero would leave the model's time standing still and the loop would run to its
        // limit.
        QVERIFY(step.lookAgain > 0ms);
        // Bytes move from the later of this look and the end of the stall. With looks at 0.9 s and
        // 1.1 s and a stall of 1 s, only 0.1 s counts: 96 bytes at 9600 baud.
        const auto next = now + step.lookAgain;
        // The port lets bytes go between this look and the next.
        const auto moving =
            std::max(now, start + std::chrono::duration_cast<FileSend::Clock::duration>(stall));
        if (drain == Drain::AtOnce)
            queued = 0;
        else if (next > moving)
            queued = std::max(0.0, queued - std::chrono::duration<double>(next - moving).count() *
                                                bytesPerSecond);
        now = next;
    }
    QCOMPARE(handed, std::int64_t(total));
    QCOMPARE(send.handedOver(), std::int64_t(total));
    QCOMPARE(send.leftThePort(0), std::int64_t(total));
    QCOMPARE(send.permilleLeft(0), 1000);
    QVERIFY2(mostQueued <= 1.5 * double(send.chunk()), qPrintable(QString::number(mostQueued)));
    const std::chrono::duration<double> took = now - start;
    const auto chunkTime = std::chrono::duration<double>(send.chunk() / bytesPerSecond);
    // The send may finish up to a chunk's time before the line would. Above, it is allowed the
    // stall, one chunk's time and 20 ms: 2000 bytes at 9600 baud need 2.08 s, so with the stall
    // about 3.08 s before that allowance.
    QVERIFY2(took >= lineTime - chunkTime, qPrintable(QString::number(took.count())));
    QVERIFY2(took <= lineTime + stall + chunkTime + 20ms,
             qPrintable(QString::number(took.count())));
}

// Each step: "wN" bytes written at N ms, answered "arm M" (a timer), "now" (flush at once) or "-"
// (a flush is already due); "f" the log was flushed.
void TestDemoSendCore::logFlush_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("the first bytes arm the timer, the next wait for it")
        << QStringList{"w0", "w100", "w499"} << QStringList{"arm 500", "-", "-"};
    // The bytes at 0 set the flush for 500. At 500 it has not come, so the write itself is told to
    // flush; after that, the bytes at 510 get a full 500 ms again.
    QTest::newRow("a timer too late: the handler flushes")
        << QStringList{"w0", "w300", "w500", "f", "w510"}
        << QStringList{"arm 500", "-", "now", "arm 500"};
    QTest::newRow("after a flush the next bytes arm it again")
        << QStringList{"w0", "f", "w2000", "w2400"} << QStringList{"arm 500", "arm 500", "-"};
}

void TestDemoSendCore::logFlush() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, answers);
    LogFlush flush;
    QStringList given;
    for (const QString& step : steps) {
        // A flush gives no answer, so it adds nothing to the list, but it must clear the pending
        // state or the next bytes would not arm the timer.
        if (step == "f") {
            flush.flushed();
            QVERIFY(!flush.pending());
            continue;
        }
        const auto answer = flush.wrote(LogFlush::Clock::time_point{} +
                                        std::chrono::milliseconds(step.mid(1).toInt()));
        QVERIFY(flush.pending());
        // The empty answer is tested first, since the other two cases read its value: none is "-",
        // zero is "now", and anything else is the timer's length.
        given << (!answer          ? QString("-")
                  : *answer == 0ms ? QString("now")
                                   : QString("arm %1").arg(answer->count()));
    }
    QCOMPARE(given, answers);
}

// The class with Q_OBJECT is declared in a .cpp, so the moc output is included after it; without
// that its meta-object code would be missing at link time.
QTEST_MAIN(TestDemoSendCore)
#include "tst_demo_send_core.moc"
