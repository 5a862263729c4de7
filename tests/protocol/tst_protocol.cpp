/*
 * Checks the device protocol byte by byte: checksum, text encoding, frame builders and the records
 * read back from answers. Expected bytes are written out as hex, and small helpers convert between
 * that hex and Bytes, so a mismatch can be read as it would stand on the wire. Builders hand back
 * frames whose checksum field is 0; withChecksum fills it in, and verifyChecksum then has to
 * accept the result. Slots ending in _data supply rows that the slot of the same name fetches one
 * at a time. The test object has no fields, so the tests pass no state to each other.
 */
#include "Build.h"
#include "Codec.h"
#include "Frames.h"

#include <QtTest>

using namespace vantrel;

namespace {

// Takes ints so that callers can pass a loop variable: Bytes{i} with an int i would be a narrowing
// error. Only the low 8 bits of a value are kept, so stay within 0..255.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

Bytes fromHex(const QByteArray& hex) {
    const QByteArray raw = QByteArray::fromHex(hex);
    // Where char is signed, 0xC2 arrives here as -62; conversion to an unsigned byte works modulo
    // 256 and gives 0xC2 back.
    return Bytes(raw.begin(), raw.end());
}

// Puts spaces between bytes but none after the last, in upper case, because the result is compared
// as text with the wire strings in the rows. StrToHex, tested in hexTrace, also writes a space
// after the last byte.
QByteArray toHex(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()))
        .toHex(' ')
        .toUpper();
}

} // namespace

// QtTest finds the private slots by name: a rows slot must be called exactly like its test plus
// _data, or QFETCH has no columns to read. Some slots share their name with a vantrel function and
// hide it inside the class, so calls to those functions need the vantrel:: prefix.
class TestProtocol : public QObject {
    Q_OBJECT
private slots:
    void crcTable();
    void crcValues_data();
    void crcValues();
    void fixedFrames_data();
    void fixedFrames();
    void brightnessFrame();
    void anyChangedByteFailsVerification();
    void shortSpansNeverVerify();
    void declaredFrameSize_data();
    void declaredFrameSize();
    void hexTrace_data();
    void hexTrace();
    void deviceText_data();
    void deviceText();
    void textEncoderRefusesSmallBuffer();
    void textFrameLengths_data();
    void textFrameLengths();
    void textLongerThanTheRecordIsRefused();
    void builtFrames_data();
    void builtFrames();
    void pageFrame();
    void deviceTextDecodes();
    void signedFieldsOnTheWire();
    void answerRecords();
};

// The table belongs to the CRC-16 with polynomial 0x1021, highest bit first, starting from 0.
// Entry 1 is the polynomial itself, and entry 2 is that shifted left once, 0x2042, as no bit falls
// off the top.
void TestProtocol::crcTable() {
    QCOMPARE(cCRC[0], 0x0000);
    QCOMPARE(cCRC[1], 0x1021);
    QCOMPARE(cCRC[2], 0x2042);
    QCOMPARE(cCRC[255], 0x1EF0);
    // Entry i is the CRC of the single byte i from 0.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(GetCRC(bytes({i})), cCRC[static_cast<std::size_t>(i)]);
}

void TestProtocol::crcValues_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("crc");
    QTest::newRow("empty") << QByteArray() << 0x0000;
    QTest::newRow("check value 1..9") << QByteArray("313233343536373839") << 0x31C3;
    // The CRC runs over the whole ten-byte frame with its checksum field at 0. The result 0xC25B
    // goes out low byte first, which gives the 5B C2 in row 1 of fixedFrames_data.
    QTest::newRow("command 1, checksum at 0") << QByteArray("1B010A00000000000D0A") << 0xC25B;
}

void TestProtocol::crcValues() {
    QFETCH(QByteArray, input);
    QFETCH(int, crc);
    QCOMPARE(GetCRC(fromHex(input)), crc);
}

void TestProtocol::fixedFrames_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("1") << 1 << QByteArray("1B 01 0A 00 5B C2 00 00 0D 0A");
    QTest::newRow("2") << 2 << QByteArray("1B 02 0A 00 1F EF 00 00 0D 0A");
    QTest::newRow("3") << 3 << QByteArray("1B 03 0A 00 3C 04 00 00 0D 0A");
    QTest::newRow("4") << 4 << QByteArray("1B 04 0A 00 97 B5 00 00 0D 0A");
    QTest::newRow("5") << 5 << QByteArray("1B 05 0A 00 B4 5E 00 00 0D 0A");
    QTest::newRow("9") << 9 << QByteArray("1B 09 0A 00 A4 EB 00 00 0D 0A");
    QTest::newRow("10") << 10 << QByteArray("1B 0A 0A 00 E0 C6 00 00 0D 0A");
    QTest::newRow("13") << 13 << QByteArray("1B 0D 0A 00 4B 77 00 00 0D 0A");
}

void TestProtocol::fixedFrames() {
    QFETCH(int, code);
    QFETCH(QByteArray, wire);
    const Bytes frame = commandFrame(static_cast<std::uint8_t>(code));
    QCOMPARE(frame[cChSumLow], 0);
    QCOMPARE(frame[cChSumHigh], 0);
    const Bytes sent = withChecksum(frame);
    QCOMPARE(toHex(sent), wire);
    QVERIFY(verifyChecksum(sent));
    // The unfilled frame must fail: its stored checksum is 0, while none of the rows has a CRC of
    // 0.
    QVERIFY(!verifyChecksum(frame));
}

void TestProtocol::brightnessFrame() {
    QCOMPARE(toHex(withChecksum(oneByteFrame(cmd_setJasnosc, 5))),
             QByteArray("1B 06 0C 00 BE 54 00 00 05 00 0D 0A"));
}

void TestProtocol::anyChangedByteFailsVerification() {
    const Bytes good = fromHex("1B010A005BC200000D0A");
    QVERIFY(verifyChecksum(good));
    for (std::size_t i = 0; i < good.size(); ++i) {
        // The sums wrap at 256, so 0xFF amounts to minus one (0x1B becomes 0x1A) and 0x80 flips
        // the top bit. No delta is a multiple of 256, so the byte really changes each time. The
        // loop also covers the checksum bytes themselves, where the stored value changes instead
        // of the computed one.
        for (int delta : {1, 0x80, 0xFF}) {
            Bytes bad = good;
            bad[i] = static_cast<std::uint8_t>(bad[i] + delta);
            QVERIFY2(!verifyChecksum(bad), qPrintable(QString("byte %1 +%2").arg(i).arg(delta)));
        }
    }
}

void TestProtocol::shortSpansNeverVerify() {
    // Too short to hold a checksum field: never a frame, and nothing is read past the end.
    for (std::size_t n = 0; n <= cChSumHigh; ++n) {
        Bytes span(n, 0);
        QVERIFY(!verifyChecksum(span));
        // A refused fill must leave the span untouched, which the comparison after it checks. The
        // longest span tried has cChSumHigh bytes, one short of containing index cChSumHigh.
        QVERIFY(!fillChecksum(span));
        QCOMPARE(span, Bytes(n, 0));
    }
}

void TestProtocol::declaredFrameSize_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("size"); // -1: nothing to read yet

    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("one byte short of Size") << QByteArray("1B010A") << -1;
    QTest::newRow("command frame") << QByteArray("1B010A005BC200000D0A") << 10;
    QTest::newRow("Size alone, low byte first") << QByteArray("1B0C3412") << 0x1234;
    // The size comes back as 65280 although the first byte is not 1B, so a caller has to judge
    // both the start byte and the length itself.
    QTest::newRow("Size is read, not judged") << QByteArray("000000FF") << 0xFF00;
}

void TestProtocol::declaredFrameSize() {
    QFETCH(QByteArray, start);
    QFETCH(int, size);
    const std::optional<std::size_t> declared = vantrel::declaredFrameSize(fromHex(start));
    if (size < 0)
        QVERIFY(!declared);
    else
        QCOMPARE(declared, std::optional<std::size_t>(std::size_t(size)));
}

void TestProtocol::hexTrace_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("trace");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("1B 0A") << QByteArray("1B0A") << QByteArray("1B 0A ");
    QTest::newRow("zero byte") << QByteArray("00") << QByteArray("00 ");
    QTest::newRow("every nibble") << QByteArray("0123456789ABCDEFFF")
                                  << QByteArray("01 23 45 67 89 AB CD EF FF ");
}

void TestProtocol::hexTrace() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, trace);
    QCOMPARE(QByteArray::fromStdString(StrToHex(fromHex(input))), trace);
}

// Every row ends in 0D 0A 00. The 18 Polish letters take the codes 80 to 91, capitals first, with
// Ó before Ń in both halves. Any other UTF-16 unit keeps only its low byte, so the euro sign
// U+20AC becomes AC.
void TestProtocol::deviceText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QString() << QByteArray("0D 0A 00");
    QTest::newRow("Polish lower") << QString::fromUtf8("Zażółć")
                                  << QByteArray("5A 61 91 8D 8C 8A 0D 0A 00");
    QTest::newRow("O acute, A umlaut") << QString::fromUtf8("ÓÄ") << QByteArray("84 C4 0D 0A 00");
    QTest::newRow("Polish upper") << QString::fromUtf8("ĄĆĘŁÓŃŚŹŻ")
                                  << QByteArray("80 81 82 83 84 85 86 87 88 0D 0A 00");
    QTest::newRow("Polish lower all")
        << QString::fromUtf8("ąćęłóńśźż") << QByteArray("89 8A 8B 8C 8D 8E 8F 90 91 0D 0A 00");
    QTest::newRow("Latin-1 and euro cut")
        << QString::fromUtf8("é€") << QByteArray("E9 AC 0D 0A 00");
    // U+1F600 is the surrogate pair D83D DE00, and each half is cut separately to 3D and 00. An
    // encoded text can therefore hold a zero byte before its end.
    QTest::newRow("outside BMP: two units")
        << QString::fromUtf8("\U0001F600") << QByteArray("3D 00 0D 0A 00");
}

void TestProtocol::deviceText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    // The view borrows the storage of text, so text must outlive it. Both count UTF-16 units, so
    // the lengths agree even for surrogate pairs.
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    std::size_t(text.size()));
    QCOMPARE(toHex(vantrel::deviceText(units)), encoded);
}

void TestProtocol::textEncoderRefusesSmallBuffer() {
    std::array<std::uint8_t, 8> buf{};
    buf.fill(0xEE);
    // Six letters plus CR, LF and the closing zero need 9 bytes, one more than the buffer has. The
    // size has to be checked before the first write, as the 0xEE fill must survive the exception.
    QVERIFY_THROWS_EXCEPTION(std::length_error, StringToAnsiCharSS(u"abcdef", buf));
    QVERIFY(std::all_of(buf.begin(), buf.end(), [](auto b) { return b == 0xEE; }));
    StringToAnsiCharSS(u"abcde", buf); // exactly length + 3 fits
    QCOMPARE(buf[7], 0);
}

// A static frame is 24 bytes plus the text, 22 before it and CR LF after it; a window frame is 32
// plus the text. So 199 letters give 223 and 231.
void TestProtocol::textFrameLengths_data() {
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("textLength");
    QTest::addColumn<int>("frameLength");
    QTest::newRow("static, empty") << false << 0 << 24;
    QTest::newRow("static, 199") << false << 199 << 223;
    QTest::newRow("window, empty") << true << 0 << 32;
    QTest::newRow("window, 3 letters") << true << 3 << 35;
    QTest::newRow("window, 199") << true << 199 << 231;
}

void TestProtocol::textFrameLengths() {
    QFETCH(bool, window);
    QFETCH(int, textLength);
    QFETCH(int, frameLength);
    const std::u16string text(std::size_t(textLength), u'A');
    const auto size = std::size_t(frameLength);
    const Bytes frame = window ? textWindowFrame({}, text) : staticTextFrame({}, text);
    QCOMPARE(frame.size(), size);
    // The length field counts the whole frame, header and CR LF included. Unlike deviceText
    // output, a frame carries no zero after the text: its last letter sits directly before CR.
    QCOMPARE(int(frame[2] | frame[3] << 8), frameLength);
    QCOMPARE(frame[size - 2], cCR);
    QCOMPARE(frame[size - 1], cLF);
    if (textLength > 0)
        QCOMPARE(frame[size - 3], 'A');
}

void TestProtocol::textLongerThanTheRecordIsRefused() {
    const std::u16string tooLong(cMaxTextLength + 1, u'A');
    QVERIFY_THROWS_EXCEPTION(std::length_error, staticTextFrame({}, tooLong));
    QVERIFY_THROWS_EXCEPTION(std::length_error, textWindowFrame({}, tooLong));
}

void TestProtocol::builtFrames_data() {
    QTest::addColumn<Bytes>("frame");
    QTest::addColumn<QByteArray>("wire"); // with the checksum filled in; "...." where not known

    // 27 letters give 24 + 27 = 51, or 33 hex, in the size field. Byte 8 is 01 although no colour
    // is passed: an empty layout starts with color 1.
    QTest::newRow("static text at start")
        << staticTextFrame({}, u"Przykładowy tekst statyczny")
        << QByteArray("1B 07 33 00 .. .. 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                      "50 72 7A 79 6B 8C 61 64 6F 77 79 20 74 65 6B 73 74 20 "
                      "73 74 61 74 79 63 7A 6E 79 0D 0A");
    QTest::newRow("static text, counter at X 1")
        << staticTextFrame({.color = 1, .colorBack = 0, .x = 1}, u"0")
        << QByteArray("1B 07 19 00 C7 F9 00 00 01 00 00 00 00 00 00 00 01 00 00 00 00 00 30 0D 0A");
    QTest::newRow("window 1 at start")
        << textWindowFrame({.width = 128, .height = 32, .stepHoriz = 5}, u"Dyn. Tekst 1")
        << QByteArray("1B 08 2C 00 .. .. 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                      "80 00 20 00 05 00 44 79 6E 2E 20 54 65 6B 73 74 20 31 0D 0A");
    // Negative values travel as two's complement, low byte first: -1000 is FC18 and is sent as 18
    // FC. The steps take one byte each, so -5 is FB and -128, the lowest that fits, is 80.
    QTest::newRow("negative fields")
        << textWindowFrame({.frame = 7,
                            .font = 15,
                            .left = -1000,
                            .top = -1,
                            .width = 1,
                            .height = 2,
                            .stepHoriz = -5,
                            .stepVert = -128,
                            .color = 0,
                            .colorBack = 1},
                           u"")
        << QByteArray("1B 08 20 00 .. .. 00 00 00 00 00 00 01 00 00 00 07 00 0F 00 18 FC FF FF "
                      "01 00 02 00 FB 80 0D 0A");
    QTest::newRow("brightness 5") << vantrel::brightnessFrame(5)
                                  << QByteArray("1B 06 0C 00 BE 54 00 00 05 00 0D 0A");
    QTest::newRow("graphic 64") << graphicFrame(64)
                                << QByteArray("1B 0C 0C 00 .. .. 00 00 40 00 0D 0A");
    QTest::newRow("clear screen") << clearScreenFrame()
                                  << QByteArray("1B 04 0A 00 97 B5 00 00 0D 0A");
}

// Every frame the programs send, byte by byte; the checksum bytes come out of the builders at 0.
void TestProtocol::builtFrames() {
    QFETCH(Bytes, frame);
    QFETCH(QByteArray, wire);
    QCOMPARE(frame[cChSumLow], 0);
    QCOMPARE(frame[cChSumHigh], 0);
    const Bytes sent = withChecksum(frame);
    QVERIFY(verifyChecksum(sent));
    // Splitting at single spaces must yield one entry per byte, so a doubled space in a row would
    // break the size check. Bytes marked .. are skipped below; verifyChecksum has covered them.
    const QList<QByteArray> expected = wire.split(' ');
    QCOMPARE(qsizetype(sent.size()), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (expected[qsizetype(i)] != "..")
            QVERIFY2(expected[qsizetype(i)].toUInt(nullptr, 16) == sent[i],
                     qPrintable(QString("byte %1 is %2").arg(i).arg(sent[i], 2, 16)));
}

void TestProtocol::pageFrame() {
    // XOR with a constant gives 256 different values over a 256-byte page, so shifted or repeated
    // data would show up.
    Bytes data(cFlashPageData);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    // 74496 is 0x12300, page 291 of 256 bytes, and appears as 00 23 01 00 from byte 8. The size 10
    // 01 is 272: 14 bytes of header, 256 of data, CR and LF.
    const Bytes frame = flashPageFrame(74496, data);
    QCOMPARE(frame.size(), cFlashPageFrameSize);
    QCOMPARE(toHex(Bytes(frame.begin(), frame.begin() + 14)),
             QByteArray("1B 0B 10 01 00 00 00 00 00 23 01 00 00 00"));
    QVERIFY(std::equal(data.begin(), data.end(), frame.begin() + 14));
    QCOMPARE(frame[270], cCR);
    QCOMPARE(frame[271], cLF);
    // A short last page is padded with zeros, a long one cut at the page.
    const Bytes shortPage = flashPageFrame(0, Bytes{1, 2, 3});
    QCOMPARE(shortPage.size(), cFlashPageFrameSize);
    QCOMPARE(shortPage[16], 3);
    QVERIFY(std::all_of(shortPage.begin() + 17, shortPage.begin() + 270,
                        [](auto b) { return b == 0; }));
    QCOMPARE(flashPageFrame(0, Bytes(300, 7)).size(), cFlashPageFrameSize);
}

void TestProtocol::deviceTextDecodes() {
    const std::u16string polish = u"ĄĆĘŁÓŃŚŹŻąćęłóńśźż";
    const Bytes encoded = vantrel::deviceText(polish);
    // The encoder adds CR, LF and a zero; first() drops them, since each letter took exactly one
    // byte.
    QVERIFY(decodeDeviceText(std::span(encoded).first(polish.size())) == polish);
    // Everything else comes back as Latin-1: what the encoder kept of a character.
    QVERIFY(decodeDeviceText(Bytes{'A', 0xE9, 0xAC, 0x00}) ==
            std::u16string(u"A\u00E9\u00AC\0", 4));
}

void TestProtocol::signedFieldsOnTheWire() {
    tSendText text{};
    text.Layout.X = -1;
    const Bytes t = recordBytes(text, sizeof text);
    QCOMPARE(t[16], 0xFF);
    QCOMPARE(t[17], 0xFF);

    tSendTextFrame window{};
    window.Layout.StepHoriz = -5;
    window.Layout.Left = -1000;
    const Bytes w = recordBytes(window, sizeof window);
    QCOMPARE(w[28], 0xFB);
    QCOMPARE(w[20], 0x18);
    QCOMPARE(w[21], 0xFC);
}

void TestProtocol::answerRecords() {
    const auto version = recordFrom<tGetVersion>(responseFrame(cmd_GetVersion, 0x66, 0, 3));
    QCOMPARE(version.Wersja, 102U);
    QCOMPARE(version.WersjaPCB, 3);

    // Bytes 8 to 11 hold the address 0x12300, the one used in pageFrame. The checksum field is 0
    // here and the record is still filled, so verifying an answer is a separate step.
    const Bytes confirm = fromHex("1B0B1000000000000023010000000D0A");
    QCOMPARE(recordFrom<tProgramFlashPageConfirm>(confirm).address / 256, 291U);

    // A short span fills only its own bytes and leaves the rest of the record as it was.
    tGetCommand kept{};
    // A non-zero mark, so that clearing the record during the copy would be noticed.
    kept.Jasnosc = 7;
    copyIntoRecord(kept, bytes({27, 5, 16}));
    QCOMPARE(kept.Header.Command, 5);
    QCOMPARE(kept.Jasnosc, 7);
}

QTEST_APPLESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
