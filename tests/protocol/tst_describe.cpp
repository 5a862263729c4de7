// The frame decoder against frames built by the protocol's own builders, and the scanner that
// finds frames in a stream.
#include "Build.h"
#include "Codec.h"
#include "Describe.h"
#include "FrameScan.h"
#include "Frames.h"

#include <QtTest>

#include <memory>

using namespace vantrel;

// Builds frames, damages them in chosen ways, and compares what describeFrame says with whole
// expected lines and what FrameScanner hands out with expected pieces. Damage comes from small
// helpers that take a frame by value and return the altered copy, so the constant frames they
// share are never changed. Scanner tests follow one order: feed bytes, take pieces until none is
// ready, call finish, then take what was held back. Each test makes its own scanner, so no bytes
// pass from one test to another.
Q_DECLARE_METATYPE(vantrel::Bytes)
Q_DECLARE_METATYPE(vantrel::FrameDirection)

namespace {

// Needed for request frames, which leave their builders with 00 00 in the checksum place;
// responseFrame already fills it in. Call it after the last change to the bytes, or the line
// reports a bad checksum.
Bytes signed_(Bytes frame) {
    return withChecksum(std::move(frame));
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Keeps the first `length` bytes and leaves Size and checksum as they were, which is what makes
// the frame look cut. A length beyond the frame would pad it with zeros instead.
Bytes cut(Bytes frame, std::size_t length) {
    frame.resize(length);
    return frame;
}

// Does not renew the checksum: wrap the result in signed_ unless a wrong checksum is the point.
// `at` has to lie inside the frame, as the index is not checked.
Bytes withByte(Bytes frame, std::size_t at, std::uint8_t value) {
    frame[at] = value;
    return frame;
}

// A frame whose Size says `size` (checksum filled in after).
Bytes withSize(Bytes frame, std::size_t size) {
    // Size sits in bytes 2 and 3, low byte first: 300 is 0x012C, so 2C goes to byte 2 and 01 to
    // byte 3.
    frame[2] = static_cast<std::uint8_t>(size & 0xFF);
    frame[3] = static_cast<std::uint8_t>(size >> 8);
    // Signing again leaves the false Size as the only thing wrong, so the expected lines can still
    // end in CRC OK.
    return signed_(std::move(frame));
}

QString described(const Bytes& frame, FrameDirection direction = FrameDirection::Unknown) {
    return QString::fromStdString(describeFrame(frame, direction));
}

// The offset counts from the start of the whole stream, not of the feed that brought the bytes.
// The defaulted comparison covers all three fields, so a piece with the right bytes at the wrong
// place fails.
struct Piece {
    Bytes bytes;
    bool isFrame;
    std::size_t offset;
    bool operator==(const Piece&) const = default;
};

// An empty next() means only that nothing is ready yet; more pieces may come after another feed or
// after finish.
std::vector<Piece> drain(FrameScanner& scanner) {
    std::vector<Piece> pieces;
    while (auto piece = scanner.next())
        pieces.push_back({piece->bytes, piece->isFrame, piece->offset});
    return pieces;
}

// The stream fed in pieces of `chunk` bytes, each feed drained, then finished.
std::vector<Piece> scan(const Bytes& stream, std::size_t chunk) {
    // `chunk` must be above zero, or the loop below would never advance. An empty stream skips the
    // loop and goes straight to finish.
    FrameScanner scanner;
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        // The last feed may be shorter: 26 bytes in chunks of 7 go in as 7, 7, 7 and 5.
        const std::size_t length = std::min(chunk, stream.size() - at);
        scanner.feed(std::span(stream).subspan(at, length));
        for (Piece& piece : drain(scanner))
            pieces.push_back(std::move(piece));
    }
    // Tells the scanner that no more bytes will come, so a frame still waiting for its end is
    // handed out as it stands. Without it the rows ending in a cut frame would lose their last
    // piece.
    scanner.finish();
    for (Piece& piece : drain(scanner))
        pieces.push_back(std::move(piece));
    return pieces;
}

const Bytes test = signed_(commandFrame(cmd_TestConnect));
const Bytes answer = responseFrame(cmd_TestConnect);
const Bytes brightness = signed_(brightnessFrame(9));
const Bytes version = responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 3);

// A page whose data holds CR LF and 27, as graphics do.
Bytes awkwardPage() {
    // The CR LF pair in the data tempts a scanner to end the frame early, and the 27 tempts it to
    // start a new one; only Size leads to the true end.
    Bytes data(cFlashPageData, 0x41);
    data[10] = cCR;
    data[11] = cLF;
    data[20] = cBusStart;
    return signed_(flashPageFrame(0x12300, data));
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and _data at its end; slots
// without such a partner run once.
class TestDescribe : public QObject {
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void everyCutIsDescribed_data();
    void everyCutIsDescribed();
    void commandNames();
    void wordsComeFromTheTable();
    void scanned_data();
    void scanned();
    void scannerWaitsForTheRest();
    void strayStartIsDroppedAfterTheLongestFrame();
};

// The column names must match the QFETCH names in frames(), and each row streams its values in
// column order: frame, direction, line.
void TestDescribe::frames_data() {
    QTest::addColumn<Bytes>("frame");
    QTest::addColumn<FrameDirection>("direction");
    QTest::addColumn<QString>("line");
    const auto unknown = FrameDirection::Unknown;

    // Requests, the direction taken from their lengths.
    const std::pair<std::uint8_t, const char*> bare[] = {
        {cmd_TestConnect, "cmd_TestConnect"}, {cmd_Restart, "cmd_Restart"},
        {cmd_UpgreadeCPU, "cmd_UpgreadeCPU"}, {cmd_FillScreen, "cmd_FillScreen"},
        {cmd_getJasnosc, "cmd_getJasnosc"},   {cmd_Set9600, "cmd_Set9600"},
        {cmd_Set115200, "cmd_Set115200"},     {cmd_GetVersion, "cmd_GetVersion"}};
    for (const auto& [code, name] : bare)
        QTest::addRow("request %s", name)
            << signed_(commandFrame(code)) << unknown
            << QStringLiteral("PC→sterownik: %1; Size 10; CRC OK").arg(name);
    QTest::newRow("brightness") << brightness << unknown
                                << "PC→sterownik: cmd_setJasnosc, jasność 9; Size 12; CRC OK";
    // Brightness 0 is told with "auto" after the number, unlike the 9 in the row above.
    QTest::newRow("brightness automatic")
        << signed_(brightnessFrame(0)) << unknown
        << "PC→sterownik: cmd_setJasnosc, jasność 0 auto; Size 12; CRC OK";
    QTest::newRow("stored graphic") << signed_(graphicFrame(64)) << unknown
                                    << "PC→sterownik: cmd_putLogo, grafika 64; Size 12; CRC OK";
    // Each character takes one byte: 24 bytes for an empty text plus 12 characters give Size 36.
    // Quote, backslash and tab come out as \x22, \x5C and \x09, so the text can't break the quotes
    // around it.
    QTest::newRow("static text")
        << signed_(staticTextFrame({cColourRed, cColourBlack, -3, 12, 5}, u"Zażółć \"1\"\\\t"))
        << unknown
        << "PC→sterownik: cmd_putText, tekst \"Zażółć \\x221\\x22\\x5C\\x09\", x -3 y 12, "
           "czcionka 5, kolor 1 tło 0; Size 36; CRC OK";
    QTest::newRow("static text, empty")
        << signed_(staticTextFrame({}, u"")) << unknown
        << "PC→sterownik: cmd_putText, tekst \"\", x 0 y 0, czcionka 0, kolor 1 tło 0; Size 24; "
           "CRC OK";
    // The builder counts windows from 0 and the line from 1, so 7 is told as 8. The negative step
    // shows that the sign survives the trip through the frame.
    QTest::newRow("text window")
        << signed_(textWindowFrame({7, 2, 1, 16, 127, 15, -5, 3, cColourBlack, cColourRed}, u"Ąż"))
        << unknown
        << "PC→sterownik: cmd_putTextFrame, okno 8, tekst \"Ąż\", lewo 1 góra 16 szerokość 127 "
           "wysokość 15, kroki -5 3, czcionka 2, kolor 0 tło 1; Size 34; CRC OK";
    // The page number is the address divided by 256: 0x12300 / 0x100 = 0x123 = 291.
    QTest::newRow("page") << awkwardPage() << unknown
                          << "PC→sterownik: cmd_ProgramFlashPage, strona 291 adres $00012300; "
                             "Size 272; CRC OK";

    // Answers: every answer is 16 bytes.
    QTest::newRow("answer OK") << answer << unknown
                               << "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC OK";
    QTest::newRow("answer Wrong")
        << responseFrame(cmd_setJasnosc, 0, rec_ResponseWrong) << unknown
        << "sterownik→PC: cmd_setJasnosc, odpowiedź Wrong; Size 16; CRC OK";
    QTest::newRow("answer Repeat")
        << responseFrame(cmd_putText, 0, rec_ResponseRepeat) << unknown
        << "sterownik→PC: cmd_putText, odpowiedź Repeat; Size 16; CRC OK";
    // A response code without a name is shown in hex with a question mark, and the rest of the
    // line stays as usual.
    QTest::newRow("answer with an unknown response")
        << responseFrame(cmd_Restart, 0, 7) << unknown
        << "sterownik→PC: cmd_Restart, odpowiedź 07?; Size 16; CRC OK";
    // The last argument of responseFrame is told according to the command: brightness here, the
    // board number in the answer with versions.
    QTest::newRow("brightness read")
        << responseFrame(cmd_getJasnosc, 0, rec_ResponseOK, 15) << unknown
        << "sterownik→PC: cmd_getJasnosc, odpowiedź OK, jasność 15; Size 16; CRC OK";
    QTest::newRow("versions") << version << unknown
                              << "sterownik→PC: cmd_GetVersion, odpowiedź OK, firmware 1.02, "
                                 "płytka 3; Size 16; CRC OK";
    // The version number is split at the hundreds and the rest keeps two digits: 102 gives 1.02
    // and 7 gives 0.07, not 0.7.
    QTest::newRow("version below one")
        << responseFrame(cmd_GetVersion, 7, rec_ResponseOK, 0) << unknown
        << "sterownik→PC: cmd_GetVersion, odpowiedź OK, firmware 0.07, płytka 0; Size 16; CRC OK";
    // The address goes through the same division as in a page request: 0xFFF00 / 0x100 = 0xFFF =
    // 4095.
    QTest::newRow("page confirmed")
        << responseFrame(cmd_ProgramFlashPage, 0xFFF00, rec_ResponseWrong) << unknown
        << "sterownik→PC: cmd_ProgramFlashPage, odpowiedź Wrong, strona 4095 adres $000FFF00; "
           "Size 16; CRC OK";

    // The direction given is taken as it is.
    QTest::newRow("direction given") << test << FrameDirection::FromController
                                     << "sterownik→PC: cmd_TestConnect; Size 10; CRC OK";

    // What goes wrong on a line.
    QTest::newRow("bad checksum, the right one shown")
        << commandFrame(cmd_TestConnect) << unknown
        << "PC→sterownik: cmd_TestConnect; Size 10; CRC złe: 00 00, powinno być 5B C2";
    // 6B 13 is the checksum made for the answer before the change; 5B 24 is the one that fits the
    // changed bytes.
    QTest::newRow("one bit flipped in an answer")
        << withByte(answer, 13, 0x01) << unknown
        << "sterownik→PC: cmd_TestConnect, odpowiedź OK; Size 16; CRC złe: 6B 13, powinno być "
           "5B 24";
    // Ten bytes against a Size of 300, yet not told as cut, because CR LF stands at the end.
    QTest::newRow("Size beyond the length") << withSize(test, 300) << unknown
                                            << "PC→sterownik: cmd_TestConnect; Size 300, długość "
                                               "10; CRC OK";
    // All 16 bytes of the answer are there, so its fields are still read although Size claims 12.
    QTest::newRow("Size short of the length")
        << withSize(version, 12) << unknown
        << "sterownik→PC: cmd_GetVersion, odpowiedź OK, firmware 1.02, płytka 3; Size 12, "
           "długość 16; CRC OK";
    QTest::newRow("cut after the header")
        << cut(brightness, 9) << unknown
        << "PC→sterownik: cmd_setJasnosc, jasność 9; Size 12, długość 9; ucięta";
    QTest::newRow("cut inside the header")
        << cut(test, 5) << unknown << "PC→sterownik: cmd_TestConnect; Size 10, długość 5; ucięta";
    // Three bytes stop short of a full Size, so neither Size nor direction can be told. The five
    // bytes of the row above are enough for both.
    QTest::newRow("cut before Size")
        << cut(test, 3) << unknown << "kierunek ?: cmd_TestConnect; długość 3; ucięta";
    QTest::newRow("the start only") << cut(test, 1) << unknown << "kierunek ?: długość 1; ucięta";
    QTest::newRow("empty") << Bytes{} << unknown << "kierunek ?: brak bajtów";
    // Ten bytes would fit a request, but with an unknown command the direction stays open.
    QTest::newRow("unknown command") << signed_(commandFrame(0x0E)) << unknown
                                     << "kierunek ?: nieznane polecenie 0E; Size 10; CRC OK";
    QTest::newRow("command 0") << signed_(commandFrame(0)) << unknown
                               << "kierunek ?: nieznane polecenie 00; Size 10; CRC OK";
    QTest::newRow("no start byte") << signed_(withByte(test, 0, 0x1C)) << unknown
                                   << "PC→sterownik: początek 1C zamiast 1B, cmd_TestConnect; Size "
                                      "10; CRC OK";
    // Length and Size agree at 10, so this is a missing end and not a cut frame.
    QTest::newRow("no CR LF at the end")
        << signed_(withByte(test, 9, 0)) << unknown
        << "PC→sterownik: cmd_TestConnect; Size 10; brak CR LF na końcu; CRC OK";
    // The text starts at byte 22, so 26 bytes hold four of its characters, "Ala ". Size still
    // gives the full 24 + 11 = 35.
    QTest::newRow("text cut in its text")
        << cut(signed_(staticTextFrame({}, u"Ala ma kota")), 26) << unknown
        << "PC→sterownik: cmd_putText, tekst \"Ala \", x 0 y 0, czcionka 0, kolor 1 tło 0; Size "
           "35, "
           "długość 26; ucięta";
}

void TestDescribe::frames() {
    QFETCH(Bytes, frame);
    QFETCH(FrameDirection, direction);
    QFETCH(QString, line);
    QCOMPARE(described(frame, direction), line);
}

void TestDescribe::everyCutIsDescribed_data() {
    QTest::addColumn<Bytes>("frame");
    QTest::newRow("text window") << signed_(textWindowFrame({}, u"Ąb"));
    QTest::newRow("page") << awkwardPage();
    QTest::newRow("versions") << version;
}

// Each prefix goes into a heap block of its own length, so a read past it is caught by the
// sanitizer build; each is told as cut (or, where a CR LF ends it, with the Size that disagrees).
void TestDescribe::everyCutIsDescribed() {
    QFETCH(Bytes, frame);
    // Starts at 1 because an empty frame has wording of its own, and stops before the full length,
    // which is no cut.
    for (std::size_t length = 1; length < frame.size(); ++length) {
        auto exact = std::make_unique<std::uint8_t[]>(length);
        std::copy_n(frame.begin(), length, exact.get());
        const QString line = QString::fromStdString(
            describeFrame(std::span<const std::uint8_t>(exact.get(), length)));
        // A prefix can end in CR LF when the data holds that pair, as the awkward page does; such
        // a prefix passes for a finished frame with a wrong Size. The length test comes first to
        // keep the index from wrapping below zero.
        const bool endsInCrLf = length >= 2 && exact[length - 2] == cCR && exact[length - 1] == cLF;
        QVERIFY2(endsInCrLf ? line.contains(QStringLiteral(", długość %1;").arg(length))
                            : line.endsWith(QStringLiteral("; ucięta")),
                 qPrintable(QStringLiteral("%1: %2").arg(length).arg(line)));
    }
}

// The names are the constants' own: each constant's code gives the name spelled as in Frames.h.
void TestDescribe::commandNames() {
    QCOMPARE(commandName(cmd_TestConnect), "cmd_TestConnect");
    QCOMPARE(commandName(cmd_UpgreadeCPU), "cmd_UpgreadeCPU");
    QCOMPARE(commandName(cmd_setJasnosc), "cmd_setJasnosc");
    QCOMPARE(commandName(cmd_ProgramFlashPage), "cmd_ProgramFlashPage");
    // cmd_Last is the code of cmd_GetVersion, 13, so the code after it is the first without a name
    // above the range. Codes without a name give an empty string.
    QCOMPARE(commandName(cmd_Last), "cmd_GetVersion");
    QVERIFY(commandName(0).empty());
    QVERIFY(commandName(cmd_Last + 1).empty());
    QVERIFY(commandName(0xFF).empty());
}

// A translation replaces the table: no Polish word is left once every entry is changed.
void TestDescribe::wordsComeFromTheTable() {
    // Entries not set here keep their defaults, and the three frames below are chosen so that
    // their lines use just the words that are set.
    FrameWords english;
    english.toController = "PC->controller";
    english.fromController = "controller->PC";
    english.response = "answer";
    english.brightness = "brightness";
    english.checksumBad = "bad CRC";
    english.expected = "should be";
    english.length = "length";
    QCOMPARE(QString::fromStdString(describeFrame(responseFrame(cmd_getJasnosc, 0, 1, 4),
                                                  FrameDirection::Unknown, english)),
             "controller->PC: cmd_getJasnosc, answer OK, brightness 4; Size 16; CRC OK");
    QCOMPARE(QString::fromStdString(
                 describeFrame(withSize(test, 11), FrameDirection::ToController, english)),
             "PC->controller: cmd_TestConnect; Size 11, length 10; CRC OK");
    QCOMPARE(QString::fromStdString(
                 describeFrame(commandFrame(cmd_Restart), FrameDirection::Unknown, english)),
             "PC->controller: cmd_Restart; Size 10; bad CRC: 00 00, should be 1F EF");
}

void TestDescribe::scanned_data() {
    QTest::addColumn<Bytes>("stream");
    QTest::addColumn<QList<int>>("lengths"); // negative: stray bytes, positive: a frame

    // Holds a CR LF but no 27, so an end mark without a start must not make a frame.
    const Bytes junk{0x00, 0x41, 0x0D, 0x0A, 0xFF};
    QTest::newRow("back to back") << join({test, answer, brightness, version})
                                  << QList<int>{10, 16, 12, 16};
    QTest::newRow("junk around and between")
        << join({junk, test, junk, answer, junk}) << QList<int>{-5, 10, -5, 16, -5};
    QTest::newRow("CR LF and 27 inside a page")
        << join({awkwardPage(), answer}) << QList<int>{272, 16};
    // A cut frame still counts as a frame, of the 7 bytes that came. Taking 16 bytes by its Size
    // would swallow 9 bytes of the next frame.
    QTest::newRow("cut frame, then a whole one")
        << join({cut(answer, 7), test}) << QList<int>{7, 10};
    QTest::newRow("cut after its header, then a whole one")
        << join({cut(version, 12), answer}) << QList<int>{12, 16};
    QTest::newRow("cut frame at the end") << join({test, cut(answer, 11)}) << QList<int>{10, 11};
    QTest::newRow("a start alone at the end")
        << join({test, Bytes{cBusStart}}) << QList<int>{10, 1};
    // A frame of 3 bytes could not even hold its header, so Size is of no use and the CR LF at
    // bytes 8 and 9 ends the piece.
    QTest::newRow("Size that no frame has: up to the CR LF")
        << join({withSize(test, 3), answer}) << QList<int>{10, 16};
    QTest::newRow("Size too long: up to the CR LF")
        << join({withSize(test, 300), answer}) << QList<int>{10, 16};
    // Twelve bytes would reach two into the next frame and not end in CR LF, so the scanner falls
    // back to the CR LF after ten.
    QTest::newRow("Size off by two: up to the CR LF")
        << join({withSize(test, 12), brightness}) << QList<int>{10, 12};
    QTest::newRow("unknown command")
        << join({signed_(commandFrame(0x0E)), test}) << QList<int>{10, 10};
    QTest::newRow("nothing but junk") << junk << QList<int>{-5};
    QTest::newRow("nothing") << Bytes{} << QList<int>{};
}

// Every way of cutting the stream into feeds gives the same pieces, at their places, and the
// pieces put together are the stream.
void TestDescribe::scanned() {
    QFETCH(Bytes, stream);
    QFETCH(QList<int>, lengths);
    std::vector<Piece> expected;
    std::size_t at = 0;
    for (const int length : lengths) {
        // The sign only says frame or stray; the count is the absolute value, so -5 stands for
        // five stray bytes.
        const std::size_t n = static_cast<std::size_t>(std::abs(length));
        expected.push_back({Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                  stream.begin() + static_cast<std::ptrdiff_t>(at + n)),
                            length > 0, at});
        at += n;
    }
    // Guards the row itself: its lengths have to add up to the whole stream, or the comparison
    // below would be against a wrong list.
    QCOMPARE(at, stream.size());
    // One byte at a time stops at every possible place, 3 and 7 cut across frame borders, 16 is
    // the length of an answer, and the last feeds everything at once. The max keeps the chunk
    // above zero for the empty stream.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{16},
                                    std::max<std::size_t>(stream.size(), 1)}) {
        const std::vector<Piece> pieces = scan(stream, chunk);
        // Stray bytes may come out in several runs when they arrive in several feeds.
        std::vector<Piece> merged;
        for (const Piece& piece : pieces) {
            // Only neighbouring stray runs are joined, and the joined run keeps the offset of its
            // first part, which is the one expected. Frames are never joined, so a frame split in
            // two still fails.
            if (!piece.isFrame && !merged.empty() && !merged.back().isFrame)
                merged.back().bytes.insert(merged.back().bytes.end(), piece.bytes.begin(),
                                           piece.bytes.end());
            else
                merged.push_back(piece);
        }
        QVERIFY2(merged == expected, qPrintable(QStringLiteral("fed %1 at a time").arg(chunk)));
    }
}

// A frame under way gives nothing until its last byte, and the bytes that follow wait for theirs.
void TestDescribe::scannerWaitsForTheRest() {
    FrameScanner scanner;
    scanner.feed(cut(answer, 15));
    QVERIFY(!scanner.next());
    QCOMPARE(scanner.pending(), std::size_t{15});
    // One feed carries the last byte of the answer and the first four of the next frame, so the
    // scanner must end one frame and keep the start of another.
    scanner.feed(join({Bytes{answer.back()}, cut(test, 4)}));
    const auto piece = scanner.next();
    QVERIFY(piece && piece->isFrame);
    QCOMPARE(piece->bytes, answer);
    QVERIFY(!scanner.next());
    scanner.feed(std::span(test).subspan(4));
    const auto second = scanner.next();
    QVERIFY(second && second->isFrame);
    QCOMPARE(second->bytes, test);
    // The second frame begins at 16, right after the answer, though its bytes came in two feeds.
    QCOMPARE(second->offset, answer.size());
    QCOMPARE(scanner.pending(), std::size_t{0});
}

// A 27 in line noise with no CR LF after it is one stray byte once the longest frame would be
// over, not a frame that holds the stream up.
void TestDescribe::strayStartIsDroppedAfterTheLongestFrame() {
    FrameScanner scanner;
    // The Size bytes FF FF promise 65535 bytes. Four bytes plus cMaxFrameSize - 5 make one byte
    // less than the longest frame, so the scanner still has to wait.
    const Bytes noise = join({Bytes{cBusStart, 0x01, 0xFF, 0xFF}, Bytes(cMaxFrameSize - 5, 0x55)});
    scanner.feed(noise);
    QVERIFY(!scanner.next());
    // The 0x55 brings the noise to exactly cMaxFrameSize bytes, which settles that no frame began
    // at the 27; the good frame follows in the same feed.
    scanner.feed(join({Bytes{0x55}, test}));
    const std::vector<Piece> pieces = drain(scanner);
    QCOMPARE(pieces.size(), std::size_t{3});
    QCOMPARE(pieces[0], (Piece{{cBusStart}, false, 0}));
    // All the noise but its first byte, in one run: 3 + (cMaxFrameSize - 5) + 1 = cMaxFrameSize -
    // 1.
    QCOMPARE(pieces[1].bytes.size(), cMaxFrameSize - 1);
    QVERIFY(!pieces[1].isFrame);
    QCOMPARE(pieces[2], (Piece{test, true, cMaxFrameSize}));
}

// Supplies a main that creates no application object; nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestDescribe)
#include "tst_describe.moc"
