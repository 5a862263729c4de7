// The content sheets' decisions and the frames they lead to, without a window.
#include "StaticText.h"
#include "TextWindows.h"

#include <QTest>

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// Feeds literal inputs to the content functions and compares the results with exact bytes, texts,
// numbers and times. For the two frame kinds the path runs from typed text through frameText,
// which shortens it, to staticTextFrame or textWindowFrame; the bytes are compared as spaced
// upper-case hex, so a failed row can be read offset by offset. Window text takes a detour through
// a tWindowTextFrame record, filled by storeWindowText and read back by windowText. The test
// functions share no state, so their order does not matter.
QByteArray hex(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))
        .toHex(' ')
        .toUpper();
}

// Lengths count UTF-16 units from here on, so a character outside the basic plane, such as an
// emoji, counts as two.
std::u16string u16(const QString& text) {
    return text.toStdU16String();
}

} // namespace

// Qt Test finds the private slots by name and runs one once for each row its _data partner adds; a
// slot without such a partner runs once. Renaming one of a pair cuts the test off from its rows.
class TestContentCore : public QObject {
    Q_OBJECT

private slots:
    void staticFrames_data();
    void staticFrames();
    void windowFrames_data();
    void windowFrames();
    void longTextsFitTheRecord_data();
    void longTextsFitTheRecord();
    void fontCodeKeepsLastValid_data();
    void fontCodeKeepsLastValid();
    void windowTextRoundTrip_data();
    void windowTextRoundTrip();
    void previewTextAsTheControllerShowsIt_data();
    void previewTextAsTheControllerShowsIt();
    void animationRunsAcrossTheEdge();
    void rateIntervals_data();
    void rateIntervals();
    void drag_data();
    void drag();
    void dumps();
    void paceSkipsWhileTheLineIsBusy();
};

void TestContentCore::staticFrames_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // The size at offset 2 covers the whole frame, low byte first: 22 fixed bytes, 27 characters
    // and CR LF make 51, or 33 00. The letter ł takes the single byte 8C.
    QTest::newRow("default") << 0 << QStringLiteral("Przykładowy tekst statyczny")
                             << QByteArray("1B 07 33 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 "
                                           "00 00 00 00 50 72 7A 79 6B 8C 61 64 6F 77 79 20 74 65 "
                                           "6B 73 74 20 73 74 61 74 79 63 7A 6E 79 0D 0A");
    // With no text, CR LF follows the fixed bytes directly: 22 + 2 = 24, or 18 00.
    QTest::newRow("empty") << 0 << QString()
                           << QByteArray("1B 07 18 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 "
                                         "00 00 00 00 0D 0A");
    // X is a signed 16-bit value at offset 16, so -5 is FFFB and goes out as FB FF.
    QTest::newRow("x -5") << -5 << QStringLiteral("A")
                          << QByteArray("1B 07 19 00 00 00 00 00 01 00 00 00 00 00 00 00 FB FF "
                                        "00 00 00 00 41 0D 0A");
}

void TestContentCore::staticFrames() {
    QFETCH(int, x);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // Fields other than x keep their defaults, which is where the colour 1 at offset 8 of each
    // expected frame comes from.
    StaticTextFields fields;
    fields.x = static_cast<std::int16_t>(x);
    QCOMPARE(hex(staticTextFrame(fields, frameText(u16(text)))), expected);
}

void TestContentCore::windowFrames_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("stepHoriz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // From offset 24: width 128, height 32, horizontal step 5, vertical step 0, then the 12
    // characters of "Dyn. Tekst 1" and CR LF. Fixed bytes, text and ending make 30 + 12 + 2 = 44,
    // the 2C 00 in the row below.
    const QByteArray tail = "80 00 20 00 05 00 44 79 6E 2E 20 54 65 6B 73 74 20 31 0D 0A";
    QTest::newRow("window 1 at start")
        << 1 << 0 << 5 << QString()
        << "1B 08 2C 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " + tail;
    // Left -1000 is FC18 and goes out as 18 FC; step -100 fits one signed byte as 9C. Window 8
    // travels as index 7, and the empty text leaves 30 + 2 = 32 bytes, or 20 00.
    QTest::newRow("window 8, left -1000, step -100")
        << 8 << -1000 << -100 << QStringLiteral("")
        << QByteArray("1B 08 20 00 00 00 00 00 01 00 00 00 00 00 00 00 07 00 00 00 18 FC 00 00 "
                      "80 00 20 00 9C 00 0D 0A");
}

void TestContentCore::windowFrames() {
    QFETCH(int, number);
    QFETCH(int, left);
    QFETCH(int, stepHoriz);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    tWindowTextFrame slot = initialWindow(number);
    slot.Layout.Left = static_cast<std::int16_t>(left);
    slot.Layout.StepHoriz = static_cast<std::int8_t>(stepHoriz);
    // Window 1 keeps the text initialWindow gave it, so its row checks that default and its text
    // column is not used.
    if (number != 1)
        storeWindowText(slot, u16(text));
    const auto frame = textWindowFrame(windowFields(slot, static_cast<std::uint16_t>(number - 1)),
                                       frameText(windowText(slot)));
    QCOMPARE(hex(frame), expected);
}

void TestContentCore::longTextsFitTheRecord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("199 characters") << QString(199, 'a') << 199;
    QTest::newRow("200 characters") << QString(200, 'a') << 199;
    // 198 letters and a surrogate pair make 200 units. A cut at 199 would keep half of the pair,
    // so the whole pair goes and 198 units remain.
    QTest::newRow("pair cut at the end") << QString(198, 'a') + emoji << 198;
    QTest::newRow("pair within") << emoji + QString(10, 'a') << 12;
}

void TestContentCore::longTextsFitTheRecord() {
    QFETCH(QString, text);
    QFETCH(int, units);
    const std::u16string fitted = frameText(u16(text));
    QCOMPARE(int(fitted.size()), units);
    for (const auto& frame : {staticTextFrame({}, fitted), textWindowFrame({}, fitted)}) {
        // The size field is put together low byte first and must agree with the bytes really
        // present, whatever the text was cut to.
        const std::size_t size = frame[2] | (frame[3] << 8);
        QCOMPARE(size, frame.size());
        QCOMPARE(frame[frame.size() - 2], cCR);
        QCOMPARE(frame[frame.size() - 1], cLF);
    }
    // A window slot holds 200 characters; its frame still takes at most 199.
    tWindowTextFrame slot{};
    storeWindowText(slot, u16(text));
    const auto frame = textWindowFrame({}, frameText(windowText(slot)));
    QCOMPARE(std::size_t(frame[2] | (frame[3] << 8)), frame.size());
    // This is an upper bound because the record keeps an emoji as one '?', so a frame can hold
    // fewer characters than the typed text had units.
    QVERIFY(frame.size() <= cTextWindowFrameFixed + cMaxTextLength);
}

void TestContentCore::fontCodeKeepsLastValid_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("code");
    // Code 0 is a real choice: it replaces 7 and is not taken for "nothing chosen".
    QTest::newRow("first") << 0 << 7 << 0;
    QTest::newRow("last entry") << 15 << 0 << 15;
    QTest::newRow("typed, no entry") << -1 << 9 << 9;
    // The entries run from 0 to 15, so 16 is the first index past the end and falls back to the
    // last code just as -1 does.
    QTest::newRow("beyond the list") << 16 << 3 << 3;
}

void TestContentCore::fontCodeKeepsLastValid() {
    QFETCH(int, index);
    QFETCH(int, last);
    QFETCH(int, code);
    QCOMPARE(int(fontCodeFor(index, static_cast<std::uint16_t>(last))), code);
}

void TestContentCore::previewTextAsTheControllerShowsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    // Polish letters such as Ą, U+0104, lie above FF too, yet they must be spared the low-byte cut
    // of the next row.
    QTest::newRow("polish letters kept") << polish << polish;
    // Only the low byte survives: € is U+20AC and leaves AC, ř is U+0159 and leaves 59, Ω is
    // U+03A9 and leaves A9, shown as ¬, Y and ©.
    QTest::newRow("cut to their low byte") << QStringLiteral("€ř Ω") << QStringLiteral("¬Y ©");
    QTest::newRow("latin-1 kept") << QStringLiteral("é Ä") << QStringLiteral("é Ä");
    QTest::newRow("only what a frame carries") << QString(250, 'x') << QString(199, 'x');
}

void TestContentCore::previewTextAsTheControllerShowsIt() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdU16String(shownText(u16(typed))), shown);
}

void TestContentCore::windowTextRoundTrip_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    QTest::newRow("ascii") << QStringLiteral("Dyn. Tekst 3") << QStringLiteral("Dyn. Tekst 3");
    QTest::newRow("polish letters") << polish << polish;
    // The emoji becomes one '?' although it takes two units. The record keeps €, which the preview
    // shows as ¬.
    QTest::newRow("outside the code page")
        << QString::fromUtf8("a\xF0\x9F\x98\x80\xE2\x82\xAC\xE4\xB8\xAD") << QStringLiteral("a?€?");
    QTest::newRow("cut to 200") << QString(250, 'x') << QString(200, 'x');
    QTest::newRow("empty") << QString() << QString();
}

void TestContentCore::windowTextRoundTrip() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    tWindowTextFrame slot{};
    storeWindowText(slot, u16(typed));
    QCOMPARE(QString::fromStdU16String(windowText(slot)), kept);
}

void TestContentCore::animationRunsAcrossTheEdge() {
    std::vector<int> xs;
    // Each result is fed back as the next x. The value 128 comes before the wrap to 0, one past
    // the last column a drag can reach.
    for (int x = 126; xs.size() < 4;)
        xs.push_back(x = nextAnimationX(x));
    QCOMPARE(xs, (std::vector<int>{127, 128, 0, 1}));
    // A start left of the display moves on by one as well and is not pulled to 0.
    QCOMPARE(nextAnimationX(-5), -4);
}

void TestContentCore::rateIntervals_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ms");
    QTest::newRow("1") << 0 << 1000;
    QTest::newRow("10") << 9 << 100;
    // Index n gives 1000 / (n + 1) in whole milliseconds: 1000 / 16 is 62.5, and the fraction is
    // dropped.
    QTest::newRow("16") << 15 << 62;
    QTest::newRow("25") << 24 << 40;
    // With no matching entry the interval passed in, 77 ms, comes back unchanged.
    QTest::newRow("typed, no entry") << -1 << 77;
}

void TestContentCore::rateIntervals() {
    QFETCH(int, index);
    QFETCH(int, ms);
    QCOMPARE(animationInterval(index, 77ms).count(), ms);
}

void TestContentCore::drag_data() {
    QTest::addColumn<int>("vx");
    QTest::addColumn<int>("vy");
    QTest::addColumn<bool>("leftAlone");
    QTest::addColumn<bool>("modifier");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Mouse positions are divided by 3 and the remainder dropped: 383 / 3 gives 127 and 95 / 3
    // gives 31.
    QTest::newRow("far corner") << 383 << 95 << true << false << true << 127 << 31;
    QTest::newRow("near corner") << 2 << 2 << true << false << true << 0 << 0;
    QTest::newRow("block edge") << 3 << 5 << true << false << true << 1 << 1;
    // Where nothing moves, the zeros merely fill the columns; drag() does not compare them.
    QTest::newRow("shift held") << 383 << 95 << true << true << false << 0 << 0;
    QTest::newRow("other button too") << 30 << 30 << false << false << false << 0 << 0;
}

void TestContentCore::drag() {
    QFETCH(int, vx);
    QFETCH(int, vy);
    QFETCH(bool, leftAlone);
    QFETCH(bool, modifier);
    QFETCH(bool, moves);
    QFETCH(int, x);
    QFETCH(int, y);
    const auto target = dragTarget(vx, vy, leftAlone, modifier);
    // A failed comparison leaves the test here, so the target below is not read when it holds no
    // value.
    QCOMPARE(target.has_value(), moves);
    if (moves)
        QCOMPARE(*target, (DisplayPoint{x, y}));
}

void TestContentCore::dumps() {
    const auto lines = [](const std::vector<std::string>& dump) {
        QStringList list;
        for (const std::string& line : dump)
            list << QString::fromStdString(line);
        return list;
    };
    // The offsets agree with the frames above: X at 16, and 200 text bytes from 22 put CR at 222.
    // Tabs and the empty last line are part of what is compared.
    QCOMPARE(lines(staticTextDump()),
             QStringList({"SendText", "0\tSendText.Header \t\t: tHeader;",
                          "8\tSendText.Color \t\t: uint32;", "12\tSendText.ColorBack \t: uint32;",
                          "16\tSendText.X \t\t: int16;", "18\tSendText.Y \t\t: int16;",
                          "20\tSendText.Font \t\t: uint16;",
                          "22\tSendText.Text \t\t: array [1..200] of ansichar;",
                          "222\tSendText.CR \t\t: uint8", "223\tSendText.LF \t\t: uint8",
                          "224\tLength SendText", ""}));
    // Text from 30 puts CR at 230 and the length at 232. Unlike the dump above, fields carry no
    // record name and the CR and LF lines end with a semicolon.
    QCOMPARE(lines(textWindowDump()),
             QStringList({"SendTextFrame", "0\tHeader\t\t: tHeader;", "8\tColor\t\t: uint32;",
                          "12\tColorBack\t\t: uint32;", "16\tFrame\t\t: uint16;",
                          "18\tFont\t\t: uint16;", "20\tLeft\t\t: int16;", "22\tTop\t\t: int16;",
                          "24\tWidth\t\t: int16;", "26\tHeight\t\t: int16;",
                          "28\tStepHoriz\t\t: int8;", "29\tStepVert\t\t: int8;",
                          "30\tText\t\t: array [1..200] of ansichar;", "230\tCR\t\t: uint8;",
                          "231\tLF\t\t: uint8;", "232\tLength SendTextFrame", ""}));
}

void TestContentCore::paceSkipsWhileTheLineIsBusy() {
    // 51 bytes at 9600 bit/s take 53.125 ms: of ticks every 40 ms, every other one finds the line
    // busy, so no more than one frame is ever waiting.
    LinePace pace;
    // Times are handed in and not read from a clock, so nothing waits and the ticks fall exactly
    // 40 ms apart.
    const LinePace::Clock::time_point start{};
    // Each byte takes ten bits on the line: 510 bits at 9600 bit/s last 53.125 ms.
    QCOMPARE(lineTime(51, cBaud9600), 53125us);
    int sent = 0;
    for (int tick = 0; tick < 10; ++tick) {
        const auto now = start + tick * 40ms;
        if (pace.busy(now))
            continue;
        // The frame sent at 0 ms holds the line until 53.125 ms, so the tick at 40 is skipped and
        // the one at 80 sends again.
        pace.sent(now, 51, cBaud9600);
        ++sent;
    }
    QCOMPARE(sent, 5);
    // The tick at 360 ms found the line busy until 373.125 ms.
    QCOMPARE(pace.freeIn(start + 360ms), 13125us);
    // Once the line is free the wait is zero, not negative.
    QCOMPARE(pace.freeIn(start + 400ms), 0us);
    // At 115200 bit/s the same frame takes 4.4 ms and no tick is skipped.
    LinePace fast;
    for (int tick = 0; tick < 10; ++tick) {
        // The first tick also shows that a fresh LinePace is free, even at the clock's epoch.
        QVERIFY(!fast.busy(start + tick * 40ms));
        fast.sent(start + tick * 40ms, 51, cBaud115200);
    }
}

// The tests run without an application object. The moc include after this line is needed because a
// class with Q_OBJECT is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestContentCore)
#include "tst_content_core.moc"
