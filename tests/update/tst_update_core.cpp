// The update's plain decisions: placing files in the image, cutting pages, the transfer's
// answers to each event, the progress text.
#include "PageTable.h"
#include "PageTransfer.h"
#include "TransferProgress.h"
#include "UpdateFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fstream>
#include <memory>

using namespace vantrel;

// Lets QTest carry a byte vector as a data column. The macro has to stand at global scope, outside
// the namespaces.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

namespace {

// Repeatable file contents. Since 7 * 256 is 0 modulo 256, the first term alone would give
// identical 256-byte pages; i / 251 shifts them against each other, so a page put in the wrong
// place shows. Different salts tell an earlier load from a later one.
std::vector<std::uint8_t> pattern(std::size_t size, std::uint8_t salt) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t((i * 7 + i / 251 + salt) | 1); // never 0, so zeros stand out
    return bytes;
}

// A firmware file of any length whose header gives `size`. The field is copied in as raw bytes, so
// a negative value puts its bit pattern there: -1 becomes FF FF FF FF. A file under 68 bytes keeps
// the plain pattern.
std::vector<std::uint8_t> firmware(std::size_t length, std::int32_t size) {
    std::vector<std::uint8_t> bytes = pattern(length, 3);
    if (length >= 68)
        std::memcpy(bytes.data() + offsetof(sflashrecord, size), &size, sizeof size);
    return bytes;
}

// A read that took in the whole file. `length` keeps its default, as it is needed for reads cut at
// the limit.
FileRead whole(std::vector<std::uint8_t> bytes) {
    FileRead read;
    read.complete = true;
    read.bytes = std::move(bytes);
    return read;
}

} // namespace

// The class has no data members: each test makes its own images, tables and transfers, so the
// order of the tests does not matter.
class TestUpdateCore : public QObject {
    Q_OBJECT

private slots:
    // QTest calls a slot named X_data first and then runs X once for each row it made, so the two
    // names must stay matched.
    void graphicsStartsFromZeroedImage_data();
    void graphicsStartsFromZeroedImage();
    void firmwareRules_data();
    void firmwareRules();
    void firmwareAfterFullImageGivesFreshTransfer();
    void readsAtMostTheLimitAndSaysWhyNot();
    void pageTableSlicing();
    void transferEvents();
    void refusedPageSentAgainThenAsked();
    void timeoutAutomaticResend();
    void resendBudgetSharedByTimeoutsAndRefusals();
    void transferEndFollowsItsKind();
    void stoppedShortSaysWhatTheControllerHolds();
    void progressAtMostTenTimesASecond();
};

void TestUpdateCore::graphicsStartsFromZeroedImage_data() {
    QTest::addColumn<std::size_t>("length");
    // The value's type must be exactly the column's, hence the casts; a plain int would stop the
    // test run.
    QTest::newRow("1048576: fills the image, tail unused") << std::size_t(1048576);
    QTest::newRow("1000 after a full image") << std::size_t(1000);
    QTest::newRow("empty: refused, the earlier image kept") << std::size_t(0);
}

void TestUpdateCore::graphicsStartsFromZeroedImage() {
    QFETCH(std::size_t, length);
    // The image takes about a megabyte, so it lives on the heap rather than the stack.
    auto image = std::make_unique<FlashImage>();
    const std::vector<std::uint8_t> earlier = pattern(1048576, 9); // a load earlier in the run
    // Fills the image with non-zero bytes first. Without this the zeros checked below could be
    // those the image was created with.
    placeGraphics("earlier.pks", whole(earlier), *image);
    const std::vector<std::uint8_t> file = pattern(length, 5);
    const Placement placed = placeGraphics("flash.pks", whole(file), *image);
    if (length == 0) {
        // Zeros over the whole graphics memory are no update.
        QCOMPARE(QString::fromStdString(std::get<Refusal>(placed).text),
                 QStringLiteral("Plik flash.pks jest pusty (0 B): nie ma w nim danych "
                                "graficznych. Nic nie zostało wysłane."));
        // The refusal must come before the image is cleared or written: every byte is still the
        // earlier load's.
        QVERIFY(std::equal(image->begin(), image->end(), earlier.begin()));
        return;
    }
    const auto range = std::get<PageRange>(placed);
    QCOMPARE(range.first, 0U);
    // The range is the full 0..4095 even for a 1000-byte file, so the zeros behind a short file
    // are sent too and replace what the controller held.
    QCOMPARE(range.last, 4095U);
    // The longest row is bigger than the image can take, so the comparison stops at
    // cFileFlashSize; for 1000 bytes it stops at 1000 and the rest must be zero.
    const std::size_t used = std::min(length, cFileFlashSize);
    QVERIFY(std::equal(file.begin(), file.begin() + std::ptrdiff_t(used), image->begin()));
    QVERIFY(std::all_of(image->begin() + std::ptrdiff_t(used), image->end(),
                        [](std::uint8_t b) { return b == 0; }));
}

void TestUpdateCore::firmwareRules_data() {
    QTest::addColumn<std::vector<std::uint8_t>>("file");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<qulonglong>("length");  // of the whole file, for a read cut at the limit
    // 0 can stand for a refusal because an accepted firmware never ends there: the smallest
    // accepted size already gives page 32.
    QTest::addColumn<std::uint32_t>("last"); // 0: refused
    QTest::addColumn<QString>("refusal");
    const auto wrongLength = [](int length) {
        return QStringLiteral("Wybrano zły plik do upgreadu CPU: plik fw.bin ma %1 B, a plik "
                              "firmware musi mieć dokładnie 196608 B. Nic nie zostało wysłane.")
            .arg(length);
    };
    // The header's size field is unsigned: bytes FF FF FF FF are 4294967295, never -1.
    const auto wrongSize = [](std::uint32_t size) {
        return QStringLiteral("Wybrano zły plik do upgreadu CPU: pole rozmiaru w nagłówku pliku "
                              "fw.bin podaje %1 B firmware, a plik mieści od 1 do 192512 B. Nic "
                              "nie zostało wysłane.")
            .arg(size);
    };
    // One byte short of 196608, with a valid size field, so the length alone causes the refusal.
    QTest::newRow("196607 bytes") << firmware(196607, 192512) << true << 0ULL << 0U
                                  << wrongLength(196607);
    // The read stopped at 196609 bytes, one more than a firmware file has. The message must name
    // the file's real length, 300000, and not the number of bytes read.
    QTest::newRow("300000 bytes, read to the limit")
        << firmware(196609, 192512) << false << 300000ULL << 0U << wrongLength(300000);
    // The expected last pages fit 32 + size / 256 in whole numbers: 192512 / 256 = 752 gives 784,
    // 192000 / 256 = 750 gives 782, and size 1 gives 32.
    QTest::newRow("196608, size 192512")
        << firmware(196608, 192512) << true << 0ULL << 784U << QString();
    QTest::newRow("196608, size 192000")
        << firmware(196608, 192000) << true << 0ULL << 782U << QString();
    QTest::newRow("196608, size 1") << firmware(196608, 1) << true << 0ULL << 32U << QString();
    // Both edges of 1..192512 from the outside, 0 and 192513, a value further above, and negative
    // ones that must be read as large unsigned numbers.
    for (const std::int32_t size : {-1, -42617712, 0, 192513, 194048})
        QTest::newRow(qPrintable(QString("196608, size bytes of %1").arg(size)))
            << firmware(196608, size) << true << 0ULL << 0U << wrongSize(std::uint32_t(size));
}

void TestUpdateCore::firmwareRules() {
    QFETCH(std::vector<std::uint8_t>, file);
    QFETCH(bool, complete);
    QFETCH(qulonglong, length);
    QFETCH(std::uint32_t, last);
    QFETCH(QString, refusal);
    auto image = std::make_unique<FlashImage>();
    // A filler other than 0 shows whether a refused file has touched the image.
    image->fill(0xEE);
    sflashrecord descriptor{};
    FileRead read;
    read.bytes = file;
    read.complete = complete;
    read.length = length;
    const Placement placed = placeFirmware("fw.bin", read, *image, descriptor);
    // The check without an image must agree with the placing, in its verdict here and in its words
    // below.
    const auto refused = updateFileRefusal(UpdateKind::Firmware, "fw.bin", read);
    QCOMPARE(refused.has_value(), last == 0);
    if (last == 0) {
        QCOMPARE(QString::fromStdString(refused->text), refusal);
        QCOMPARE(QString::fromStdString(std::get<Refusal>(placed).text), refusal);
        QCOMPARE(image->front(), 0xEE); // nothing placed, nothing to send
        // A refused file leaves the descriptor as it was too, so no header of a bad file can be
        // sent on.
        QCOMPARE(descriptor.size, 0U);
        return;
    }
    const auto range = std::get<PageRange>(placed);
    // The file starts at offset 4096, and 4096 / 256 = 16. The first page is fixed; the last one
    // follows the size field.
    QCOMPARE(range.first, 16U);
    QCOMPARE(range.last, last);
    QVERIFY(std::memcmp(&descriptor, file.data(), sizeof descriptor) == 0);
    // File byte k at offset 4096 + k: page 16 + j carries file bytes 256 j .. 256 j + 255.
    QVERIFY(std::equal(file.begin(), file.end(), image->begin() + 4096));
}

// The stale tail of an earlier graphics image never reaches a firmware transfer's pages.
void TestUpdateCore::firmwareAfterFullImageGivesFreshTransfer() {
    // Size 192512 makes page 784 the last one sent. Its offset, 784 * 256 = 200704, is exactly
    // 4096 + 196608, the first byte behind the file, so that page carries what the image holds
    // there.
    const std::vector<std::uint8_t> file = firmware(196608, 192512);
    auto fresh = std::make_unique<FlashImage>();
    auto used = std::make_unique<FlashImage>();
    sflashrecord descriptor{};
    placeFirmware("fw.bin", whole(file), *fresh, descriptor);
    placeGraphics("flash.pks", whole(pattern(1048576, 1)), *used);
    placeFirmware("fw.bin", whole(file), *used, descriptor);
    // The first 4096 bytes are left out of the comparison: they are pages 0..15, which a firmware
    // transfer does not send.
    QVERIFY(std::equal(used->begin() + 4096, used->end(), fresh->begin() + 4096));
    // Equal images could both be wrong, so the first byte behind the file is also checked to be
    // zero. The graphics pattern has no zero byte, so a leftover would show.
    QCOMPARE((*used)[4096 + 196608], 0);
}

void TestUpdateCore::readsAtMostTheLimitAndSaysWhyNot() {
    QTemporaryDir dir;
    const std::string name = dir.filePath("flash.pks").toStdString();
    {
        // The stream lives in its own block: leaving it closes the file, so all 5000 bytes are on
        // disk before the first read.
        std::ofstream out(name, std::ios::binary);
        const std::vector<std::uint8_t> bytes = pattern(5000, 2);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A limit one below the file's length is the nearest case of a cut read. It is reported
    // through `complete`, not as an error.
    FileRead read = readUpdateFile(name, 4999);
    QCOMPARE(read.bytes.size(), 4999U);
    QVERIFY(!read.complete);
    QCOMPARE(read.length, 5000U); // the whole file's, to be named in a refusal
    QVERIFY(read.error.empty());
    // A limit equal to the length must still count as complete: the reader has to notice the end
    // of the file and not take a full buffer for a cut one.
    read = readUpdateFile(name, 5000);
    QVERIFY(read.complete);
    QCOMPARE(read.bytes, pattern(5000, 2));

    read = readUpdateFile(dir.filePath("missing.bin").toStdString(), 10);
    // The system's own wording is expected, so the test needs the untranslated message text.
    QCOMPARE(QString::fromStdString(read.error), QStringLiteral("No such file or directory"));
    QVERIFY(read.bytes.empty());
    read = readUpdateFile(dir.path().toStdString(), 10); // a folder opens but does not read
    // Just the presence of an error is checked here, not its wording.
    QVERIFY(!read.error.empty());
}

void TestUpdateCore::pageTableSlicing() {
    auto image = std::make_unique<FlashImage>();
    const std::vector<std::uint8_t> file = pattern(1048576, 4);
    placeGraphics("flash.pks", whole(file), *image);
    auto table = std::make_unique<tSendFlash>();
    // Leftovers of an earlier run: PrepareToFlash must clear the status of a page and the send
    // count, or a new transfer would begin with pages marked as done.
    table->Part[7].status = true;
    table->PartSendCount = 99;
    PrepareToFlash(*table, *image);
    QCOMPARE(table->PartSendCount, 0);
    // The first page, the one with the stale status and the last full one. Page p starts at byte p
    // * 256, so page 7 has address 1792.
    for (const std::size_t p : {0UL, 7UL, 4094UL}) {
        QCOMPARE(table->Part[p].adres, std::uint32_t(p * 256));
        QVERIFY(!table->Part[p].status);
        QVERIFY(std::equal(std::begin(table->Part[p].buf), std::end(table->Part[p].buf),
                           file.begin() + std::ptrdiff_t(p * 256)));
    }
    // The last page is only partly filled: it starts at 4095 * 256 = 1048320 and takes 8 bytes
    // from the file, up to 1048327. The other 248 must be zero, not the file's remaining bytes.
    const tPart& last = table->Part[4095];
    QCOMPARE(last.adres, 4095U * 256);
    QVERIFY(std::equal(last.buf, last.buf + 8, file.begin() + 4095 * 256));
    QVERIFY(std::all_of(last.buf + 8, std::end(last.buf), [](std::uint8_t b) { return b == 0; }));
}

// Each event against a transfer of pages 10..12 with page 11 in flight.
void TestUpdateCore::transferEvents() {
    // One event and the step it must give. `send` and `pageConfirmed` are empty when the step has
    // none; `running` is the state of the transfer afterwards.
    struct Case {
        const char* name;
        std::function<TransferStep(PageTransfer&)> event;
        std::optional<std::uint32_t> send;
        std::optional<std::uint32_t> pageConfirmed;
        bool settled;
        bool logged;
        bool running;
    };
    // Answers name a page by its byte address, page * 256. One for a page not in flight is logged
    // and moves nothing; a refusal of page 11 sends it again. The timeout cases dereference `ask`,
    // which holds because automatic resending is off by default and the first timeout asks.
    const Case cases[] = {
        {"confirm 11", [](PageTransfer& t) { return t.confirmed(11 * 256, rec_ResponseOK); }, 12,
         11, true, false, true},
        {"duplicate of 10",
         [](PageTransfer& t) { return t.confirmed(10 * 256, rec_ResponseOK); },
         {},
         {},
         false,
         true,
         true},
        {"page ahead: 12",
         [](PageTransfer& t) { return t.confirmed(12 * 256, rec_ResponseOK); },
         {},
         {},
         false,
         true,
         true},
        {"out of range: 4096",
         [](PageTransfer& t) { return t.confirmed(4096 * 256, rec_ResponseOK); },
         {},
         {},
         false,
         true,
         true},
        {"out of range: top address",
         [](PageTransfer& t) { return t.confirmed(0xFFFFFFFF, rec_ResponseOK); },
         {},
         {},
         false,
         true,
         true},
        {"wrong",
         [](PageTransfer& t) { return t.confirmed(11 * 256, rec_ResponseWrong); },
         11,
         {},
         true,
         true,
         true},
        {"repeat",
         [](PageTransfer& t) { return t.confirmed(11 * 256, rec_ResponseRepeat); },
         11,
         {},
         true,
         true,
         true},
        {"timeout, yes",
         [](PageTransfer& t) { return t.answered(*t.timedOut().ask, true); },
         11,
         {},
         false,
         false,
         true},
        {"timeout, no",
         [](PageTransfer& t) { return t.answered(*t.timedOut().ask, false); },
         {},
         {},
         true,
         false,
         false},
        {"late confirm while asked, then yes",
         [](PageTransfer& t) {
             // The question is about page 11. By the time it is answered page 12 is in flight, so
             // the yes must not send 11 again, nor 12 a second time.
             const std::uint32_t asked = *t.timedOut().ask;
             t.confirmed(11 * 256, rec_ResponseOK); // sends 12
             return t.answered(asked, true);
         },
         {},
         {},
         false,
         false,
         true},
        {"port not openable",
         [](PageTransfer& t) {
             // A failed write ends the transfer, so even the right confirmation for page 11 is
             // then just logged.
             t.writeFailed();
             return t.confirmed(11 * 256, rec_ResponseOK);
         },
         {},
         {},
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        // A new transfer for each case, since several of them stop it or move it on. Confirming
        // page 10 brings page 11 into flight.
        PageTransfer transfer;
        QCOMPARE(transfer.start(UpdateKind::Graphics, {10, 12}).send, 10U);
        QCOMPARE(transfer.confirmed(10 * 256, rec_ResponseOK).send, 11U);
        const TransferStep step = c.event(transfer);
        QVERIFY2(step.send == c.send, c.name);
        QVERIFY2(step.pageConfirmed == c.pageConfirmed, c.name);
        QVERIFY2(step.settled == c.settled, c.name);
        // A step is logged when its text is not empty, so the two sides must differ.
        QVERIFY2(step.log.empty() != c.logged, c.name);
        QVERIFY2(transfer.running() == c.running, c.name);
        // No case confirms page 12, the last one, so none may report an end; not even the stopped
        // transfers do.
        QVERIFY2(step.end == TransferEnd::None, c.name);
    }
    // With no page in flight there is nothing to send or ask about, but the step must still be
    // settled so that the caller stops waiting.
    PageTransfer transfer; // no transfer started: a timeout only ends the wait
    const TransferStep step = transfer.timedOut();
    QVERIFY(!step.send && !step.ask && step.settled);
}

void TestUpdateCore::refusedPageSentAgainThenAsked() {
    PageTransfer transfer;
    transfer.start(UpdateKind::Firmware, {16, 20});
    // Wrong and Repeat count alike as refusals: the first two send page 16 again, the third asks
    // the user.
    QCOMPARE(transfer.confirmed(16 * 256, rec_ResponseWrong).send, 16U);
    QCOMPARE(transfer.confirmed(16 * 256, rec_ResponseRepeat).send, 16U);
    const TransferStep third = transfer.confirmed(16 * 256, rec_ResponseWrong);
    QVERIFY(!third.send);
    QCOMPARE(third.ask, 16U);
    // A yes sends the page once more, and its confirmation then moves the transfer on as usual.
    QCOMPARE(transfer.answered(16, true).send, 16U);
    QCOMPARE(transfer.confirmed(16 * 256, rec_ResponseOK).send, 17U);
    // Refusals count per page: a later page gets its own three.
    QCOMPARE(transfer.confirmed(17 * 256, rec_ResponseWrong).send, 17U);
    QCOMPARE(transfer.confirmed(17 * 256, rec_ResponseWrong).send, 17U);
    QCOMPARE(transfer.confirmed(17 * 256, rec_ResponseOK).send, 18U);
    QCOMPARE(transfer.confirmed(18 * 256, rec_ResponseWrong).send, 18U);
    // Pages 16 and 17 are confirmed and 18 is still in flight; pages sent again do not add to the
    // count.
    QCOMPARE(transfer.pagesDone(), 2U);
}

void TestUpdateCore::timeoutAutomaticResend() {
    PageTransfer transfer;
    transfer.setAutoResend(true);
    transfer.start(UpdateKind::Graphics, {0, 4095});
    // Up to cMaxAutoResends timeouts are answered by sending page 0 again without asking. Each
    // such step also carries a line that tells of the resend.
    for (int i = 0; i < cMaxAutoResends; ++i) {
        const TransferStep step = transfer.timedOut();
        QCOMPARE(step.send, 0U);
        QVERIFY(step.resendLine);
        QVERIFY(!step.ask);
    }
    // The next timeout finds the tries used up and asks. Nothing is confirmed yet, so the question
    // is still about page 0.
    QCOMPARE(transfer.timedOut().ask, 0U);
    QCOMPARE(transfer.answered(0, true).send, 0U);
    QCOMPARE(transfer.timedOut().send, 0U); // a yes gives the page its three tries again
    transfer.confirmed(0, rec_ResponseOK);
    QCOMPARE(transfer.timedOut().send, 1U); // so does each new page

    PageTransfer asking; // off: every timeout asks, as the watchdog always did
    asking.start(UpdateKind::Graphics, {0, 4095});
    QCOMPARE(asking.timedOut().ask, 0U);
}

void TestUpdateCore::resendBudgetSharedByTimeoutsAndRefusals() {
    PageTransfer transfer;
    // Setting a budget is enough to have timeouts resend by themselves; setAutoResend() is not
    // called here.
    transfer.setResendBudget(2);
    transfer.start(UpdateKind::Graphics, {0, 4095});
    const TransferStep timeout = transfer.timedOut();
    QCOMPARE(timeout.send, 0U);
    QVERIFY(timeout.resendLine);
    QCOMPARE(transfer.confirmed(0, rec_ResponseWrong).send, 0U);
    // One timeout and one refusal spent the budget of two.
    const TransferStep spent = transfer.confirmed(0, rec_ResponseRepeat);
    QVERIFY(!spent.send);
    QCOMPARE(spent.ask, 0U);
    QVERIFY(!spent.log.empty());
    // A no to the question ends the transfer, which leaves the same object free to be started
    // again below.
    transfer.answered(0, false);
    QVERIFY(!transfer.running());

    // A confirmed page gives the next one the whole budget again.
    transfer.start(UpdateKind::Graphics, {0, 4095});
    // The budget of two outlives start(). Page 0 uses one try and is confirmed; page 1 then gets
    // two resends, and its third timeout asks. Had the try of page 0 been carried over, the second
    // timeout of page 1 would already ask.
    QCOMPARE(transfer.timedOut().send, 0U);
    QCOMPARE(transfer.confirmed(0, rec_ResponseOK).send, 1U);
    QCOMPARE(transfer.timedOut().send, 1U);
    QCOMPARE(transfer.timedOut().send, 1U);
    QCOMPARE(transfer.timedOut().ask, 1U);

    PageTransfer none; // a budget of none gives up at the first timeout
    none.setResendBudget(0);
    none.start(UpdateKind::Firmware, {16, 20});
    QCOMPARE(none.timedOut().ask, 16U);

    // stop() ends a transfer at once: a late confirmation moves nothing.
    transfer.stop();
    // Page 1 was in flight when stop() came, so this confirmation would otherwise send page 2.
    QVERIFY(!transfer.confirmed(1 * 256, rec_ResponseOK).send);
}

void TestUpdateCore::transferEndFollowsItsKind() {
    // The end must come from the kind given to start(), not from the page numbers: the graphics
    // range 0..100 is short and still ends as graphics.
    struct Case {
        UpdateKind kind;
        PageRange range;
        TransferEnd end;
    };
    // A firmware transfer ends as firmware whatever its last page (790 and above included).
    for (const Case& c : {Case{UpdateKind::Graphics, {0, 4095}, TransferEnd::Graphics},
                          Case{UpdateKind::Firmware, {16, 784}, TransferEnd::Firmware},
                          Case{UpdateKind::Firmware, {16, 800}, TransferEnd::Firmware},
                          Case{UpdateKind::Graphics, {0, 100}, TransferEnd::Graphics}}) {
        PageTransfer transfer;
        std::uint32_t sent = *transfer.start(c.kind, c.range).send;
        QCOMPARE(sent, c.range.first);
        TransferStep step;
        // Plays the controller, confirming each page as it is sent. The step must name the page
        // just confirmed and send the following one.
        for (std::uint32_t page = c.range.first; page <= c.range.last; ++page) {
            QCOMPARE(sent, page);
            step = transfer.confirmed(page * 256, rec_ResponseOK);
            QCOMPARE(step.pageConfirmed, page);
            // The step for the last page has no page to send, so its `send` must not be
            // dereferenced.
            if (page < c.range.last)
                sent = *step.send;
        }
        QVERIFY(!step.send);
        QCOMPARE(step.end, c.end);
        // Confirming the last page ends the transfer by itself; no call to stop() is needed.
        QVERIFY(!transfer.running());
        QCOMPARE(transfer.pagesDone(), transfer.pageCount());
        // A confirmation after the end changes nothing.
        const TransferStep late = transfer.confirmed(c.range.last * 256, rec_ResponseOK);
        QVERIFY(!late.send && late.end == TransferEnd::None && !late.settled);
    }
}

// A transfer that ends before its last page names the pages the controller confirmed; one whose
// first page never reached the line has left the controller's memory as it was.
void TestUpdateCore::stoppedShortSaysWhatTheControllerHolds() {
    // Begins at the transfer's first page and includes `last`, so that page last + 1 is in flight
    // afterwards, unless `last` ended the transfer.
    const auto confirmUpTo = [](PageTransfer& transfer, std::uint32_t last) {
        for (std::uint32_t page = transfer.range().first; page <= last; ++page)
            transfer.confirmed(page * 256, rec_ResponseOK);
    };
    // Builds the text from what the transfer still reports after it has stopped: kind, range and
    // pages done must outlive the end.
    const auto stoppedText = [](const PageTransfer& transfer) {
        return QString::fromStdString(
            stoppedTransferText(transfer.kind(), transfer.range(), transfer.pagesDone()));
    };

    PageTransfer graphics;
    graphics.start(UpdateKind::Graphics, {0, 4095});
    // Confirms 52 pages, 0..51. Page 52 is then in flight, times out and is given up; the text
    // must name 51 as the last page held.
    confirmUpTo(graphics, 51);
    QVERIFY(graphics.answered(*graphics.timedOut().ask, false).stopped);
    QCOMPARE(stoppedText(graphics),
             QStringLiteral("Przerwano: sterownik ma niepełny obraz (strony 0..51 z 0..4095)"));
    graphics.start(UpdateKind::Graphics, {0, 4095});
    // No page is confirmed, but page 0 was sent and timed out, so the controller may have taken
    // it. The step therefore still counts as stopped, with a more careful text.
    QVERIFY(graphics.answered(*graphics.timedOut().ask, false).stopped);
    QCOMPARE(stoppedText(graphics),
             QStringLiteral("Przerwano: sterownik nie potwierdził żadnej strony z 0..4095, może "
                            "mieć niepełny obraz"));

    PageTransfer firmware;
    firmware.start(UpdateKind::Firmware, {16, 784});
    // The very first write fails, so the controller's memory is unchanged: the transfer ends, but
    // there is no stop to report.
    QVERIFY(!firmware.writeFailed().stopped); // nothing written
    QVERIFY(!firmware.running());
    firmware.start(UpdateKind::Firmware, {16, 784});
    confirmUpTo(firmware, 20);
    // Page 21 is asked about and sent again on a yes; the write that fails is this resend. Pages
    // 16..20 are already in the controller, so this failure does count as a stop.
    QCOMPARE(firmware.answered(*firmware.timedOut().ask, true).send, 21U);
    const TransferStep failed = firmware.writeFailed();
    QVERIFY(failed.stopped && failed.settled);
    QCOMPARE(stoppedText(firmware),
             QStringLiteral("Przerwano: sterownik ma niepełny firmware (strony 16..20 z 16..784); "
                            "procesor nie został zaprogramowany"));

    // A no to a question the last confirmation made moot stops nothing.
    PageTransfer ended;
    // The question is about page 0, but confirming pages 0 and 1 completes the transfer before the
    // answer comes.
    ended.start(UpdateKind::Graphics, {0, 1});
    const std::uint32_t asked = *ended.timedOut().ask;
    confirmUpTo(ended, 1);
    QVERIFY(!ended.answered(asked, false).stopped);
}

void TestUpdateCore::progressAtMostTenTimesASecond() {
    using namespace std::chrono;
    // A fixed point in time passed in by hand: the test does not sleep, and the figures come out
    // the same on any machine.
    const auto t0 = steady_clock::time_point{} + hours(1);
    TransferProgress progress;
    progress.start(t0, 4096);
    // One page in 50 ms is 256 / 0.05 = 5120 B/s. The 4095 pages left are 1048320 B, which takes
    // 204.75 s, shown as 3:25.
    QCOMPARE(QString::fromStdString(*progress.update(t0 + milliseconds(50), 1)),
             QStringLiteral("potwierdzono 1 z 4096 stron, 5120 B/s, zostało 3:25"));
    // 149 ms is 99 ms after the last text, one short of the tenth of a second, so nothing is
    // given.
    QVERIFY(!progress.update(t0 + milliseconds(149), 5));
    // The speed is the average since the start: 2048 * 256 / 50 = 10485.76, shown as 10486 B/s.
    // Half the pages are left, so the time left equals the 50 s gone.
    QCOMPARE(QString::fromStdString(*progress.update(t0 + seconds(50), 2048)),
             QStringLiteral("potwierdzono 2048 z 4096 stron, 10486 B/s, zostało 0:50"));
    // Only 1 ms after the last text, yet the final page is reported at once; otherwise the display
    // would stay short of 4096.
    QCOMPARE(QString::fromStdString(*progress.update(t0 + seconds(50) + milliseconds(1), 4096)),
             QStringLiteral("potwierdzono 4096 z 4096 stron, 20971 B/s, zostało 0:00"));

    // A longer period, as for lines printed to a file: nothing new within it.
    progress.start(t0, 4096, seconds(1));
    // Starting again forgets the earlier texts, so the first update is given at once. From 10 ms
    // on, 900 is still within the second, while 1010 is exactly one second later and is given.
    QVERIFY(progress.update(t0 + milliseconds(10), 1));
    QVERIFY(!progress.update(t0 + milliseconds(900), 40));
    QVERIFY(progress.update(t0 + milliseconds(1010), 41));
}

// Runs the tests without creating an application object, so nothing tested here may depend on Qt's
// event loop.
QTEST_APPLESS_MAIN(TestUpdateCore)
#include "tst_update_core.moc"
