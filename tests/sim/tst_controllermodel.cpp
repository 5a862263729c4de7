// The simulated controller's protocol behaviour: answers, frame assembly, speed, display, flash.
#include "ControllerModel.h"
#include "SimFrames.h"

#include <QTest>

#include <numeric>

using namespace vantrel;
using namespace vantrel::sim;
using namespace vantrel::simtest;

// Lets Bytes be held in a QVariant, which addColumn<Bytes>() and QFETCH(Bytes, ...) need. The
// macro has to stand outside any namespace, so it comes before the helpers.
Q_DECLARE_METATYPE(vantrel::Bytes)

namespace {

using namespace std::chrono_literals;

// Tests hand moments like this one to receive() themselves, so none of them sleeps and time
// differences can be compared to the nanosecond.
const LineClock::time_point t0 = LineClock::time_point{} + 1h;

// Everything the model put on its line, emissions joined.
Bytes lineBytes(const std::vector<Emission>& emissions) {
    // Joined in the order the model gave them; the speed and delay of each emission are lost here,
    // so a test that cares about those looks at the emissions themselves.
    Bytes all;
    for (const Emission& e : emissions)
        all.insert(all.end(), e.bytes.begin(), e.bytes.end());
    return all;
}

Bytes answerTo(ControllerModel& model, const Bytes& request) {
    return lineBytes(model.feed(request));
}

// Joins frames and noise into one run of bytes, so that a single feed() or receive() has to find
// the frame borders by itself.
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A pattern that shows misplaced data. Neighbouring bytes differ by 13 and neighbouring pages
// start on different values; page >> 8 keeps pages 256 apart from being equal: page 0 starts with
// 0, page 256 with 1792 + 1, which is 1 after the mask. Page 291 starts with 2037 + 1 = 2038, so
// 0xF6.
Bytes pageData(std::uint32_t page) {
    Bytes data(cFlashPageData);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>((page * 7 + i * 13 + (page >> 8)) & 0xFF);
    return data;
}

// Windows count from 0 in the frame: the last one the model accepts is 7, and 8 is rejected. The
// other fields stay at the defaults of WindowFields.
WindowFields windowNo(std::uint16_t frame) {
    WindowFields fields;
    fields.frame = frame;
    return fields;
}

// A model that tells `told` about every run of bytes that went into no frame.
ModelOptions telling(std::vector<IgnoredBytes>& told, bool pacing = true) {
    // The callback keeps a reference to `told`, so the vector has to outlive the model; the tests
    // declare it first for that reason.
    ModelOptions options;
    options.pacing = pacing;
    options.onIgnored = [&told](const IgnoredBytes& ignored) { told.push_back(ignored); };
    return options;
}

// A test-connection frame whose header promises a whole update page.
Bytes promisingTooMuch() {
    // The size sits low byte first in bytes 2 and 3: 272 is 0x0110, so 10 01. The checksum is left
    // as it was for the 10-byte frame, which does not matter here, as the tests never let these
    // bytes become a frame that ends properly.
    Bytes frame = command(cmd_TestConnect);
    frame[2] = static_cast<std::uint8_t>(cFlashPageFrameSize & 0xFF);
    frame[3] = static_cast<std::uint8_t>(cFlashPageFrameSize >> 8);
    return frame;
}

ModelOptions withBrightness(std::uint8_t level) {
    ModelOptions options;
    options.brightness = level;
    return options;
}

} // namespace

// Each test makes its own ControllerModel, so no state passes from one test or row to the next. Qt
// Test calls a slot's _data() first and then runs the slot once per row. Tests of answers and
// state use feed(), which takes bytes alone; those where time or the PC's speed matters use
// receive(), which is given both.
class TestControllerModel : public QObject {
    Q_OBJECT

private slots:
    void answersEveryCommand_data();
    void answersEveryCommand();
    void assemblesFramesFromTheStream_data();
    void assemblesFramesFromTheStream();
    void framesAreThroughAtLineSpeed();
    void noiseTakesNoLineTime_data();
    void noiseTakesNoLineTime();
    void pauseInsideAFrameDropsIt_data();
    void pauseInsideAFrameDropsIt();
    void bytesAtAnotherSpeedAreIgnored_data();
    void bytesAtAnotherSpeedAreIgnored();
    void switchesSpeedAfterTheAnswer_data();
    void switchesSpeedAfterTheAnswer();
    void brightnessIsStoredAndReported();
    void staticTextAndGraphicReplaceEachOther();
    void textWindowsKeepTheirFields();
    void fillScreenClearsAllButBrightness();
    void displayRevisionCountsOnlyChanges();
    void rejectedRequestsLeaveStateAlone();
    void flashPagesLandAtTheirAddresses();
    void wholeImageReadsBackEqual();
};

// Expected answers are written out byte for byte (checksums worked out apart from our codec).
void TestControllerModel::answersEveryCommand_data() {
    QTest::addColumn<Bytes>("request");
    QTest::addColumn<Bytes>("answer");

    // Indexed by command code, hence the null at 0. Byte 12 is 01 for a request carried out and 02
    // for a rejected one; byte 13 carries a value, such as brightness 09. Bytes 8 to 11 hold a
    // number, low byte first: 00 23 01 00 is 0x12300 = 74496, the address of page 291, and 66 in
    // the version answer is 102.
    const char* ok[] = {nullptr,
                        "1B 01 10 00 6B 13 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 02 10 00 4E F0 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 03 10 00 B2 5E 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 04 10 00 25 26 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 05 10 00 48 16 00 00 00 00 00 00 01 09 0D 0A",
                        "1B 06 10 00 FC 6B 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 07 10 00 00 C5 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 08 10 00 D2 9A 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 09 10 00 2E 34 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 0A 10 00 0B D7 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 0B 10 00 23 8A 00 00 00 23 01 00 01 00 0D 0A",
                        "1B 0C 10 00 60 01 00 00 00 00 00 00 01 00 0D 0A",
                        "1B 0D 10 00 DF 95 00 00 66 00 00 00 01 01 0D 0A"};
    const Bytes page(cFlashPageData, 0xA5);

    QTest::newRow("1 test connection") << hex("1B 01 0A 00 5B C2 00 00 0D 0A") << hex(ok[1]);
    QTest::newRow("2 restart") << hex("1B 02 0A 00 1F EF 00 00 0D 0A") << hex(ok[2]);
    QTest::newRow("3 upgrade CPU") << hex("1B 03 0A 00 3C 04 00 00 0D 0A") << hex(ok[3]);
    QTest::newRow("4 fill screen") << hex("1B 04 0A 00 97 B5 00 00 0D 0A") << hex(ok[4]);
    QTest::newRow("5 brightness 9") << hex("1B 05 0A 00 B4 5E 00 00 0D 0A") << hex(ok[5]);
    QTest::newRow("6 set 5") << hex("1B 06 0C 00 BE 54 00 00 05 00 0D 0A") << hex(ok[6]);
    // All three texts expect the same bytes: the answer says that the text was taken and repeats
    // nothing of it, whether it has no characters or 199.
    QTest::newRow("7 text") << staticText(u"Przykładowy tekst statyczny") << hex(ok[7]);
    QTest::newRow("7 empty text") << staticText(u"") << hex(ok[7]);
    QTest::newRow("7 longest text") << staticText(std::u16string(199, u'x')) << hex(ok[7]);
    QTest::newRow("8 window") << textWindow(u"Dyn. Tekst 1", {}) << hex(ok[8]);
    QTest::newRow("8 window 8") << textWindow(u"abc", windowNo(7)) << hex(ok[8]);
    QTest::newRow("9 to 9600") << hex("1B 09 0A 00 A4 EB 00 00 0D 0A") << hex(ok[9]);
    QTest::newRow("10 to 115200") << hex("1B 0A 0A 00 E0 C6 00 00 0D 0A") << hex(ok[10]);
    // 74496 is 291 * 256. The answer repeats this address but none of the page's data, so the fill
    // value has no bearing on the expected bytes.
    QTest::newRow("11 page 291") << flashPage(74496, page) << hex(ok[11]);
    QTest::newRow("12 graphic 64") << jasnosc(cmd_putLogo, 64) << hex(ok[12]);
    QTest::newRow("13 version") << hex("1B 0D 0A 00 4B 77 00 00 0D 0A") << hex(ok[13]);

    // From here on the requests have a good checksum but ask for something the model refuses, so
    // they are answered with 02 in byte 12. Level 16 is one past the highest level, 15.
    QTest::newRow("6 level 16 rejected")
        << jasnosc(cmd_setJasnosc, 16) << hex("1B 06 10 00 20 F0 00 00 00 00 00 00 02 00 0D 0A");
    QTest::newRow("12 graphic 0 rejected")
        << jasnosc(cmd_putLogo, 0) << hex("1B 0C 10 00 BC 9A 00 00 00 00 00 00 02 00 0D 0A");
    // 100 is no multiple of 256. The refused address still comes back in the answer: 64 00 00 00.
    QTest::newRow("11 address off a page boundary")
        << flashPage(100, page) << hex("1B 0B 10 00 FE 60 00 00 64 00 00 00 02 00 0D 0A");
    // The first address past the end: 4096 pages of 256 bytes make 1048576, or 0x100000, which
    // reads 00 00 10 00 in the answer.
    QTest::newRow("11 address past the memory")
        << flashPage(4096 * 256, page) << hex("1B 0B 10 00 AF F8 00 00 00 00 10 00 02 00 0D 0A");
    QTest::newRow("8 window 9 rejected")
        << textWindow(u"x", windowNo(8)) << hex("1B 08 10 00 0E 01 00 00 00 00 00 00 02 00 0D 0A");
    // A code the model does not know is answered under that same code, 0E, instead of being passed
    // over in silence.
    QTest::newRow("unknown code 14")
        << withChecksum(commandFrame(14)) << hex("1B 0E 10 00 65 D7 00 00 00 00 00 00 02 00 0D 0A");
    // The frame is sound in itself, with CR LF at byte 10 and a fresh checksum; it is refused
    // because command 1 takes 10 bytes, not 12.
    QTest::newRow("1 with a 12-byte frame")
        << withSize(command(1), 12) << hex("1B 01 10 00 B7 88 00 00 00 00 00 00 02 00 0D 0A");
}

void TestControllerModel::answersEveryCommand() {
    QFETCH(Bytes, request);
    QFETCH(Bytes, answer);
    // The level 9 set here is what the "5 brightness 9" row expects in byte 13; the other rows do
    // not depend on it.
    ControllerModel model(withBrightness(9));
    const auto emissions = model.feed(request);
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(hexOf(lineBytes(emissions)), hexOf(answer));
    QCOMPARE(emissions.size(), std::size_t{1});
    // Holds for the speed commands 9 and 10 too: the answer leaves at the speed the model had when
    // the request came.
    QCOMPARE(emissions.front().baud, cBaud9600);
    QCOMPARE(emissions.front().delay.count(), 0);
}

void TestControllerModel::assemblesFramesFromTheStream_data() {
    QTest::addColumn<Bytes>("stream");
    QTest::addColumn<bool>("byteByByte");
    QTest::addColumn<QByteArray>("answeredCodes");

    const Bytes one = command(cmd_TestConnect);
    const Bytes version = command(cmd_GetVersion);
    // One flipped bit in the checksum itself; in `damaged` below the checksum stays and a byte it
    // covers changes. Both must go unanswered without costing the frame that follows.
    Bytes badSum = one;
    badSum[cChSumLow] ^= 0x01;
    Bytes damaged = staticText(u"abc");
    damaged[22] = 'x';

    QTest::newRow("one frame") << one << false << QByteArray("\x01");
    QTest::newRow("one byte at a time") << one << true << QByteArray("\x01");
    QTest::newRow("two frames in one write")
        << concat({one, version}) << false << QByteArray("\x01\x0D");
    QTest::newRow("noise before") << concat({hex("00 FF 0D 0A 55"), one}) << false
                                  << QByteArray("\x01");
    // Neither 1B can start a frame: counted from the first the size is FF 7F, 32767, and from the
    // second it is 7F 1B, 7039. The model has to step past both and find the real start right
    // after.
    QTest::newRow("start byte with an impossible size")
        << concat({hex("1B 1B FF 7F"), one}) << false << QByteArray("\x01");
    // The false header claims 10 bytes and so swallows the first 6 of the real frame, ending in 5B
    // C2 instead of 0D 0A. The search must resume just after the false start byte, not after the
    // 10 bytes, or the real frame is lost.
    QTest::newRow("start byte whose frame does not end in CR LF")
        << concat({hex("1B 05 0A 00"), one}) << true << QByteArray("\x01");
    QTest::newRow("bad checksum gets no answer")
        << concat({badSum, version}) << false << QByteArray("\x0D");
    QTest::newRow("damaged text gets no answer")
        << concat({damaged, version}) << false << QByteArray("\x0D");
    // The end of a frame follows from the size in its header; looking for the next CR, LF or start
    // byte would cut this text apart.
    QTest::newRow("CR LF and 27 inside a text")
        << concat({staticText(u"\x1b\r\n\x1b"), one}) << true << QByteArray("\x07\x01");
    QTest::newRow("unfinished frame") << Bytes(one.begin(), one.end() - 1) << false << QByteArray();
}

void TestControllerModel::assemblesFramesFromTheStream() {
    QFETCH(Bytes, stream);
    QFETCH(bool, byteByByte);
    QFETCH(QByteArray, answeredCodes);
    ControllerModel model;
    std::vector<Emission> out;
    // Either one byte per call or the whole stream in one call. An empty stream would make the
    // step 0, but then the loop does not run at all.
    const std::size_t step = byteByByte ? 1 : stream.size();
    for (std::size_t at = 0; at < stream.size(); at += step) {
        auto part = model.feed(std::span(stream).subspan(at, std::min(step, stream.size() - at)));
        out.insert(out.end(), part.begin(), part.end());
    }
    QByteArray codes;
    // Byte 1 of an answer is the code of the request it belongs to, so the collected codes show
    // which frames were answered and in what order.
    for (const Emission& e : out) {
        QVERIFY(verifyChecksum(e.bytes));
        codes.append(static_cast<char>(e.bytes[1]));
    }
    QCOMPARE(codes.toHex(' '), answeredCodes.toHex(' '));
}

// A request is through when its last byte would be, on a line that carries one byte after another.
void TestControllerModel::framesAreThroughAtLineSpeed() {
    ControllerModel model;
    // A page frame is 272 bytes: 256 of data and 16 around them.
    auto answers = model.receive(flashPage(0, pageData(0)), t0, cBaud9600);
    QCOMPARE(answers.size(), std::size_t{1});
    QCOMPARE(answers[0].requestDone, t0 + lineTime(272, cBaud9600));
    // Read while the page is still on the line: it follows the page.
    answers = model.receive(command(cmd_TestConnect), t0 + 100ms, cBaud9600);
    // The data bits of 272 bytes alone take about 227 ms at 9600, so at 100 ms the line is still
    // busy. The command's 10 bytes queue behind the page, and 272 + 10 = 282 byte times count from
    // t0, not from the moment of reading.
    QCOMPARE(answers.at(0).requestDone, t0 + lineTime(282, cBaud9600));
    // Read after the line fell idle: it starts when read.
    answers = model.receive(command(cmd_TestConnect), t0 + 2s, cBaud9600);
    // The 282 bytes are long through by now, so the idle time is not carried over: the count
    // starts afresh at t0 + 2s.
    QCOMPARE(answers.at(0).requestDone, t0 + 2s + lineTime(10, cBaud9600));

    // Without pacing a request is through at the very moment it is read, whatever its length.
    ModelOptions unpaced;
    unpaced.pacing = false;
    ControllerModel instant(unpaced);
    QCOMPARE(instant.receive(flashPage(0, pageData(0)), t0, cBaud9600).at(0).requestDone, t0);
}

// Noise around the 10-byte commands in the stream holds the line for no time: each answer's
// request is through 10 byte times after the one before, however much noise came first.
void TestControllerModel::noiseTakesNoLineTime_data() {
    QTest::addColumn<Bytes>("stream");
    QTest::addColumn<int>("commands");

    // The yardstick: this command is 10 bytes long, as is the version command, which is why the
    // test counts in steps of 10.
    const Bytes one = command(cmd_TestConnect);
    Bytes falseStarts;
    for (int i = 0; i < 100; ++i)
        falseStarts = concat({falseStarts, hex("1B 01 FF 7F 55")});
    // The header promises 272 bytes and the 272nd is no LF: the frame inside was real.
    const Bytes hidesAFrame =
        concat({hex("1B 0D 10 01"), one, Bytes(258, 0x55), command(cmd_GetVersion)});

    QTest::newRow("10 KB without a start byte") << concat({Bytes(10240, 0x55), one}) << 1;
    QTest::newRow("start bytes with impossible sizes") << concat({falseStarts, one}) << 1;
    // 10 + 262 bytes make up the promised 272, and they end in zeros, so the whole run turns out
    // to be noise before the real command.
    QTest::newRow("a promised page that never ends")
        << concat({promisingTooMuch(), Bytes(262, 0), one}) << 1;
    QTest::newRow("a false start that held a frame") << hidesAFrame << 2;
}

void TestControllerModel::noiseTakesNoLineTime() {
    QFETCH(Bytes, stream);
    QFETCH(int, commands);
    std::vector<IgnoredBytes> told;
    ControllerModel model(telling(told));
    const auto answers = model.receive(stream, t0, cBaud9600);
    QCOMPARE(answers.size(), std::size_t(commands));
    // The first request is through at 10 byte times and the second at 20, even with 258 bytes of
    // noise between them.
    for (std::size_t i = 0; i < answers.size(); ++i)
        QCOMPARE(answers[i].requestDone, t0 + lineTime(10 * (i + 1), cBaud9600));
    std::size_t noise = 0;
    for (const IgnoredBytes& ignored : told) {
        QCOMPARE(ignored.why, IgnoredBytes::Why::Noise);
        noise += ignored.count;
    }
    // Each byte is accounted for: it belongs to an answered command or is reported as noise, and
    // none is reported twice. In the last row that is 282 - 20 = 262.
    QCOMPARE(noise, stream.size() - 10 * std::size_t(commands));
    QVERIFY2(told.size() <= std::size_t(commands), "one report per run of noise");
}

// A frame cut short (here: a header promising 272 bytes on a 10-byte frame) is dropped once the
// line has been quiet for longer than the resync gap after its last byte, so the next frame is
// answered; a pause of exactly the gap is not enough.
void TestControllerModel::pauseInsideAFrameDropsIt_data() {
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("pacing");
    // Added to the resync gap: 0 places the next frame exactly on the limit, 1 a single nanosecond
    // past it.
    QTest::addColumn<qint64>("beyondGapNs");
    QTest::addColumn<bool>("dropped");

    QTest::newRow("9600, longer than the gap") << false << true << qint64{1} << true;
    QTest::newRow("9600, the gap exactly") << false << true << qint64{0} << false;
    QTest::newRow("115200, longer than the gap") << true << true << qint64{1} << true;
    QTest::newRow("115200, the gap exactly") << true << true << qint64{0} << false;
    QTest::newRow("unpaced, longer than the gap") << false << false << qint64{1} << true;
    QTest::newRow("unpaced, the gap exactly") << false << false << qint64{0} << false;
    QTest::newRow("a second later") << false << true << qint64{1'000'000'000} << true;
}

void TestControllerModel::pauseInsideAFrameDropsIt() {
    QFETCH(bool, fast);
    QFETCH(bool, pacing);
    QFETCH(qint64, beyondGapNs);
    QFETCH(bool, dropped);
    std::vector<IgnoredBytes> told;
    ControllerModel model(telling(told, pacing));
    // The model starts at 9600, so the fast rows switch it first; the gap is counted in characters
    // and shrinks with the higher speed.
    if (fast)
        model.feed(command(cmd_Set115200));
    const std::uint32_t baud = model.lineSpeed();
    QVERIFY(model.receive(promisingTooMuch(), t0, baud).empty());
    // The gap runs from when the last byte is through, not from when it was read. With pacing that
    // is 10 byte times after t0; without it, t0 itself.
    const auto through = pacing ? t0 + lineTime(10, baud) : t0;
    const auto next =
        through + lineTime(cResyncGapCharacters, baud) + std::chrono::nanoseconds(beyondGapNs);

    const auto answers = model.receive(command(cmd_GetVersion), next, baud);
    // When the frame is not dropped, the version command's bytes are taken as part of it: 20 of
    // 272 are then there, so nothing is answered and nothing reported yet.
    QCOMPARE(answers.size(), std::size_t(dropped ? 1 : 0));
    if (!dropped) {
        QVERIFY(told.empty());
        return;
    }
    QCOMPARE(answers[0].emissions.at(0).bytes, responseFrame(cmd_GetVersion, 102, 1, 1));
    QCOMPARE(answers[0].requestDone, next + (pacing ? lineTime(10, baud) : 0ns));
    QCOMPARE(told.size(), std::size_t{1});
    QCOMPARE(told[0].why, IgnoredBytes::Why::Unfinished);
    // Counts the bytes that came, not the 272 the header promised.
    QCOMPARE(told[0].count, std::size_t{10});
}

// What the PC sends at another speed than the controller's is garbage to a real receiver; it is
// told once for each run, with both speeds, unless the model is told to hear every speed.
void TestControllerModel::bytesAtAnotherSpeedAreIgnored_data() {
    QTest::addColumn<bool>("anySpeed");
    QTest::addColumn<bool>("fastPc");
    QTest::newRow("PC at 115200, controller at 9600") << false << true;
    QTest::newRow("PC at 9600, controller at 115200") << false << false;
    // The speeds differ in this row too, with the PC at 115200 and the controller at 9600, so
    // answers here can come from the option alone.
    QTest::newRow("any speed heard") << true << true;
}

void TestControllerModel::bytesAtAnotherSpeedAreIgnored() {
    QFETCH(bool, anySpeed);
    QFETCH(bool, fastPc);
    std::vector<IgnoredBytes> told;
    ModelOptions options = telling(told);
    options.anySpeed = anySpeed;
    ControllerModel model(options);
    if (!fastPc)
        model.feed(command(cmd_Set115200));
    const std::uint32_t controller = model.lineSpeed();
    const std::uint32_t pc = fastPc ? cBaud115200 : cBaud9600;
    // Three frames in one write, so that a single report has to cover the bytes of all three. The
    // text is there to show on the display if the bytes were heard after all.
    const Bytes three =
        concat({command(cmd_TestConnect), command(cmd_GetVersion), staticText(u"x")});

    const auto answers = model.receive(three, t0, pc);
    if (anySpeed) {
        QCOMPARE(answers.size(), std::size_t{3});
        QVERIFY(told.empty());
        return;
    }
    QVERIFY(answers.empty());
    QCOMPARE(model.display().staticText.has_value(), false);
    QCOMPARE(told.size(), std::size_t{1});
    QCOMPARE(told[0].why, IgnoredBytes::Why::WrongSpeed);
    QCOMPARE(told[0].count, three.size());
    QCOMPARE(told[0].pcBaud, pc);
    QCOMPARE(told[0].lineBaud, controller);
    // At the right speed again, the controller hears the PC.
    QCOMPARE(model.receive(command(cmd_TestConnect), t0 + 1s, controller).size(), std::size_t{1});
}

void TestControllerModel::switchesSpeedAfterTheAnswer_data() {
    QTest::addColumn<bool>("startFast");
    QTest::addColumn<int>("code");
    // The speed expected once the answer is out. Codes 2, 3 and 9 bring the line back to 9600, 10
    // sets 115200 even when it is already set, and 1 and 13 leave it alone.
    QTest::addColumn<quint32>("speedAfter");

    QTest::newRow("10 at 9600") << false << 10 << quint32{115200};
    QTest::newRow("10 at 115200") << true << 10 << quint32{115200};
    QTest::newRow("9 at 115200") << true << 9 << quint32{9600};
    QTest::newRow("3 at 115200") << true << 3 << quint32{9600};
    QTest::newRow("2 at 115200") << true << 2 << quint32{9600};
    QTest::newRow("1 at 115200") << true << 1 << quint32{115200};
    QTest::newRow("13 at 115200") << true << 13 << quint32{115200};
}

void TestControllerModel::switchesSpeedAfterTheAnswer() {
    QFETCH(bool, startFast);
    QFETCH(int, code);
    QFETCH(quint32, speedAfter);
    ControllerModel model;
    if (startFast)
        model.feed(command(cmd_Set115200));
    const std::uint32_t before = model.lineSpeed();
    const auto emissions = model.feed(command(static_cast<std::uint8_t>(code)));
    QCOMPARE(emissions.size(), std::size_t{1});
    // The answer still carries the old speed, though lineSpeed() already tells the new one when
    // feed() returns. Sent at the new speed, it would not reach a PC that is still listening at
    // the old one.
    QCOMPARE(emissions.front().baud, before);
    QCOMPARE(model.lineSpeed(), speedAfter);
}

void TestControllerModel::brightnessIsStoredAndReported() {
    ControllerModel model;
    QCOMPARE(model.display().brightness, 0);
    model.feed(jasnosc(cmd_setJasnosc, 15));
    QCOMPARE(model.display().brightness, 15);
    // Byte 13 of the answer holds the level. Both ends of the range, 15 and 0, are stored and read
    // back.
    QCOMPARE(answerTo(model, command(cmd_getJasnosc)).at(13), 15);
    model.feed(jasnosc(cmd_setJasnosc, 0));
    QCOMPARE(answerTo(model, command(cmd_getJasnosc)).at(13), 0);
}

void TestControllerModel::staticTextAndGraphicReplaceEachOther() {
    ControllerModel model;
    QVERIFY(model.display().cleared);
    model.feed(staticText(u"Zażółć", -1, 7, 9, 0, 1));
    const DisplayState& d = model.display();
    QVERIFY(!d.cleared);
    QVERIFY(d.staticText.has_value());
    // Colours come first here, then x, y and font, while staticText() takes position and font
    // before the colours. The x of -1 shows that the sign survives the frame.
    const StaticText expected{{0, 1}, {-1, 7, 9}, u"Zażółć"};
    QVERIFY(*d.staticText == expected);

    model.feed(jasnosc(cmd_putLogo, 12));
    QCOMPARE(model.display().graphic, std::optional<std::uint8_t>(12));
    QVERIFY(!model.display().staticText.has_value());

    model.feed(staticText(u"A"));
    QVERIFY(!model.display().graphic.has_value());
    QVERIFY(model.display().staticText->text == u"A");
}

void TestControllerModel::textWindowsKeepTheirFields() {
    ControllerModel model;
    // In order: window 7, font 12, left -1000, top 3, size 64 by 16, steps -100 and 2, colours 0
    // and 1. The negative values fail if a 16-bit or 8-bit field is read as unsigned.
    const WindowFields fields{7, 12, -1000, 3, 64, 16, -100, 2, 0, 1};
    model.feed(textWindow(u"ąę", fields));
    model.feed(textWindow(u"one", windowNo(0)));
    const auto& w = model.display().windows;
    QVERIFY(w[0].has_value() && w[7].has_value());
    // Windows 1 to 6: neither frame may touch a window it does not name.
    QVERIFY(std::none_of(w.begin() + 1, w.begin() + 7, [](auto& s) { return s.has_value(); }));
    // The window number is not among the stored fields; it is the index, here 7.
    const TextWindow expected{{0, 1}, {12, -1000, 3, 64, 16, -100, 2}, u"ąę"};
    QVERIFY(*w[7] == expected);
    QVERIFY(w[0]->text == u"one");
}

void TestControllerModel::fillScreenClearsAllButBrightness() {
    ControllerModel model;
    model.feed(concat({jasnosc(cmd_setJasnosc, 4), staticText(u"x"), textWindow(u"w", {}),
                       command(cmd_FillScreen)}));
    // A fresh DisplayState apart from the level, so text, windows and the cleared mark are all
    // compared at once.
    DisplayState expected;
    expected.brightness = 4;
    QVERIFY(model.display() == expected);
}

void TestControllerModel::displayRevisionCountsOnlyChanges() {
    ControllerModel model;
    const Bytes text = staticText(u"same");
    model.feed(text);
    const auto afterText = model.displayRevision();
    QVERIFY(afterText > 0);
    // The same text again changes nothing on the display, and neither do queries or a flash write,
    // so the count must stand still.
    model.feed(concat(
        {text, command(cmd_TestConnect), command(cmd_GetVersion), flashPage(0, pageData(0))}));
    QCOMPARE(model.displayRevision(), afterText);
    model.feed(jasnosc(cmd_setJasnosc, 3));
    QCOMPARE(model.displayRevision(), afterText + 1);
}

void TestControllerModel::rejectedRequestsLeaveStateAlone() {
    ControllerModel model;
    // Each request breaks one rule: level above 15, graphic above 64, window above 7, a wrong
    // frame size, an address past the memory, and one off a page boundary. With their checksums
    // right they are refused for their content, and the speed switch with the wrong size must not
    // take effect.
    model.feed(concat({jasnosc(cmd_setJasnosc, 16), jasnosc(cmd_putLogo, 65),
                       textWindow(u"x", windowNo(8)), withSize(command(cmd_Set115200), 12),
                       flashPage(4096 * 256, pageData(1)), flashPage(255, pageData(1))}));
    QVERIFY(model.display() == DisplayState{});
    QCOMPARE(model.displayRevision(), std::uint64_t{0});
    QCOMPARE(model.lineSpeed(), cBaud9600);
    QVERIFY(std::all_of(model.flash().begin(), model.flash().end(),
                        [](std::uint8_t b) { return b == cErasedByte; }));
}

void TestControllerModel::flashPagesLandAtTheirAddresses() {
    ControllerModel model;
    // The first page, one in the middle and the last.
    const std::uint32_t pages[] = {0, 291, 4095};
    for (std::uint32_t p : pages)
        model.feed(flashPage(p * 256, pageData(p)));
    const auto flash = model.flash();
    QCOMPARE(flash.size(), std::size_t{4096 * 256});
    for (std::uint32_t p = 0; p < 4096; ++p) {
        const auto stored = flash.subspan(p * 256, 256);
        const bool written = std::find(std::begin(pages), std::end(pages), p) != std::end(pages);
        // Pages that were not sent must still be erased, so a write that spills into a neighbour
        // fails as well.
        const Bytes expected = written ? pageData(p) : Bytes(256, cErasedByte);
        // Checked by hand so that a failure names the page instead of a bare mismatch.
        if (!std::equal(stored.begin(), stored.end(), expected.begin()))
            QFAIL(qPrintable(QString("page %1 differs").arg(p)));
    }
}

void TestControllerModel::wholeImageReadsBackEqual() {
    ControllerModel model;
    Bytes image;
    for (std::uint32_t p = 0; p < 4096; ++p) {
        const Bytes data = pageData(p);
        image.insert(image.end(), data.begin(), data.end());
        const Bytes answer = answerTo(model, flashPage(p * 256, data));
        QCOMPARE(answer.size(), std::size_t{16});
        // The confirmation repeats the address, which ties each answer to its own page.
        QCOMPARE(recordFrom<tProgramFlashPageConfirm>(answer).address, p * 256);
    }
    // Given both ends, std::equal compares the lengths too, so an image shorter or longer than the
    // memory fails.
    QVERIFY(std::equal(image.begin(), image.end(), model.flash().begin(), model.flash().end()));
}

// Runs without an application object, so these tests cannot lean on an event loop or timers. The
// .moc is included below because the Q_OBJECT class lives in this .cpp.
QTEST_APPLESS_MAIN(TestControllerModel)
#include "tst_controllermodel.moc"
