// Demo's plain decisions: the counter format, the frame of each tick, the clock's rate, the
// terminal's counters, keys, device list, window states and line errors.
#include "Animation.h"
#include "Build.h"
#include "CounterFormat.h"
#include "PaneFind.h"
#include "ReceivedLines.h"
#include "Terminal.h"

#include <QTest>

#include <limits>

using namespace vantrel;
using namespace vantrel::demo;

namespace {

// Spells bytes the way the expected strings are written: upper-case pairs with a blank between, so
// {0x1B, 0x07} gives "1B 07". A failed compare then shows both frames in the same form.
QByteArray hex(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
        .toHex(' ')
        .toUpper();
}

// A tick's frame as it goes out: with its checksum.
QByteArray sent(const TickResult& result) {
    // tick() hands out the frame without its checksum, so a test that compares whole frames goes
    // through here. Tests that look at the length, Y or text bytes can index the raw frame.
    return hex(withChecksum(result.frame));
}

// Leaves the other fields of the input at their defaults; a test that needs a text or a Y sets it
// on the returned value.
TickInput counting(const char16_t* format) {
    TickInput input;
    input.count = true;
    input.format = format;
    return input;
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once for each row. The
// tests share no fields; each builds the state it works on, so their order does not matter.
class TestDemoCore : public QObject {
    Q_OBJECT

private slots:
    void scrollBackKeepsTheLatestLines();
    void hexQueries_data();
    void hexQueries();
    void bytesFoundAcrossLineEnds();
    void acceptedFormats_data();
    void acceptedFormats();
    void hostileFormatsAreRefused_data();
    void hostileFormatsAreRefused();
    void firstFrame();
    void counterFrames();
    void refusedFormatSendsNothingButCountsTheTick();
    void busyPortSendsNothingButCountsTheTick();
    void countingStoppedGivesTheTextBack_data();
    void countingStoppedGivesTheTextBack();
    void positionWrapsAfter128();
    void clearScreenAndTrace();
    void rates_data();
    void rates();
    void deviceList();
    void devicePaths_data();
    void devicePaths();
    void windowStates();
    void countersPass2GiB();
    void keys_data();
    void keys();
    void terminalLines_data();
    void terminalLines();
    void lineErrors_data();
    void lineErrors();
};

void TestDemoCore::acceptedFormats_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    // Precision is a minimum number of digits, filled with zeros; the next row shows that it never
    // cuts a longer number.
    QTest::newRow("precision") << "%.3d" << 9 << "009";
    QTest::newRow("precision grows") << "%.2d" << 100 << "100";
    // A format needs no conversion at all: without one the value is ignored and the text comes out
    // as it stands.
    QTest::newRow("empty") << "" << 5 << "";
    QTest::newRow("plain text") << "ąb" << 5 << "ąb";
    QTest::newRow("percent sign") << "%d%%" << 50 << "50%";
    // The minus sign puts the padding after the number and the plus sign counts in the width: "+7"
    // and three blanks make five.
    QTest::newRow("flags and width") << "[%-+5d]" << 7 << "[+7   ]";
    // The width takes in the sign, so -42 gets two zeros, placed between the sign and the digits.
    QTest::newRow("zero padded") << "%05d" << -42 << "-0042";
    QTest::newRow("hex") << "%#x" << 255 << "0xff";
    // The value's 32 bits are read as unsigned, so -1 prints as 2^32 - 1.
    QTest::newRow("unsigned negative") << "%u" << -1 << "4294967295";
    // 198 zeros and the 1 make 199 characters, the longest result accepted; the refused rows start
    // one past it.
    QTest::newRow("widest that fits") << "%.199d" << 1 << QString(198, '0') + "1";
}

void TestDemoCore::acceptedFormats() {
    QFETCH(QString, format);
    QFETCH(int, value);
    QFETCH(QString, expected);
    const auto printed = formatCounter(format.toStdU16String(), value);
    // Must stand before std::get, which throws when the variant holds a FormatProblem instead of
    // text.
    QVERIFY(std::holds_alternative<std::u16string>(printed));
    QCOMPARE(QString::fromStdU16String(std::get<std::u16string>(printed)), expected);
    // The check made without a value has to agree with the formatter; an empty message means
    // accepted.
    QVERIFY(checkCounterFormat(format.toStdU16String()).message.empty());
}

void TestDemoCore::hostileFormatsAreRefused_data() {
    QTest::addColumn<QString>("format");
    // In a printf-style call this conversion would take the number for a pointer, %n would write
    // through it, and a second %d would read an argument that was not passed.
    QTest::newRow("string") << "%s";
    QTest::newRow("store count") << "%n";
    QTest::newRow("two numbers") << "%d%d";
    QTest::newRow("too wide") << "%.300d";
    // One character more than the 199 that fit.
    QTest::newRow("width past room") << "%200d";
    // This width does not fit in a 32-bit int either, so reading it must not wrap round to a
    // small, acceptable number.
    QTest::newRow("huge width") << "%99999999999d";
    QTest::newRow("lone percent") << "%";
    QTest::newRow("lone percent after text") << "abc%";
    // A star takes the width from a further argument, and the counter is the one number there is.
    QTest::newRow("star width") << "%*d";
    // A length modifier asks for a 64-bit argument where the counter is an int.
    QTest::newRow("length modifier") << "%lld";
    QTest::newRow("float") << "%f";
    QTest::newRow("pointer") << "%p";
    // Room is judged for the longest number, not for the value at hand. With 1 this would be 191
    // characters, but -2147483648 has 11 and would make 201.
    QTest::newRow("text plus number too long") << QString(190, 'a') + "%d";
    QTest::newRow("plain text too long") << QString(200, 'a');
}

void TestDemoCore::hostileFormatsAreRefused() {
    QFETCH(QString, format);
    const auto problem = checkCounterFormat(format.toStdU16String());
    QVERIFY(!problem.message.empty());
    // The formatter refuses by itself, so a caller that skipped checkCounterFormat still gets a
    // problem and no text.
    QVERIFY(std::holds_alternative<FormatProblem>(formatCounter(format.toStdU16String(), 1)));
}

void TestDemoCore::firstFrame() {
    AnimationState state;
    auto input = counting(u"%.1d");
    const auto result = tick(state, input);
    // The third byte is the length of the whole frame: 0x19 = 25, made of 22 bytes ahead of the
    // text, the one character "0" (30) and the closing 0D 0A.
    QCOMPARE(sent(result), QByteArray("1B 07 19 00 C7 F9 00 00 01 00 00 00 00 00 00 00 "
                                      "01 00 00 00 00 00 30 0D 0A"));
    // The counter is printed first and raised after, so the first tick shows 0 and leaves 1 in the
    // state.
    QCOMPARE(result.newText, std::u16string(u"0"));
    QCOMPARE(state.posX, 1);
    QCOMPARE(state.ticks, 1);
    QCOMPARE(state.counter, 1);
}

void TestDemoCore::counterFrames() {
    AnimationState state;
    auto input = counting(u"%.3d");
    input.y = -5;
    TickResult result;
    // Ten ticks print 0 to 9, so the last text is 009 and not 010.
    for (int i = 0; i < 10; ++i)
        result = tick(state, input);
    QCOMPARE(result.newText, std::u16string(u"009"));
    // The low byte comes first: -5 is 0xFFFB, sent as FB FF.
    QCOMPARE(result.frame[18], std::uint8_t(0xFB)); // Y, two's complement
    QCOMPARE(result.frame[19], std::uint8_t(0xFF));

    // Set just below a change in the number of digits: the text grows from "99" to "100", and the
    // length byte must follow it from 24 + 2 = 26 to 24 + 3 = 27.
    state.counter = 99;
    input.format = u"%.2d";
    const auto frame99 = tick(state, input).frame;
    const auto frame100 = tick(state, input).frame;
    QCOMPARE(frame99[2], std::uint8_t(26));
    QCOMPARE(frame100[2], std::uint8_t(27));
    QCOMPARE(frame100.size(), std::size_t(27));
    // The text starts at byte 22; 31 30 30 is "100".
    QCOMPARE(hex(Bytes(frame100.begin() + 22, frame100.end())), QByteArray("31 30 30 0D 0A"));

    // An empty format is accepted and still sends a frame: the 22 leading bytes and 0D 0A, with no
    // text between them.
    input.format = u"";
    const auto empty = tick(state, input).frame;
    QCOMPARE(empty.size(), std::size_t(24));
    QCOMPARE(hex(Bytes(empty.begin() + 20, empty.end())), QByteArray("00 00 0D 0A"));
}

void TestDemoCore::refusedFormatSendsNothingButCountsTheTick() {
    AnimationState state;
    state.counter = 7;
    // A refused format gives a problem, no frame and no new text. The tick is counted, but the
    // counter stays, so no number is skipped once the format is put right.
    const auto result = tick(state, counting(u"%s"));
    QVERIFY(result.frame.empty());
    QVERIFY(result.problem.has_value());
    QVERIFY(!result.newText.has_value());
    QCOMPARE(state.ticks, 1);
    QCOMPARE(state.counter, 7); // the next tick tries the same value again

    // The largest value is still printed, then the counter starts again from 0. Adding one to it
    // would overflow a signed integer, which C++ leaves undefined.
    state.counter = std::numeric_limits<std::int32_t>::max();
    QCOMPARE(tick(state, counting(u"%d")).newText, std::u16string(u"2147483647"));
    QCOMPARE(state.counter, 0);
}

void TestDemoCore::busyPortSendsNothingButCountsTheTick() {
    AnimationState state;
    TickInput input;
    input.text = u"A";
    input.portBusy = true;
    QVERIFY(tick(state, input).frame.empty());
    QCOMPARE(state.ticks, 1);
    // The position moves on even though no frame went out, so a busy port makes the text skip a
    // place and not lag behind.
    QCOMPARE(state.posX, 1);
    input.portBusy = false;
    // Once the port is free the next tick sends at once: 22 bytes, the "A" and 0D 0A make 25.
    QCOMPARE(tick(state, input).frame.size(), std::size_t(25));
}

void TestDemoCore::countingStoppedGivesTheTextBack_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typedSince"); // empty: the box still shows the counter
    QTest::addColumn<QString>("givenBack");  // null: the box keeps what it shows
    QTest::newRow("counter shown") << "Licznik: %d %%"
                                   << ""
                                   << "Przykładowy tekst";
    // The box no longer holds the counter's last text, so the user's own text must not be
    // overwritten.
    QTest::newRow("typed since") << "%d"
                                 << "Nowy tekst" << QString();
    // No tick ever replaced the text, so there is nothing to restore.
    QTest::newRow("refused, never counted") << "%s"
                                            << "" << QString();
}

void TestDemoCore::countingStoppedGivesTheTextBack() {
    QFETCH(QString, format);
    QFETCH(QString, typedSince);
    QFETCH(QString, givenBack);
    AnimationState state;
    // utf16() gives zero-terminated 16-bit units owned by the QString, which lives to the end of
    // this test.
    auto input = counting(reinterpret_cast<const char16_t*>(format.utf16()));
    input.text = u"Przykładowy tekst";
    std::u16string shown = input.text;
    for (int i = 0; i < 3; ++i) {
        // From the second tick on, input.text is the counter's own output. The state therefore has
        // to keep the text seen before the first print; keeping the latest input would give back a
        // number.
        if (const auto printed = tick(state, input).newText)
            shown = input.text = *printed; // the box shows the counter, read back at the next tick
    }
    if (!typedSince.isEmpty())
        shown = typedSince.toStdU16String();

    const auto back = countingStopped(state, shown);
    QCOMPARE(back ? QString::fromStdU16String(*back) : QString(), givenBack);
    // The first call uses up the kept text. A second stop must not bring an old text back over
    // what the box shows by then.
    QVERIFY(!countingStopped(state, shown)); // given back once
}

void TestDemoCore::positionWrapsAfter128() {
    AnimationState state;
    TickInput input;
    // The position starts at 0 and runs through 0 to 128 inclusive, 129 values, so 128 ticks reach
    // the end and one more returns to 0.
    for (int i = 0; i < 128; ++i)
        tick(state, input);
    QCOMPARE(posXCaption(state.posX), std::string("Pos X:128"));
    tick(state, input);
    QCOMPARE(posXCaption(state.posX), std::string("Pos X:0"));
    // With move off the tick still runs but leaves the position alone.
    input.move = false;
    tick(state, input);
    QCOMPARE(state.posX, 0);
}

void TestDemoCore::clearScreenAndTrace() {
    const auto frame = withChecksum(clearScreenFrame());
    QCOMPARE(hex(frame), QByteArray("1B 04 0A 00 97 B5 00 00 0D 0A"));
    // The trace line is the bytes as pairs, two blanks and the size in decimal, the same 10 as the
    // frame's length byte 0A.
    QCOMPARE(QString::fromStdString(traceLine(frame)),
             QString("1B 04 0A 00 97 B5 00 00 0D 0A  wielkość: 10"));
    // When both numbers agree one is enough; the number sent is added when it falls behind, as
    // with 25 and 12.
    QCOMPARE(rateCaption(4, 4), std::string("FPS jest: 4"));
    QCOMPARE(rateCaption(25, 12), std::string("FPS jest: 25 (wysłano 12)"));
}

void TestDemoCore::rates_data() {
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("intervalMs");
    // The index is the entry's place in the list, so the label "1" has index 0. The intervals are
    // set figures and not 1000 divided by the label: "25" gives 35 ms, not 40.
    QTest::newRow("\"1\"") << 0 << 250;
    QTest::newRow("\"25\"") << 24 << 35;
    QTest::newRow("\"60\"") << 59 << 15;
    // Index -1 stands for a text that is no entry of the list, and has an interval of its own.
    QTest::newRow("typed by hand") << -1 << 333;
}

void TestDemoCore::rates() {
    QFETCH(int, rateIndex);
    QFETCH(int, intervalMs);
    QCOMPARE(frameIntervalMs(rateIndex), intervalMs);
    // The rate must keep its fraction: 35 ms is 28.57 a second, and a whole 28 would give 980
    // here. QCOMPARE allows for rounding between doubles.
    QCOMPARE(requestedRate(intervalMs) * intervalMs, 1000.0);
}

void TestDemoCore::deviceList() {
    const auto names = sortedDeviceNames({"COM2", "COM10", "SIM", "COM1"});
    // Names are ordered character by character, not by number, so COM10 comes before COM2, and the
    // simulator is sorted in with the devices.
    QCOMPARE(names, (std::vector<std::string>{"COM1", "COM10", "COM2", "SIM"}));
}

void TestDemoCore::devicePaths_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
#ifdef Q_OS_WIN
    // Windows needs this prefix to open ports from COM10 up and takes it for the lower ones too,
    // so every bare name can get it.
    QTest::newRow("device") << "COM3"
                            << "\\\\.\\COM3";
    QTest::newRow("already a path") << "\\\\.\\COM12"
                                    << "\\\\.\\COM12";
#else
    QTest::newRow("device") << "ttyUSB0"
                            << "/dev/ttyUSB0";
    // A full path must not get /dev/ a second time.
    QTest::newRow("already a path") << "/dev/pts/4"
                                    << "/dev/pts/4";
#endif
    // The simulator is no device file, so its name comes back unchanged; devicePath is told that
    // name by its second argument.
    QTest::newRow("simulator") << "SIM"
                               << "SIM";
}

void TestDemoCore::devicePaths() {
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(devicePath(name.toStdString(), "SIM")), path);
}

void TestDemoCore::windowStates() {
    // The values follow the order of PortControls' fields, so a field moved there must be moved
    // here too. The caption names what a click will do, hence "Close" while the port is open.
    QCOMPARE(portControls(PortState::NoDevice),
             (PortControls{"Open", false, false, false, false, false}));
    QCOMPARE(portControls(PortState::Closed),
             (PortControls{"Open", true, true, false, false, true}));
    QCOMPARE(portControls(PortState::Open), (PortControls{"Close", true, false, true, true, true}));
}

void TestDemoCore::countersPass2GiB() {
    ByteCounters counters;
    // The sum is 0x80000010 = 2147483664, past the 2147483647 a signed 32-bit counter can hold;
    // such a counter would show a negative number.
    counters.read = 0x7FFFFFF0;
    counters.read += 0x20;
    QCOMPARE(counters.readText(), std::string("Read bytes: 2147483664"));
    QCOMPARE(ByteCounters{}.writtenText(), std::string("Write bytes: 0"));
}

void TestDemoCore::keys_data() {
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<int>("byte");
    QTest::newRow("A") << QChar(u'A') << 65;
    // The low byte of the character is kept: U+0105 gives 05. Characters below 256, as in the
    // other rows, keep their value.
    QTest::newRow("ą has no code-page mapping") << QChar(u'\u0105') << 5;
    QTest::newRow("Enter") << QChar(u'\r') << 13;
    QTest::newRow("Backspace") << QChar(u'\b') << 8;
}

void TestDemoCore::keys() {
    QFETCH(QChar, typed);
    QFETCH(int, byte);
    QCOMPARE(int(keyByte(typed.unicode())), byte);
}

// Events: "t" a frame tick, "r<ms>" bytes received at that millisecond. Expected: for each
// receive, 1 when it starts a new line.
void TestDemoCore::terminalLines_data() {
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("newLines");
    // Ticks before the first byte start no line, since there is no earlier line to end.
    QTest::newRow("ticks with nothing received") << 9600 << "t t t r0 r1"
                                                 << "00";
    // A new line needs both a tick since the last one and a pause. The byte at 60 comes 55 ms
    // after the previous one and has both; the byte at 61 has no new tick.
    QTest::newRow("answer after a tick") << 9600 << "r0 r5 t r60 r61"
                                         << "0010";
    // Ticks do not add up: four of them give one new line.
    QTest::newRow("many ticks, one line") << 9600 << "r0 t t t t r200 r201"
                                          << "010";
    // The byte at 4 follows a tick but no real pause, so the answer is not split; the line starts
    // at 60, after 54 ms of silence.
    QTest::newRow("tick inside an answer") << 9600 << "r0 t r4 r6 t r60"
                                           << "0001";
    // The tick stays pending while bytes come 8 ms apart and takes effect at 50, after the first
    // longer gap, 18 ms.
    QTest::newRow("stream without a pause") << 115200 << "r0 r8 t r16 r24 r32 r50"
                                            << "000001";
    // The pause that counts depends on the speed. At 9600 a gap of 30 ms is enough, so the line
    // starts at 30 and uses up the tick; the 50 ms gap before 110 then starts nothing.
    QTest::newRow("slow line, 9600") << 9600 << "r0 t r30 r60 r110"
                                     << "0100";
    // The same events at 1200, where bytes take longer to arrive: 30 ms is not yet a pause, and
    // the tick waits for the 50 ms gap.
    QTest::newRow("slow line, 1200") << 1200 << "r0 t r30 r60 r110"
                                     << "0001";
}

void TestDemoCore::terminalLines() {
    QFETCH(int, baud);
    QFETCH(QString, events);
    QFETCH(QString, newLines);
    // Arrival times are passed in and not read from a clock, so the gaps are exact and the test
    // waits for nothing.
    const TerminalLines::Clock::time_point t0{std::chrono::hours(1)};
    TerminalLines lines;
    QString started;
    for (const QString& event : events.split(' ')) {
        if (event == "t")
            lines.tick();
        else
            started += lines.received(t0 + std::chrono::milliseconds(event.mid(1).toInt()), baud)
                           ? '1'
                           : '0';
    }
    QCOMPARE(started, newLines);
}

void TestDemoCore::lineErrors_data() {
    QTest::addColumn<QStringList>("bumped");
    QTest::addColumn<int>("expectedSet");
    QTest::addColumn<QStringList>("expectedBoxes");
    // Each row bumps the named driver counters.
    QTest::newRow("none") << QStringList{} << 0 << QStringList{};
    // Bumped in the opposite order to the boxes: the texts come in the set's fixed order,
    // whichever counter is looked at first.
    QTest::newRow("frame and parity") << QStringList{"parity", "frame"} << int(leFrame | leParity)
                                      << QStringList{"Frame error", "Parity error"};
    QTest::newRow("all five") << QStringList{"bufferOverrun", "parity", "overrun", "frame", "brk"}
                              << int(leBreak | leFrame | leOverrun | leRxOverflow | leParity)
                              << QStringList{"Break detected", "Frame error", "Overrun error",
                                             "Receiver overflow", "Parity error"};
    QTest::newRow("wrapped counter")
        << QStringList{"wrap"} << int(leOverrun) << QStringList{"Overrun error"};
}

void TestDemoCore::lineErrors() {
    QFETCH(QStringList, bumped);
    QFETCH(int, expectedSet);
    QFETCH(QStringList, expectedBoxes);
    // The counts start above zero because the driver's totals run on: only a difference between
    // two readings is an error, not a total that is not zero.
    DriverErrorCounts before{3, 3, 3, 3, 3};
    DriverErrorCounts after = before;
    for (const auto& name : bumped) {
        // Two errors of one kind between readings still give one flag and one text.
        if (name == "frame")
            after.frame += 2;
        if (name == "parity")
            ++after.parity;
        if (name == "overrun")
            ++after.overrun;
        if (name == "brk")
            ++after.brk;
        if (name == "bufferOverrun")
            ++after.bufferOverrun;
        // The 32-bit count runs round from 0xFFFFFFFF to 0. The later reading is then the smaller
        // one, so the comparison has to be "differs" and not "greater".
        if (name == "wrap") {
            before.overrun = 0xFFFFFFFF;
            after.overrun = 0;
        }
    }
    const auto set = lineErrorsBetween(before, after);
    QCOMPARE(int(set), expectedSet);
    QStringList shown;
    for (const auto& text : lineErrorTexts(set))
        shown << QString::fromStdString(text);
    QCOMPARE(shown, expectedBoxes);
    // 0x07FF has its eleven lowest bits set, and each has a text of its own.
    QCOMPARE(lineErrorTexts(0x07FF).size(), std::size_t(11));
    QCOMPARE(lineErrorTexts(0x07FF).back(), std::string("Transmitter full"));
}

// The bound: a pane that keeps three lines holds the last three, their bytes intact, and a frame
// whose first bytes left with an old line shows no meaning any more.
void TestDemoCore::scrollBackKeepsTheLatestLines() {
    ReceivedLines lines(3);
    const Bytes frame = responseFrame(cmd_TestConnect);
    Bytes stream(20, 0xEE); // the frame starts on the first line and ends on the second
    for (const std::uint8_t b : frame)
        stream.push_back(b);
    // Fills up to five lines, 160 bytes, with rising values that do not repeat among themselves,
    // so a line kept in the wrong place would show.
    for (std::uint8_t b = 0; stream.size() < 5 * ReceivedLines::cBytesPerLine; ++b)
        stream.push_back(b);
    // Seven does not divide the 32 bytes of a line, so reads straddle line ends; the last one has
    // 6 bytes. Each read is stamped with its offset in the stream.
    for (std::size_t at = 0; at < stream.size(); at += 7)
        lines.received(std::span(stream).subspan(at, std::min<std::size_t>(7, stream.size() - at)),
                       false, std::int64_t(at));
    QCOMPARE(lines.lineCount(), std::size_t(3));
    for (std::size_t line = 0; line < 3; ++line) {
        const auto from =
            stream.begin() + std::ptrdiff_t((line + 2) * ReceivedLines::cBytesPerLine);
        QCOMPARE(lines.lineBytes(line), Bytes(from, from + ReceivedLines::cBytesPerLine));
    }
    // This line starts at byte 64, which came with the read of bytes 63 to 69.
    QCOMPARE(lines.lineStampMs(0), std::int64_t(63)); // the read that brought its first byte
    QCOMPARE(lines.lineStampMs(2), std::int64_t(126));
    QCOMPARE(lines.previousStampMs(1), std::optional<std::int64_t>(63));
    // The frame began at byte 20, on a line that has left, so it no longer counts although later
    // bytes were kept when it was complete.
    QCOMPARE(lines.frameCount(), std::size_t(0));
    QCOMPARE(lines.rowCount(true), std::size_t(3));

    // The lines of one read share its stamp, also once the read's first line has left.
    lines.clear();
    // The fourth line pushes out the first, leaving 32, 32 and 4 bytes.
    lines.received(std::span(stream).first(100), false, 5);       // 32 + 32 + 32 + 4
    lines.received(std::span(stream).subspan(100, 40), false, 9); // the 4 become 32, then 12
    QCOMPARE(lines.lineCount(), std::size_t(3));
    QCOMPARE(lines.lineStampMs(0), std::int64_t(5));
    // This line holds 4 bytes of the first read and 28 of the second; the stamp stays that of its
    // first byte.
    QCOMPARE(lines.lineStampMs(1), std::int64_t(5));
    QCOMPARE(lines.lineStampMs(2), std::int64_t(9));
    QCOMPARE(lines.previousStampMs(2), std::optional<std::int64_t>(5));
    QCOMPARE(lines.lineBytes(1), Bytes(stream.begin() + 96, stream.begin() + 128));

    // One read longer than the scroll-back takes the frame's first bytes with it at once.
    lines.clear();
    lines.received(stream, false, 11);
    QCOMPARE(lines.frameCount(), std::size_t(0));
    QCOMPARE(lines.rowCount(true), std::size_t(3));
}

void TestDemoCore::hexQueries_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("bytes"); // empty: not a hex query
    QTest::newRow("pairs with blanks") << "1B 07 19" << QByteArray("\x1b\x07\x19");
    QTest::newRow("lower case, no blanks") << "1b0719" << QByteArray("\x1b\x07\x19");
    QTest::newRow("blanks around") << " 0a " << QByteArray("\x0a");
    // One unfinished pair makes the whole query text; the good pair before it is not used alone.
    QTest::newRow("odd digit") << "1B 0" << QByteArray();
    QTest::newRow("a blank inside a byte") << "1 B" << QByteArray();
    QTest::newRow("not hex") << "OK" << QByteArray();
    QTest::newRow("empty") << "  " << QByteArray();
}

// A query of hex digit pairs is bytes; anything else is text to find as shown.
void TestDemoCore::hexQueries() {
    QFETCH(QString, query);
    QFETCH(QByteArray, bytes);
    const auto found = demo::hexQuery(query.toStdString());
    // A hex query always has at least one byte, which lets an empty column stand for "no value".
    QCOMPARE(found.has_value(), !bytes.isEmpty());
    if (found)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(found->data()), qsizetype(found->size())),
                 bytes);
}

// The received bytes are one stream to find in: across a full line's end, across a tick's new
// line and past a typed line between; next and previous go round at the ends.
void TestDemoCore::bytesFoundAcrossLineEnds() {
    demo::ReceivedLines lines;
    const auto receive = [&](std::initializer_list<std::uint8_t> bytes, bool newLine) {
        const Bytes b(bytes);
        lines.received(b, newLine, 0);
    };
    receive({}, false);
    // Leaves one free place in the 32-byte line, for the AA that follows.
    lines.received(Bytes(31, 0x55), false, 0);
    receive({0xAA, 0xBB}, false); // AA ends line 0, BB starts line 1
    receive({0xAA}, false);
    lines.typed("x", 0);         // line 2, typed
    receive({0xBB, 0x01}, true); // line 3
    QCOMPARE(lines.lineCount(), std::size_t(4));
    const Bytes needle{0xAA, 0xBB};
    using P = demo::BytePlace;
    const auto first = demo::findBytes(lines, needle, std::nullopt, true);
    QVERIFY(first);
    QCOMPARE(first->first, (P{0, 31}));
    QCOMPARE(first->last, (P{1, 0}));
    // The search goes on after the given place, so it does not find the same match again.
    const auto second = demo::findBytes(lines, needle, first->first, true);
    QVERIFY(second);
    QCOMPARE(second->first, (P{1, 1}));
    QCOMPARE(second->last, (P{3, 0})); // the typed line between is no byte of the stream
    QCOMPARE(demo::findBytes(lines, needle, second->first, true)->first, (P{0, 31})); // round
    QCOMPARE(demo::findBytes(lines, needle, first->first, false)->first, (P{1, 1}));  // back
    // The two BB are never neighbours: AA follows the first and 01 the second.
    QVERIFY(!demo::findBytes(lines, Bytes{0xBB, 0xBB}, std::nullopt, true));
}

// Runs without an application object or event loop, which is enough for plain functions; a test
// that needs widgets or timers belongs under another main.
QTEST_APPLESS_MAIN(TestDemoCore)
#include "tst_demo_core.moc"
