/*
 * Feeds traffic to a ReceiveAccumulator in chosen chunks and checks which spans come out, after
 * which chunk and with what verdict. The helpers build frames and cut them up; run() makes one
 * recognition attempt after each chunk, as the tables expect. A span reaches from the first start
 * byte 27 to the last CR LF read so far, so where a chunk ends decides what is taken. The other
 * tests cover spans too short or lost from the ring, the limit of the position counter, whether a
 * pending frame is complete, and the splitting of one span into its answers.
 */
#include "Build.h"
#include "Codec.h"
#include "FrameSequence.h"
#include "Frames.h"
#include "ReceiveAccumulator.h"

#include <QtTest>

#include <cstring>

using namespace vantrel;

namespace {

using Chunks = std::vector<Bytes>;

// One span as the window would get it: after which chunk, which bytes, and the verdict.
struct Taken {
    // Index of the chunk, counted from 0, after which the span comes out.
    int chunk;
    Bytes span;
    bool ok;
    // Has a default so that a row names a fault only where it expects one.
    SpanFault fault = SpanFault::None;
};
using Takes = std::vector<Taken>;

// Takes ints so that constants, commands and plain numbers can stand in one list. Each is cut to
// its low eight bits, so a value above 255 loses the rest without a word.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Takes `a` by value and appends to that copy, so the shared frames stay as they are when tables
// join them.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Half open: `from` is included and `to` is not, so slice(a, 0, 10) and slice(a, 10) together are
// `a` again. Nothing is checked; the caller keeps from <= to <= size.
Bytes slice(const Bytes& b, std::size_t from, std::size_t to) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
                 b.begin() + static_cast<std::ptrdiff_t>(to));
}
// With `from` equal to the size the result is empty, which counterRebase uses to feed an empty
// chunk.
Bytes slice(const Bytes& b, std::size_t from) {
    return slice(b, from, b.size());
}

// 0x55 is neither the start byte nor CR nor LF, so filler can't begin or end a span.
Bytes filler(std::size_t n) {
    return Bytes(n, 0x55);
}

// A frame-shaped span of the given length: start byte, filler, CR LF.
Bytes longSpan(std::size_t n) {
    // One start byte, n - 3 of filler and two end bytes make n. n must be at least 3, or the
    // unsigned subtraction wraps round to a huge length.
    return bytes({cBusStart}) + filler(n - 3) + bytes({cCR, cLF});
}

// Comparing as hex text makes a failed QCOMPARE print the bytes.
QByteArray hex(const Bytes& b) {
    return QByteArray::fromStdString(StrToHex(b));
}

// Turns over a single bit in a copy and leaves the stored checksum as it was, so the result no
// longer fits it.
Bytes withByteFlipped(Bytes b, int at) {
    b[static_cast<std::size_t>(at)] ^= 0x40;
    return b;
}

// The answers most cases use; initTestCase checks that none holds a stray 27 or CR LF.
const Bytes a = responseFrame(cmd_TestConnect);
const Bytes b = responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 3);
const Bytes c = responseFrame(cmd_getJasnosc, 0, rec_ResponseOK, 7);

// A page confirmation whose address bytes (offsets 8, 9) are CR LF.
const Bytes crlfInAddress = responseFrame(cmd_ProgramFlashPage, 0x0A0D);

// A page confirmation whose checksum bytes (offsets 4, 5) happen to be CR LF.
Bytes crlfInChecksum() {
    // Tries one value after another until the checksum comes out as needed, so no hand-made frame
    // has to be kept in step with the checksum's rule.
    for (std::uint32_t value = 0; value < (1U << 24); ++value) {
        Bytes frame = responseFrame(cmd_ProgramFlashPage, value);
        // The low byte comes first in the frame, so CR has to be the low one for the pair to read
        // 0D 0A.
        if (frame[cChSumLow] == cCR && frame[cChSumHigh] == cLF)
            return frame;
    }
    // An empty result means that no value fits; initTestCase catches it by the length.
    return {};
}

// Six bytes, start to CR LF, whose checksum field fits them.
Bytes sixBytesThatVerify() {
    // In a span of six bytes, offsets 4 and 5 are the checksum field and the closing CR LF at
    // once. The search therefore looks for a command and a Size whose checksum is just that pair.
    for (int command = 0; command < 256; ++command)
        for (int size = 0; size < 0x10000; ++size) {
            // Size goes in low byte first: 0x0102 becomes 02 01.
            const Bytes span = bytes({cBusStart, command, size & 0xFF, size >> 8, cCR, cLF});
            if (verifyChecksum(span))
                return span;
        }
    return {};
}

// Feeds the chunks as the window does, one recognition attempt after each.
struct Outcome {
    // Index of the chunk just fed when the span came out.
    int chunk;
    Recognized r;
};
// Chunks that complete nothing leave no entry, so the result can be shorter than the list of
// chunks; `chunk` keeps the link between them. With one attempt for each chunk, a chunk gives one
// span at most.
std::vector<Outcome> run(ReceiveAccumulator& acc, const Chunks& chunks) {
    std::vector<Outcome> out;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        acc.feed(chunks[i]);
        if (auto r = acc.RecognizeIncomming())
            out.push_back({int(i), *r});
    }
    return out;
}

// The last chunk holds what is left: 1524 bytes in chunks of 100 give fifteen full ones and one of
// 24. chunkSize must not be 0, or the loop never ends.
Chunks cut(const Bytes& traffic, std::size_t chunkSize) {
    Chunks chunks;
    for (std::size_t at = 0; at < traffic.size(); at += chunkSize)
        chunks.push_back(slice(traffic, at, std::min(traffic.size(), at + chunkSize)));
    return chunks;
}

// Compares the raw bytes of the whole record, so a field added to tRS232 is covered without a
// change here.
bool isReset(const ReceiveAccumulator& acc) {
    static const tRS232 zero{};
    return std::memcmp(&acc.RS232, &zero, sizeof zero) == 0;
}

} // namespace

// The macro has to stand outside every namespace, which is why these lines follow the unnamed one
// whose types they register.
Q_DECLARE_METATYPE(Chunks)
Q_DECLARE_METATYPE(Takes)
Q_DECLARE_METATYPE(vantrel::Bytes)
Q_DECLARE_METATYPE(vantrel::SpanFault)

class TestReceiveAccumulator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void crLfInsideTheFrame_data();
    void crLfInsideTheFrame();
    void answerTakenWhole();
    void startReportedForItsChunkOnly();
    void splitAnywhere();
    void stream_data();
    void stream();
    void shortSpans_data();
    void shortSpans();
    void longSpans_data();
    void longSpans();
    void counterRebase_data();
    void counterRebase();
    void startFarBehindSurvivesRebases();
    void pendingFrameComplete_data();
    void pendingFrameComplete();
    void separateAnswers_data();
    void separateAnswers();
};

// Runs once before the other tests, which are not run if it fails. Their expected spans rest on
// what is checked here.
void TestReceiveAccumulator::initTestCase() {
    const Bytes crlf = bytes({cCR, cLF});
    for (const Bytes* frame : {&a, &b, &c}) {
        QCOMPARE(int(std::count(frame->begin(), frame->end(), cBusStart)), 1);
        // search returns the first CR LF, so 14 shows both that the frame ends with the pair at
        // offsets 14 and 15 and that none comes before it.
        QCOMPARE(int(std::search(frame->begin(), frame->end(), crlf.begin(), crlf.end()) -
                     frame->begin()),
                 14);
    }
    // The searches return an empty vector when they find nothing, which would show here as 0.
    QCOMPARE(int(crlfInChecksum().size()), 16);
    QCOMPARE(int(sixBytesThatVerify().size()), 6);
}

// Everything the window reads after a span: the result, srs232, myCom, the log, a clean ring.
void TestReceiveAccumulator::answerTakenWhole() {
    ReceiveAccumulator acc;
    acc.feed(b);
    const auto r = acc.RecognizeIncomming();
    QVERIFY(r);
    QCOMPARE(hex(r->span), hex(b));
    QCOMPARE(r->size, 16);
    QVERIFY(r->checksumOk);
    QCOMPARE(r->command, cmd_GetVersion);
    QCOMPARE(r->fault, SpanFault::None);
    QCOMPARE(hex(acc.srs232), hex(b));
    QCOMPARE(acc.myComSize, 16);
    // Only the first myComSize bytes of myCom belong to this span, so no more than these 16 are
    // compared.
    QCOMPARE(hex(slice(Bytes(acc.myCom.begin(), acc.myCom.end()), 0, 16)), hex(b));
    QVERIFY(isReset(acc));

    const auto lines = receiveLogLines(*r);
    QCOMPARE(int(lines.size()), 1);
    // The hex text ends in a space after its last byte and the label begins with one. That is why
    // the check below wants two spaces after "0D 0A".
    QCOMPARE(QString::fromStdString(lines[0]),
             QString::fromLatin1(hex(b)) + QStringLiteral(" Wielkość: 16"));
    QVERIFY(lines[0].ends_with("0D 0A  Wielkość: 16"));

    // The next attempt finds nothing and leaves no stale span behind.
    QVERIFY(!acc.RecognizeIncomming());
    QVERIFY(acc.srs232.empty());
}

void TestReceiveAccumulator::startReportedForItsChunkOnly() {
    ReceiveAccumulator acc;
    // No start byte in it, so feed returns false; the CR LF has nothing to end.
    QVERIFY(!acc.feed(bytes({0x00, cCR, cLF})));
    QVERIFY(acc.feed(slice(a, 0, 3)));
    QVERIFY(acc.startPending());
    // A 27 that comes while a start is pending is data, so it is not reported as a new start.
    QVERIFY(!acc.feed(bytes({cBusStart})));
    QVERIFY(!acc.feed(slice(a, 3)));
}

// At any one or two cut points, the answer comes out once, after the chunk with its LF.
void TestReceiveAccumulator::splitAnywhere() {
    // j equal to i makes the middle chunk empty, and j equal to the size leaves out the third.
    // Cuts 3 and 3 feed 3, 0 and 13 bytes, and the answer has to come out after chunk 2.
    for (std::size_t i = 1; i < b.size(); ++i)
        for (std::size_t j = i; j <= b.size(); ++j) {
            Chunks chunks{slice(b, 0, i), slice(b, i, j)};
            if (j < b.size())
                chunks.push_back(slice(b, j));
            // New for every pair of cuts, so that nothing is carried over from the one before.
            ReceiveAccumulator acc;
            const auto taken = run(acc, chunks);
            // Names the two cuts in the message of a failure, since the loops have no rows of
            // their own.
            const QByteArray where =
                QByteArray::number(qulonglong(i)) + "," + QByteArray::number(qulonglong(j));
            QVERIFY2(taken.size() == 1, where);
            QVERIFY2(taken[0].chunk == int(chunks.size()) - 1, where);
            QVERIFY2(taken[0].r.span == b && taken[0].r.checksumOk, where);
        }
}

void TestReceiveAccumulator::stream_data() {
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<Takes>("expected");

    QTest::newRow("answer in one chunk") << Chunks{a} << Takes{{0, a, true}};
    for (int code : {0, 7, 8, 12, 14}) {
        const Bytes frame = responseFrame(std::uint8_t(code));
        QTest::addRow("code %d", code) << Chunks{frame} << Takes{{0, frame, true}};
    }

    QTest::newRow("noise before the start")
        << Chunks{bytes({0, 0x55, 0}) + a} << Takes{{0, a, true}};
    QTest::newRow("CR LF before the start")
        << Chunks{bytes({cCR, cLF, 0x55, cCR, cLF}) + a} << Takes{{0, a, true}};
    // The first attempt sees a CR LF and a start, but the pair lies before the start, so nothing
    // may be taken until the second chunk.
    QTest::newRow("CR LF before the start, answer split")
        << Chunks{bytes({cCR, cLF}) + slice(a, 0, 10), slice(a, 10)} << Takes{{1, a, true}};
    QTest::newRow("noise chunk ending in CR")
        << Chunks{bytes({0x55, cCR}), a} << Takes{{1, a, true}};
    // The last CR LF counts and not the first, so the span grows from 16 to 19 bytes and the
    // checksum no longer fits.
    QTest::newRow("noise CR LF after the answer extends its span")
        << Chunks{a + bytes({0x55, cCR, cLF})} << Takes{{0, a + bytes({0x55, cCR, cLF}), false}};

    // The ring holds 1024 bytes. The answer fills places 1015 to 1030 of the traffic and so has to
    // be put together from the ring's end and its beginning.
    QTest::newRow("start just below the ring's end")
        << Chunks{filler(1015), a} << Takes{{1, a, true}};
    QTest::newRow("start at the ring's last place")
        << Chunks{filler(1023) + a} << Takes{{0, a, true}};
    QTest::newRow("start alone at the ring's last place")
        << Chunks{filler(1023) + slice(a, 0, 1), slice(a, 1)} << Takes{{1, a, true}};
    QTest::newRow("CR and LF on both sides of the ring's end and of a chunk")
        << Chunks{filler(1008) + slice(a, 0, 15), slice(a, 15)} << Takes{{1, a, true}};
    // 2100 bytes are two full rounds of 1024 and 52 more.
    QTest::newRow("after the ring went round twice")
        << Chunks{filler(2100), a} << Takes{{1, a, true}};

    // Offset 1 is the command, 4 and 5 are the checksum itself, and 9 and 12 lie behind the
    // header. Each damaged answer still comes out at full length, with a failed checksum but no
    // fault.
    for (int at : {1, 4, 5, 9, 12}) {
        const Bytes bad = withByteFlipped(b, at);
        QTest::addRow("byte %d corrupted", at) << Chunks{bad} << Takes{{0, bad, false}};
    }

    // All four bytes of the value equal the start byte. Some arrive with the first chunk and some
    // with the second, and none may restart the span.
    const Bytes startsInData = responseFrame(cmd_ProgramFlashPage, 0x1B1B1B1B);
    QTest::newRow("27 as data while pending")
        << Chunks{slice(startsInData, 0, 10), slice(startsInData, 10)}
        << Takes{{1, startsInData, true}};
    // The span begins at the first 27, so the whole answer behind the stray one goes down with it
    // in 18 bytes that don't verify.
    QTest::newRow("a stray 27 heads the span")
        << Chunks{bytes({cBusStart, 0x55}), a} << Takes{{1, bytes({cBusStart, 0x55}) + a, false}};

    QTest::newRow("two answers in one chunk form one span")
        << Chunks{a + b} << Takes{{0, a + b, false}};
    // withChecksum writes into the first header a checksum over all 32 bytes. The joint span then
    // verifies although it holds two frames.
    const Bytes joint = withChecksum(a + b);
    QTest::newRow("joint span checked against the first checksum")
        << Chunks{joint} << Takes{{0, joint, true}};
    // Taking the first span resets the accumulator, and the six bytes of `b` behind it are
    // dropped. The rest of `b` has no start byte, so nothing comes out after chunk 1.
    QTest::newRow("bytes after the last LF are lost")
        << Chunks{a + slice(b, 0, 6), slice(b, 6), c} << Takes{{0, a, true}, {2, c, true}};

    QTest::newRow("inner CR LF in the address, whole")
        << Chunks{crlfInAddress} << Takes{{0, crlfInAddress, true}};
    // The value 0x0A0D is stored low byte first, so the first ten bytes end in 0D 0A and are taken
    // as a span. The other six have no start and are lost; `c` shows that the next answer gets
    // through.
    QTest::newRow("inner CR LF in the address, chunk ends there")
        << Chunks{slice(crlfInAddress, 0, 10), slice(crlfInAddress, 10), c}
        << Takes{{0, slice(crlfInAddress, 0, 10), false}, {2, c, true}};
    const Bytes inChecksum = crlfInChecksum();
    QTest::newRow("inner CR LF in the checksum, whole")
        << Chunks{inChecksum} << Takes{{0, inChecksum, true}};
    // Six bytes do not fill a header, so this piece is flagged TooShort and not only as a wrong
    // checksum.
    QTest::newRow("inner CR LF in the checksum, chunk ends there")
        << Chunks{slice(inChecksum, 0, 6), slice(inChecksum, 6), c}
        << Takes{{0, slice(inChecksum, 0, 6), false, SpanFault::TooShort}, {2, c, true}};
}

void TestReceiveAccumulator::stream() {
    QFETCH(Chunks, chunks);
    QFETCH(Takes, expected);

    ReceiveAccumulator acc;
    const auto taken = run(acc, chunks);
    // Compared first, because the loop below uses the same index for both lists.
    QCOMPARE(int(taken.size()), int(expected.size()));
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const Recognized& r = taken[i].r;
        QCOMPARE(taken[i].chunk, expected[i].chunk);
        QCOMPARE(hex(r.span), hex(expected[i].span));
        QCOMPARE(r.size, int(expected[i].span.size()));
        QCOMPARE(r.checksumOk, expected[i].ok);
        QCOMPARE(r.fault, expected[i].fault);
        // The command reported is the byte at offset 1, whether the checksum fits or not.
        QCOMPARE(r.command, r.span[1]);
    }
}

void TestReceiveAccumulator::shortSpans_data() {
    QTest::addColumn<Bytes>("span");
    QTest::newRow("start and CR LF") << bytes({cBusStart, cCR, cLF});
    QTest::newRow("command and CR LF") << bytes({cBusStart, cmd_TestConnect, cCR, cLF});
    // The Size field says 16, but the span is judged by the bytes that are there.
    QTest::newRow("seven bytes") << bytes({cBusStart, cmd_TestConnect, 16, 0, 0, cCR, cLF});
    // The checksum fits, so only the rule about the length can turn this span down.
    QTest::newRow("six bytes whose checksum fits") << sixBytesThatVerify();
}

// Too short for a header: logged and flagged, never passed on even if its checksum fits.
void TestReceiveAccumulator::shortSpans() {
    QFETCH(Bytes, span);
    ReceiveAccumulator acc;
    // The byte in front shows that the span is counted from the start byte and not from the
    // beginning of the chunk.
    acc.feed(bytes({0x55}) + span);
    const auto r = acc.RecognizeIncomming();
    QVERIFY(r);
    QCOMPARE(hex(r->span), hex(span));
    QCOMPARE(r->fault, SpanFault::TooShort);
    QVERIFY(!r->checksumOk);
    // For the shortest row, 27 CR LF, this is the CR itself.
    QCOMPARE(r->command, span[1]);
    QCOMPARE(acc.myComSize, int(span.size()));
    QVERIFY(isReset(acc));

    // The bytes of a short span are known, so they are logged first and the fault gets a second
    // line. A span lost from the ring has only the line with its fault.
    const std::vector<std::string> lines = receiveLogLines(*r);
    QCOMPARE(int(lines.size()), 2);
    QCOMPARE(QString::fromStdString(lines[0]), QString::fromLatin1(hex(span)) +
                                                   QStringLiteral(" Wielkość: ") +
                                                   QString::number(span.size()));
    QCOMPARE(QString::fromStdString(lines[1]), QStringLiteral("Ramka za krótka"));
}

void TestReceiveAccumulator::longSpans_data() {
    QTest::addColumn<Bytes>("traffic");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<int>("spanAt");
    QTest::addColumn<int>("spanSize");
    QTest::addColumn<SpanFault>("fault");
    QTest::addColumn<bool>("checksumOk");
    QTest::addColumn<QString>("lostLine");

    // Exactly the ring's size still fits, so there is no fault. The checksum fails because its two
    // bytes are filler.
    QTest::newRow("ring-sized span")
        << longSpan(1024) << 1024 << 0 << 1024 << SpanFault::None << false << QString();
    QTest::newRow("ring-sized span, wrapped, in small chunks")
        << filler(500) + longSpan(1024) << 100 << 500 << 1024 << SpanFault::None << false
        << QString();
    // With 1025 bytes the start has been overwritten by the time the LF arrives, but the size is
    // still known from the counters.
    QTest::newRow("one byte over the ring")
        << longSpan(1025) << 1025 << 0 << 1025 << SpanFault::TooLong << false
        << QStringLiteral("Ramka za długa Wielkość: 1025");
    QTest::newRow("far over the ring, in small chunks")
        << filler(7) + longSpan(5000) << 64 << 7 << 5000 << SpanFault::TooLong << false
        << QStringLiteral("Ramka za długa Wielkość: 5000");
    // 16 and 1008 bytes fill the ring to its last place, so the answer's first byte is still
    // there.
    QTest::newRow("answer with the rest of the ring after it")
        << a + filler(1008) << 1024 << 0 << 16 << SpanFault::None << true << QString();
    // One byte more lands on the start of the answer. The span itself is short enough, so the
    // fault is Overwritten and not TooLong.
    QTest::newRow("answer run over by its own chunk")
        << a + filler(1009) << 1025 << 0 << 16 << SpanFault::Overwritten << false
        << QStringLiteral("Ramka nadpisana w buforze Wielkość: 16");
}

// A span the ring no longer holds whole is reported by size alone; nothing reads past the ring
// or myCom, and the accumulator is ready for the next answer.
void TestReceiveAccumulator::longSpans() {
    QFETCH(Bytes, traffic);
    QFETCH(int, chunkSize);
    QFETCH(int, spanAt);
    QFETCH(int, spanSize);
    QFETCH(SpanFault, fault);
    QFETCH(bool, checksumOk);
    QFETCH(QString, lostLine);

    ReceiveAccumulator acc;
    run(acc, {c}); // a span before, which a lost span must not leave behind in myCom
    const Chunks chunks = cut(traffic, std::size_t(chunkSize));
    const auto taken = run(acc, chunks);
    QCOMPARE(int(taken.size()), 1);
    // In every row the closing LF is in the last chunk, so the attempts before it have to find
    // nothing.
    QCOMPARE(taken[0].chunk, int(chunks.size()) - 1);
    const Recognized& r = taken[0].r;
    QCOMPARE(r.size, spanSize);
    QCOMPARE(r.fault, fault);
    QCOMPARE(r.checksumOk, checksumOk);
    if (fault == SpanFault::None) {
        // The bytes in front of spanAt are filler that must not be part of the span. Rows with a
        // fault leave spanAt unused.
        const Bytes expected = slice(traffic, std::size_t(spanAt), std::size_t(spanAt + spanSize));
        QCOMPARE(hex(r.span), hex(expected));
        QCOMPARE(hex(acc.srs232), hex(expected));
        QCOMPARE(acc.myComSize, spanSize);
    } else {
        QVERIFY(r.span.empty());
        QVERIFY(acc.srs232.empty());
        QCOMPARE(acc.myComSize, 0);
        const auto lines = receiveLogLines(r);
        QCOMPARE(int(lines.size()), 1);
        QCOMPARE(QString::fromStdString(lines[0]), lostLine);
    }
    QVERIFY(isReset(acc));
    // Whatever became of the long span, the next answer has to come out whole.
    const auto next = run(acc, {c});
    QCOMPARE(int(next.size()), 1);
    QVERIFY(next[0].r.span == c && next[0].r.checksumOk);
}

void TestReceiveAccumulator::counterRebase_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("cut");

    // Bytes the line carries before the counter's limit, noise ahead of the answer, and where
    // the answer is cut into two chunks.
    QTest::newRow("limit inside the header") << 3 << 0 << 8;
    QTest::newRow("limit right after the start byte") << 1 << 0 << 1;
    // The CR is the 15th byte, so the counter reaches its limit between the two bytes that end the
    // span.
    QTest::newRow("limit between CR and LF, cut there") << 15 << 0 << 15;
    // The first chunk holds the whole answer, so the second is empty and must give nothing.
    QTest::newRow("limit right after the LF") << 16 << 0 << 16;
    // The limit is reached after 700 of the 800 bytes of noise, while no start is pending.
    QTest::newRow("limit inside the noise") << 700 << 800 << 4;
}

// Past the counter's limit the ring and the spans behave as if counting went on.
void TestReceiveAccumulator::counterRebase() {
    QFETCH(int, before);
    QFETCH(int, noise);
    QFETCH(int, cut);

    ReceiveAccumulator acc;
    // Sets the counter directly, since feeding enough bytes to get there would take far too long.
    acc.RS232.pos = ReceiveAccumulator::cPosLimit - before;
    const auto taken = run(acc, {filler(std::size_t(noise)) + slice(b, 0, std::size_t(cut)),
                                 slice(b, std::size_t(cut)), c});
    // `b` is found across the limit and `c` after it; the empty chunk or the noise adds no third
    // span.
    QCOMPARE(int(taken.size()), 2);
    QCOMPARE(hex(taken[0].r.span), hex(b));
    QVERIFY(taken[0].r.checksumOk);
    QCOMPARE(hex(taken[1].r.span), hex(c));
}

// A start whose end never comes, over several billions of bytes: counters stay in range (the
// sanitizer build traps any overflow) and the span is dropped as too long when its end comes.
void TestReceiveAccumulator::startFarBehindSurvivesRebases() {
    ReceiveAccumulator acc;
    acc.feed(slice(b, 0, 8));
    // Each round puts the counter one below its limit and feeds one byte to push it over. The
    // start's own position is left alone, so every round makes the span look longer.
    for (int gigabyte = 0; gigabyte < 4; ++gigabyte) {
        acc.RS232.pos = ReceiveAccumulator::cPosLimit - 1;
        acc.feed(filler(1));
        QVERIFY(acc.RS232.pos > 0 && acc.RS232.pos < ReceiveAccumulator::cPosLimit);
        QVERIFY(acc.startPending());
    }
    acc.feed(bytes({cCR, cLF}));
    const auto r = acc.RecognizeIncomming();
    QVERIFY(r);
    QCOMPARE(r->fault, SpanFault::TooLong);
    // Only the order of size is checked: what counts is that it stays above the ring's size and
    // does not wrap to a small or negative number.
    QVERIFY(r->size > int(cRingSize));
    QVERIFY(isReset(acc));
    QCOMPARE(int(run(acc, {c}).size()), 1);
}

// `held` has been fed to the accumulator, while `peeked` is only shown to the call, as bytes still
// waiting at the port.
void TestReceiveAccumulator::pendingFrameComplete_data() {
    QTest::addColumn<Bytes>("held");
    QTest::addColumn<Bytes>("peeked");
    QTest::addColumn<bool>("complete");

    // The waiting bytes hold a whole answer, but without a start already held there is no pending
    // frame to complete.
    QTest::newRow("no start held") << bytes({0x55, cCR}) << a << false;
    QTest::newRow("end already held") << a << Bytes{} << true;
    QTest::newRow("rest waiting") << slice(a, 0, 5) << slice(a, 5) << true;
    QTest::newRow("one byte missing") << slice(a, 0, 5) << slice(a, 5, 15) << false;
    QTest::newRow("CR held, LF waiting") << slice(a, 0, 15) << slice(a, 15) << true;
    QTest::newRow("more than the frame waiting") << slice(a, 0, 2) << slice(a, 2) + b << true;
    // Three bytes hold only the low half of Size, so the frame's length can't be told yet.
    QTest::newRow("Size not known yet") << slice(a, 0, 3) << Bytes{} << false;
    // The bytes end in CR LF after ten, but Size says 16, so the pair is taken as data.
    QTest::newRow("inner CR LF before Size is reached")
        << slice(crlfInAddress, 0, 8) << slice(crlfInAddress, 8, 10) << false;
    QTest::newRow("held part wraps the ring")
        << filler(1020) + slice(a, 0, 6) << slice(a, 6) << true;
    // A Size of 5 is less than the header and can't be a frame's length; the CR LF decides
    // instead.
    QTest::newRow("Size too small, CR LF waiting")
        << bytes({cBusStart, 1, 5, 0, 0, 0, 0, 0}) << bytes({cCR, cLF}) << true;
    QTest::newRow("Size too small, CR held, LF waiting")
        << bytes({cBusStart, 1, 5, 0, 0, 0, 0, 0, cCR}) << bytes({cLF}) << true;
    // The bytes 0 and 8 make a Size of 2048, twice what the ring holds, so again only a CR LF can
    // end the frame.
    QTest::newRow("Size too large, no CR LF")
        << bytes({cBusStart, 1, 0, 8, 0, 0, 0, 0}) << bytes({0x55, cCR}) << false;
    QTest::newRow("Size too large, CR LF waiting")
        << bytes({cBusStart, 1, 0, 8, 0, 0, 0, 0}) << bytes({0x55, cCR, cLF}) << true;
    // Size 12 would end the frame on two bytes of filler. As these are not CR LF, the pair further
    // on counts as the end.
    QTest::newRow("Size bytes do not end in CR LF, CR LF later")
        << bytes({cBusStart, 1, 12, 0, 0, 0, 0, 0}) << filler(6) + bytes({cCR, cLF}) << true;
    // 1100 bytes have overwritten the header, so no Size can be read any more. The result is true
    // even without a CR LF.
    QTest::newRow("start has left the ring")
        << bytes({cBusStart}) + filler(1100) << Bytes{} << true;
}

void TestReceiveAccumulator::pendingFrameComplete() {
    QFETCH(Bytes, held);
    QFETCH(Bytes, peeked);
    QFETCH(bool, complete);

    ReceiveAccumulator acc;
    acc.feed(held);
    QCOMPARE(acc.pendingFrameComplete(peeked), complete);
}

void TestReceiveAccumulator::separateAnswers_data() {
    QTest::addColumn<Bytes>("span");
    // An empty list means that the span stays one piece, which holds for a single answer as well
    // as for spans that can't be divided.
    QTest::addColumn<QList<int>>("frames"); // lengths of the answers handled one by one

    // commandFrame leaves the checksum at zero, and separate frames are expected only where each
    // has a checksum that fits.
    const Bytes command = withChecksum(commandFrame(cmd_Restart));
    tProgramFlashPage pageRecord{};
    pageRecord.Header = makeHeader(cmd_ProgramFlashPage, cFlashPageFrameSize);
    pageRecord.CR = cCR;
    pageRecord.LF = cLF;
    // The checksum is written last, when Size, CR and LF are in place.
    const Bytes page = withChecksum(recordBytes(pageRecord, cFlashPageFrameSize));
    // The checksum is taken over all twelve bytes, but Size says 8, which leaves no room for a CR
    // LF behind the header.
    const Bytes sizeInHeader =
        withChecksum(bytes({cBusStart, cmd_TestConnect, 8, 0, 0, 0, 0, 0, 0x55, 0x55, cCR, cLF}));
    // Size 10 would end the frame on the two bytes 0x55, two short of the real CR LF.
    const Bytes sizeShortOfEnd =
        withChecksum(bytes({cBusStart, cmd_TestConnect, 10, 0, 0, 0, 0, 0, 0x55, 0x55, cCR, cLF}));

    QTest::newRow("one answer") << a << QList<int>{};
    QTest::newRow("two answers") << a + b << QList<int>{16, 16};
    QTest::newRow("three answers") << a + b + c << QList<int>{16, 16, 16};
    QTest::newRow("frames of other lengths")
        << command + a + page << QList<int>{10, 16, int(cFlashPageFrameSize)};
    // Cutting at the first CR LF would give a piece of ten bytes; Size gives the right 16.
    QTest::newRow("inner CR LF: Size tells the end") << crlfInAddress + a << QList<int>{16, 16};
    // One wrong checksum, in the second frame here and in the first below, keeps the whole span
    // together.
    QTest::newRow("second checksum wrong") << a + withByteFlipped(b, 9) << QList<int>{};
    QTest::newRow("first checksum wrong") << withByteFlipped(a, 9) + b << QList<int>{};
    QTest::newRow("joint span checked against the first checksum")
        << withChecksum(a + b) << QList<int>{};
    QTest::newRow("noise between") << a + bytes({0x55}) + b << QList<int>{};
    QTest::newRow("noise CR LF after") << a + b + bytes({0x55, cCR, cLF}) << QList<int>{};
    // The second Size is 40 while only 16 bytes are left. The bytes are replaced and not added, so
    // the length stays the same.
    QTest::newRow("Size past the span's end")
        << a + slice(b, 0, 2) + bytes({40, 0}) + slice(b, 4) << QList<int>{};
    QTest::newRow("Size inside the header") << a + sizeInHeader << QList<int>{};
    QTest::newRow("Size short of the CR LF") << a + sizeShortOfEnd << QList<int>{};
    // Read from the stray 27, Size falls on the first two bytes of `a`, 1B 01, and gives 283 in a
    // span of 34 bytes.
    QTest::newRow("a stray 27 heads the span") << bytes({cBusStart, 0x55}) + a + b << QList<int>{};
}

// A span of whole frames becomes their answers, each its own bytes for its handler, while myCom
// keeps the span as it was taken out; any other span is handled as the one span it is.
void TestReceiveAccumulator::separateAnswers() {
    QFETCH(Bytes, span);
    QFETCH(QList<int>, frames);

    ReceiveAccumulator acc;
    acc.feed(span);
    const auto r = acc.RecognizeIncomming();
    QVERIFY(r);
    QCOMPARE(hex(r->span), hex(span));
    // Qualified, because inside the class the plain name means this test itself.
    const std::vector<Recognized> answers = vantrel::separateAnswers(*r);
    if (frames.isEmpty()) {
        QCOMPARE(int(answers.size()), 1);
        QCOMPARE(hex(answers[0].span), hex(r->span));
        // The verdict is carried over as it was, so a joint span that verified as a whole still
        // counts as good.
        QCOMPARE(answers[0].checksumOk, r->checksumOk);
        QCOMPARE(answers[0].command, r->command);
        return;
    }
    QCOMPARE(int(answers.size()), int(frames.size()));
    std::size_t at = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The answers have to follow each other without a gap: `at` moves on by each length, and
        // the expected bytes are cut from there.
        const std::size_t length = std::size_t(frames[qsizetype(i)]);
        const Recognized& answer = answers[i];
        const Bytes expected = slice(span, at, at + length);
        QCOMPARE(hex(answer.span), hex(expected));
        QCOMPARE(answer.size, int(length));
        QVERIFY(answer.checksumOk);
        QCOMPARE(answer.command, expected[1]);
        QCOMPARE(answer.fault, SpanFault::None);
        // Every answer gets a log line with its own length: a span of 32 bytes is logged as two
        // lines of 16.
        QCOMPARE(QString::fromStdString(receiveLogLines(answer).at(0)),
                 QString::fromLatin1(hex(expected)) + QStringLiteral(" Wielkość: ") +
                     QString::number(length));

        at += length;
    }
    QCOMPARE(acc.myComSize, int(span.size()));
    QCOMPARE(hex(slice(Bytes(acc.myCom.begin(), acc.myCom.end()), 0, span.size())), hex(span));
    QCOMPARE(hex(acc.srs232), hex(span));
}

void TestReceiveAccumulator::crLfInsideTheFrame_data() {
    QTest::addColumn<Bytes>("held");
    QTest::addColumn<Bytes>("peeked");
    QTest::addColumn<bool>("stillArriving");
    QTest::addColumn<bool>("complete");
    // A page confirmation for address 0x000A0D00: 0D 0A at offsets 9 and 10.
    const Bytes page = responseFrame(cmd_ProgramFlashPage, 0x000A0D00);
    // Eleven of 16 bytes are held and they end in CR LF. Size shows that five are still to come.
    QTest::newRow("read ends after the inner pair")
        << slice(page, 0, 11) << Bytes{} << true << false;
    // stillArriving looks only at what is held and stays true; complete also counts the five
    // waiting bytes.
    QTest::newRow("the rest is waiting") << slice(page, 0, 11) << slice(page, 11) << true << true;
    QTest::newRow("part of the rest") << slice(page, 0, 11) << slice(page, 11, 14) << true << false;
    QTest::newRow("whole frame held") << page << Bytes{} << false << true;
    // The frame is unfinished too, but stillArriving is true only when a CR LF has been read that
    // is not the end.
    QTest::newRow("no CR LF yet") << slice(page, 0, 8) << Bytes{} << false << false;
    // A Size of 0 can't contradict the CR LF, so the pair ends the frame.
    QTest::newRow("Size is no frame length")
        << bytes({27, 1, 0, 0, 0, 0, 0, 0, 13, 10}) << Bytes{} << false << true;
    // D0 07 is 2000, more than the ring's 1024, so this Size is ignored as well.
    QTest::newRow("Size beyond the ring")
        << bytes({27, 1, 0xD0, 0x07, 0, 0, 0, 0, 13, 10}) << Bytes{} << false << true;
    QTest::newRow("pair before Size is readable")
        << bytes({27, 13, 10}) << Bytes{} << false << true;
}

// Whether a CR LF already read ends the pending frame, and when the frame is complete once the
// bytes waiting at the port are added.
void TestReceiveAccumulator::crLfInsideTheFrame() {
    QFETCH(Bytes, held);
    QFETCH(Bytes, peeked);
    QFETCH(bool, stillArriving);
    QFETCH(bool, complete);
    ReceiveAccumulator acc;
    acc.feed(held);
    QCOMPARE(acc.frameStillArriving(), stillArriving);
    QCOMPARE(acc.pendingFrameComplete(peeked), complete);
}

// Creates no application object; the tests here call plain functions and need no event loop.
QTEST_APPLESS_MAIN(TestReceiveAccumulator)
#include "tst_receive_accumulator.moc"
