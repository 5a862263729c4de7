// The content sheets as a technician uses them: the frames that reach the port (a pseudo-terminal
// whose far end is the test), the preview, the text-window table, brightness and the dumps.
#include "Build.h"
#include "ImageProbe.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "ProgramStart.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "WindowFixture.h"
#include "ui_MainForm.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QtTest>

#include <set>

using namespace vantrel;

namespace {

// Passes a built frame through withChecksum and copies it into a QByteArray, the type the
// pseudo-terminal's read is compared with. The constructor copies the bytes, so the result
// outlives the local sent.
QByteArray wire(const Bytes& b) {
    const Bytes sent = withChecksum(b);
    return QByteArray(reinterpret_cast<const char*>(sent.data()), qsizetype(sent.size()));
}

std::u16string u16(const QString& text) {
    return text.toStdU16String();
}

// Fields of a static frame read back off the wire.
int x16(const QByteArray& frame, int offset) {
    // Low byte first. The casts to quint8 keep a byte of 0x80 or more from being sign-extended
    // before the bytes are joined, and qint16 then restores the sign of the whole: FB FF gives
    // 0xFFFB, which is -5.
    return qint16(quint8(frame[offset]) | (quint8(frame[offset + 1]) << 8));
}

} // namespace

// Each test gets a fresh window and a fresh pseudo-terminal. It sets the widgets as a user would,
// clicks a send button and compares the bytes at the far end with a frame built separately from
// plain field values. State that never reaches the wire is read from the widgets, from
// form->unit() or from the log pane.
class TestContent : public QObject, public test::WindowFixture<TMainForm> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void staticTextSend_data();
    void staticTextSend();
    void typedFontKeepsLastValid();
    void previewIsSharpAndTwoColoured();
    void colourRedrawsAtOnce();
    void drag_data();
    void drag();
    void animationTicksAcrossTheEdge();
    void animationSkipsWhileTheLineIsBusy();
    void rateList();
    void colourListsShowEveryLabel_data();
    void colourListsShowEveryLabel();

    void windowsAtStart();
    void windowSwitchKeepsEdits();
    void typedWindowNumberLoadsWindowOne();
    void windowSend_data();
    void windowSend();
    void editingSendsNothing();

    void automatCoupling_data();
    void automatCoupling();
    void graphicFrame();
    void showStructs();

private:
    Ui::MainForm& ui() { return form->ui(); }
    QStringList logLines() {
        // The pane may still hold lines back for its next batch, so it is flushed before its text
        // is read. The split keeps empty parts, so an empty last line counts as an entry.
        form->logPane().flush();
        return form->ui().Memo1->toPlainText().split('\n');
    }
    QByteArray readFrame(qsizetype size) { return pty->read(size, 3000); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Hands the label a made-up move event, so no real pointer is needed. A move has no button
    // that caused it, hence Qt::NoButton; the buttons held down go in the next argument. sendEvent
    // returns after delivery, so callers can check the result on the next line.
    void moveOverPreview(QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), ui().stImage->mapToGlobal(QPointF(at)),
                         Qt::NoButton, buttons, modifiers);
        QApplication::sendEvent(ui().stImage, &move);
    }

    std::unique_ptr<test::PtyPair> pty;
};

// The port is only named here, not opened: the send tests click their button with the port still
// closed. The name is set after openWindow because the form owns the port.
void TestContent::init() {
    pty = std::make_unique<test::PtyPair>();
    openWindow();
    form->ComPort1().setPortName(pty->slavePath());
}

// The window goes first, so its port is done with the pseudo-terminal before the far end
// disappears.
void TestContent::cleanup() {
    closeWindow();
    pty.reset();
}

void TestContent::staticTextSend_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("colour");
    // The text the form starts with. Tests that read 51 bytes rely on it, since that is the length
    // of the frame it makes.
    QTest::newRow("start settings") << QStringLiteral("Przykładowy tekst statyczny") << 0 << 0 << 1;
    QTest::newRow("empty") << QString() << 0 << 0 << 1;
    // The negative X checks that the sign survives in the 16-bit field; font 15 is the last entry
    // of the list.
    QTest::newRow("199 characters, X -5") << QString(199, 'W') << -5 << 15 << 0;
}

void TestContent::staticTextSend() {
    QFETCH(QString, text);
    QFETCH(int, x);
    QFETCH(int, font);
    QFETCH(int, colour);
    ui().est->setText(text);
    ui().sestX->setValue(x);
    ui().cbst->setCurrentIndex(font);
    ui().cbstt->setCurrentIndex(colour);
    click(ui().btnCbstSend);
    // Only X, font and text colour are filled in. The other fields keep the defaults of
    // StaticTextFields, so the comparison also checks that the form starts with those same values.
    StaticTextFields fields;
    fields.x = static_cast<std::int16_t>(x);
    fields.font = static_cast<std::uint16_t>(font);
    fields.color = static_cast<std::uint32_t>(colour);
    const QByteArray expected = wire(staticTextFrame(fields, u16(text)));
    QCOMPARE(readFrame(expected.size()), expected);
    // The size in the header counts the whole frame as sent, checksum included.
    QCOMPARE(int(form->unit().SendText.Header.Size), expected.size());
}

// Text that matches no entry must not change the font in use. The static sheet and the window
// sheet are both tried, each with an entry chosen first, so that falling back to font 0 would show
// as a wrong number in the frame.
void TestContent::typedFontKeepsLastValid() {
    ui().cbst->setCurrentIndex(9);
    ui().cbst->setEditText(QStringLiteral("Czcionka 99x99"));
    click(ui().btnCbstSend);
    const QByteArray frame = readFrame(51);
    QCOMPARE(x16(frame, 20), 9);

    // Index 2 is window 3, which is also index 2 in the table. The table must hold font 14 before
    // anything is sent, and the frame then carries it at offset 18, where a static frame has it at
    // 20.
    ui().cbad->setCurrentIndex(2);
    ui().cbsd->setCurrentIndex(14);
    ui().cbsd->setEditText(QStringLiteral("nic"));
    QCOMPARE(int(form->unit().WindowTextFrames(2).Layout.Font), 14);
    click(ui().btnCbsdSend);
    QCOMPARE(x16(readFrame(44), 18), 14);
}

// The preview is drawn when its sheet first shows, not while the window is built.
void TestContent::previewIsSharpAndTwoColoured() {
    ui().cbst->setCurrentIndex(15); // 64 points: large glyphs with plenty of edges
    QVERIFY(ui().stImage->pixmap().isNull());
    // Both the outer and the inner tab have to be current before the form shows, or the preview's
    // sheet would not be the one that first appears.
    ui().PageControl->setCurrentWidget(ui().TabText);
    ui().PageControlText->setCurrentWidget(ui().TabStatText);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage picture = form->stPicture();
    QCOMPARE(picture.size(), QSize(cDisplayWidth, cDisplayHeight));
    // The alpha byte is forced to opaque so that only the colours count. Exactly two of them means
    // that no glyph edge was blended into a shade between black and red.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y) | 0xFF000000U);
    QCOMPARE(colours, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(255, 0, 0)}));

    const QImage shown = ui().stImage->pixmap().toImage();
    // Three screen pixels for each display pixel both ways: 128 x 3 = 384 and 32 x 3 = 96.
    // Dividing by 3 finds the source pixel, so columns 381 to 383 must all equal column 127, with
    // no smoothing between neighbours.
    QCOMPARE(shown.size(), QSize(384, 96));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, y) | 0xFF000000U, picture.pixel(x / 3, y / 3) | 0xFF000000U);
}

// A colour chosen alone shows at once, as the display will show it once sent.
void TestContent::colourRedrawsAtOnce() {
    // Brings the picture to an opaque format, so its colours compare equal to those made by qRgb.
    const auto opaque = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_RGB32);
    };
    ui().cbstb->setCurrentIndex(1); // red text on red
    QCOMPARE(test::colours(opaque(form->stPicture())), QSet<QRgb>{qRgb(255, 0, 0)});
    ui().cbstt->setCurrentIndex(0); // black text
    QCOMPARE(test::colours(opaque(form->stPicture())),
             (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 0, 0)}));
    // The top right corner lies clear of the text, so it shows the background.
    QCOMPARE(QColor(form->stPicture().pixel(127, 0)), QColor(Qt::red));
    click(ui().btnCbstSend);
    const QByteArray frame = readFrame(51);
    // Two 32-bit values, low byte first: text colour 0 at offset 8 and background 1 at offset 12.
    QCOMPARE(frame.mid(8, 8), QByteArray::fromHex("0000000001000000"));
}

void TestContent::drag_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("position");
    // Positions are in preview pixels, three to a display pixel: 383 / 3 = 127 and 95 / 3 = 31,
    // the last column and row. With Shift or Ctrl held the position must stay at the 7, 7 the test
    // sets beforehand.
    QTest::newRow("far corner") << QPoint(383, 95) << int(Qt::NoModifier) << QPoint(127, 31);
    QTest::newRow("near corner") << QPoint(2, 2) << int(Qt::NoModifier) << QPoint(0, 0);
    QTest::newRow("shift held") << QPoint(383, 95) << int(Qt::ShiftModifier) << QPoint(7, 7);
    QTest::newRow("ctrl held") << QPoint(383, 95) << int(Qt::ControlModifier) << QPoint(7, 7);
}

void TestContent::drag() {
    QFETCH(QPoint, at);
    QFETCH(int, modifiers);
    QFETCH(QPoint, position);
    ui().sestX->setValue(7);
    ui().sestY->setValue(7);
    moveOverPreview(at, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QPoint(ui().sestX->value(), ui().sestY->value()), position);
    // Another button held with the left one is no drag.
    moveOverPreview(QPoint(30, 30), Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    // Taken as a drag, the move to (30, 30) would have given (10, 10), a position that no row
    // expects.
    QCOMPARE(QPoint(ui().sestX->value(), ui().sestY->value()), position);
}

void TestContent::animationTicksAcrossTheEdge() {
    ui().sestX->setValue(127);
    // X runs on to 128, one past the last column, and only then returns to 0.
    for (int expected : {128, 0, 1}) {
        // The handler is called directly with the timer stopped, so the number of ticks is exact.
        form->Timer2Timer();
        QCOMPARE(x16(readFrame(51), 16), expected);
        QCOMPARE(ui().sestX->value(), expected);
        // Without this pause the next tick would find the line busy and be skipped, as the next
        // test shows.
        QTest::qWait(60); // the 51 bytes take 53 ms at 9600 bit/s
    }
    QCOMPARE(form->skippedAnimationTicks(), 0);
}

void TestContent::animationSkipsWhileTheLineIsBusy() {
    form->Timer2Timer();
    form->Timer2Timer(); // the first frame is still on the line
    QCOMPARE(form->skippedAnimationTicks(), 1);
    // A skipped tick leaves X alone as well, so the animation falls behind but misses no position.
    QCOMPARE(ui().sestX->value(), 1);
    QCOMPARE(x16(readFrame(51), 16), 1);
    // Silence here shows that the second frame was dropped, not merely queued behind the first.
    QCOMPARE(pty->read(1, 200), QByteArray());
    QTest::qWait(60);
    form->Timer2Timer();
    QCOMPARE(x16(readFrame(51), 16), 2);
}

void TestContent::rateList() {
    QCOMPARE(ui().cbAnimating->count(), 25);
    QCOMPARE(ui().cbAnimating->currentText(), QString("25"));
    QCOMPARE(form->Timer2()->interval(), 40);
    QCOMPARE(form->Timer2()->timerType(), Qt::PreciseTimer);
    // The interval is 1000 ms divided by the rate, with the fraction cut off: 1000 / 16 = 62.5
    // becomes 62.
    const QList<std::pair<QString, int>> rates = {{"1", 1000}, {"10", 100}, {"16", 62}, {"25", 40}};
    for (const auto& [entry, interval] : rates) {
        ui().cbAnimating->setCurrentText(entry);
        QCOMPARE(form->Timer2()->interval(), interval);
    }
    // A rate that is not in the list leaves the 40 ms in force that 25 set just before. None of
    // these changes may start the timer; that is left to cbAnimate.
    ui().cbAnimating->setEditText(QStringLiteral("99"));
    QCOMPARE(form->Timer2()->interval(), 40);
    QVERIFY(!form->Timer2()->isActive());
    click(ui().cbAnimate);
    QVERIFY(form->Timer2()->isActive());
    click(ui().cbAnimate);
    QVERIFY(!form->Timer2()->isActive());
}

void TestContent::colourListsShowEveryLabel_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("static text") << QStringLiteral("cbstt");
    QTest::newRow("static background") << QStringLiteral("cbstb");
    QTest::newRow("window text") << QStringLiteral("cbsdt");
    QTest::newRow("window background") << QStringLiteral("cbsdb");
}

// Open in the programs' own look, each entry's name stands out from its row, the chosen one's
// (highlighted) and the other's alike.
void TestContent::colourListsShowEveryLabel() {
    QFETCH(QString, box);
    applyColours(*qApp);
    form->show();
    auto* list = form->findChild<QComboBox*>(box);
    QVERIFY(list);
    list->showPopup();
    QAbstractItemView* view = list->view();
    // The popup may take a few turns of the event loop to appear, and grabbing it earlier could
    // miss its rows.
    QTRY_VERIFY(view->isVisible());
    const QImage shown = view->viewport()->grab().toImage();
    list->hidePopup();
    for (int row = 0; row < list->count(); ++row) {
        // Clipped to the grabbed picture, so a row scrolled out of view comes out empty and fails
        // the next check instead of being judged on pixels that are not there.
        const QRect entry = view->visualRect(list->model()->index(row, 0)) & shown.rect();
        QVERIFY(!entry.isEmpty());
        // The name stands right of the swatch; the row's far end shows its ground.
        const QRect label = entry.adjusted(list->iconSize().width() + 14, 0, 0, 0);
        // The ground is sampled in each row separately, because the highlighted row has a
        // different one from the rest.
        const QColor ground = shown.pixelColor(entry.right() - 2, entry.center().y());
        QVERIFY2(test::pixelsStandingOut(shown, label, ground) >= 20,
                 qPrintable(list->itemText(row)));
    }
}

// Other tests lean on these values: windowSend, for one, sets neither width nor height and expects
// 128 x 32.
void TestContent::windowsAtStart() {
    QCOMPARE(ui().cbad->currentText(), QString("1"));
    QCOMPARE(ui().esd->text(), QString("Dyn. Tekst 1"));
    QCOMPARE(ui().sedL->value(), 0);
    QCOMPARE(ui().sedT->value(), 0);
    QCOMPARE(ui().sedW->value(), 128);
    QCOMPARE(ui().sedH->value(), 32);
    QCOMPARE(ui().sedHoriz->value(), 5);
    QCOMPARE(ui().sedVert->value(), 0);
    QCOMPARE(ui().cbsdt->currentText(), QString("Czerwony"));
    QCOMPARE(ui().cbsdb->currentText(), QString("Czarny"));
    QCOMPARE(ui().cbsd->currentText(), QString("Czcionka 8x8 1"));
    QCOMPARE(ui().cbst->count(), 16);
    QCOMPARE(ui().cbst->itemText(15), QString("Czcionka 64x64 2"));
}

void TestContent::windowSwitchKeepsEdits() {
    ui().cbad->setCurrentText("3");
    QCOMPARE(ui().esd->text(), QString("Dyn. Tekst 3"));
    ui().sedL->setValue(10);
    ui().esd->setText(QStringLiteral("Żółć"));
    ui().cbad->setCurrentText("1");
    QCOMPARE(ui().sedL->value(), 0);
    QCOMPARE(ui().esd->text(), QString("Dyn. Tekst 1"));
    ui().cbad->setCurrentText("3");
    QCOMPARE(ui().sedL->value(), 10);
    QCOMPARE(ui().esd->text(), QStringLiteral("Żółć"));
    // The edit belongs to window 3 alone; neither making it nor switching back and forth may write
    // into window 1's entry.
    QCOMPARE(int(form->unit().WindowTextFrames(0).Layout.Left), 0);
}

void TestContent::typedWindowNumberLoadsWindowOne() {
    // Starting from window 4 makes the fall back to window 1 a visible change. Unlike the font
    // list, this box does not keep its last valid entry.
    ui().cbad->setCurrentText("4");
    ui().cbad->setEditText("9");
    QCOMPARE(ui().cbad->currentIndex(), 0);
    QCOMPARE(ui().cbad->currentText(), QString("1"));
    QCOMPARE(ui().esd->text(), QString("Dyn. Tekst 1"));
}

void TestContent::windowSend_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("window 1 at start") << "1" << 0 << 5 << QStringLiteral("Dyn. Tekst 1");
    // Large negative values for both signed widths: left travels as 16 bits, the step as 8, where
    // -100 still fits.
    QTest::newRow("window 8, left -1000, step -100") << "8" << -1000 << -100 << QString();
    QTest::newRow("199 characters") << "2" << 0 << 5 << QString(199, 'x');
}

void TestContent::windowSend() {
    QFETCH(QString, window);
    QFETCH(int, left);
    QFETCH(int, step);
    QFETCH(QString, text);
    // The window is chosen first, because switching loads that window's own values into the fields
    // and would replace anything set before.
    ui().cbad->setCurrentText(window);
    ui().sedL->setValue(left);
    ui().sedHoriz->setValue(step);
    ui().esd->setText(text);
    click(ui().btnCbsdSend);
    const int number = window.toInt();
    // Windows count from 1 on the form and from 0 in the frame, so window 8 goes out as frame 7.
    TextWindowFields fields{.frame = std::uint16_t(number - 1),
                            .width = 128,
                            .height = 32,
                            .stepHoriz = std::int8_t(step)};
    fields.left = std::int16_t(left);
    const QByteArray expected = wire(textWindowFrame(fields, u16(text)));
    QCOMPARE(readFrame(expected.size()), expected);
}

void TestContent::editingSendsNothing() {
    // Opened beforehand, so that a closed port cannot be the reason for the silence checked below.
    form->ComPort1().open();
    ui().sedL->setValue(20);
    ui().esd->setText("abc");
    ui().est->setText("abc");
    ui().sestX->setValue(9);
    QCOMPARE(pty->read(1, 200), QByteArray());
}

void TestContent::automatCoupling_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("clickAutomat");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<bool>("automatAfter");
    // Level 0 stands for automatic brightness. Here setting 7 unchecks the box, and the click then
    // checks it and pulls the level down to 0.
    QTest::newRow("checking Automat at 7") << 7 << true << 0 << true;
    QTest::newRow("level 5 unchecks") << 5 << false << 5 << false;
    QTest::newRow("level back to 0 checks") << 0 << false << 0 << true;
    QTest::newRow("unchecking at 0 keeps 0") << 0 << true << 0 << false;
}

void TestContent::automatCoupling() {
    QFETCH(int, level);
    QFETCH(bool, clickAutomat);
    QFETCH(int, levelAfter);
    QFETCH(bool, automatAfter);
    // A spin box signals only a real change, so it is first moved to a different value: level 0
    // goes by way of 3, any other by way of 0.
    ui().seJasnosc->setValue(level == 0 ? 3 : 0);
    ui().seJasnosc->setValue(level);
    if (clickAutomat)
        click(ui().cbAuto);
    QCOMPARE(ui().seJasnosc->value(), levelAfter);
    QCOMPARE(ui().cbAuto->isChecked(), automatAfter);
    click(ui().btnUstaw);
    QCOMPARE(readFrame(12), wire(brightnessFrame(std::uint8_t(levelAfter))));
}

void TestContent::graphicFrame() {
    ui().seLogo->setValue(64);
    click(ui().btnSendLogo);
    // The namespace is spelled out because inside the class the plain name finds this test method.
    QCOMPARE(readFrame(12), wire(vantrel::graphicFrame(64)));
    // Values outside 1 to 64 are pulled to the nearer limit.
    ui().seLogo->setValue(65);
    QCOMPARE(ui().seLogo->value(), 64);
    ui().seLogo->setValue(0);
    QCOMPARE(ui().seLogo->value(), 1);
}

void TestContent::showStructs() {
    click(ui().btshowStruc);
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 12 + 17); // each dump ends in its empty line
    QCOMPARE(lines[0], QString("SendText"));
    // Offset 12 agrees with colourRedrawsAtOnce, which finds the background colour there on the
    // wire.
    QCOMPARE(lines[3], QString("12\tSendText.ColorBack \t: uint32;"));
    QCOMPARE(lines[10], QString("224\tLength SendText"));
    QCOMPARE(lines[11], QString());
    QCOMPARE(lines[12], QString("SendTextFrame"));
    QCOMPARE(lines[27], QString("232\tLength SendTextFrame"));
    QCOMPARE(lines[28], QString());
}

// The class and its Q_OBJECT live in this source file, so the moc output is included at the end,
// after the full declaration.
QTEST_MAIN(TestContent)
#include "tst_content.moc"
