// Demo's received pane through the real window on a pseudo-terminal: lines of 32 bytes however
// the reads cut the stream, the three views, the frames' meanings under them and time stamps, all
// chosen from the pane's context menu.
#include "Build.h"
#include "Describe.h"
#include "FormComPort.h"
#include "Frames.h"
#include "LogPane.h"
#include "PaneSaving.h"
#include "PtyPair.h"
#include "ReceivedPane.h"
#include "SerialPort.h"
#include "WidgetProbe.h"
#include "WindowFixture.h"
#include "ui_FormComPort.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using test::EventCount;

namespace {

QByteArray bytesOf(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QByteArray counting(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i));
    return bytes;
}

} // namespace

class TestDemoReceived : public QObject, public test::WindowFixture<TFormComPort> {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linesHold32BytesAcrossReads();
    void views_data();
    void views();
    void meaningUnderACompleteFrameOnly();
    void stampsWhenAsked();
    void aStreamRepaintsTheRowsAlone();

private:
    Ui::FormComPort& ui() { return form->ui(); }
    ReceivedPane& pane() { return *ui().Memo; }
    QStringList rows() { return pane().toPlainText().split('\n'); }
    bool choose(const QString& entry) { return test::chooseInContextMenu(pane(), entry); }

    std::unique_ptr<test::PtyPair> pty;
};

void TestDemoReceived::init() {
    pty = std::make_unique<test::PtyPair>();
    openWindow();
    form->show();
    form->choosePort(pty->slavePath());
    QTest::mouseClick(ui().SpeedButtonOpenClose, Qt::LeftButton);
    QVERIFY(form->ComPort().isOpen());
}

void TestDemoReceived::cleanup() {
    closeWindow();
    pty.reset();
}

// A 115-byte read and then reads of 20 bytes: every line holds 32 bytes but the last, and no
// byte is lost or doubled.
void TestDemoReceived::linesHold32BytesAcrossReads() {
    const QByteArray stream = counting(175);
    QVERIFY(pty->write(stream.left(115)));
    QTRY_COMPARE(form->counters().read, 115);
    for (int at = 115; at < stream.size(); at += 20) {
        QVERIFY(pty->write(stream.mid(at, 20)));
        QTRY_COMPARE(form->counters().read, at + 20);
    }
    const QStringList lines = rows();
    QCOMPARE(lines.size(), 6); // 5 x 32 + 15
    QString all;
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].size(), i < 5 ? 3 * 32 : 3 * 15);
        all += lines[i];
    }
    QCOMPARE(all, QString::fromLatin1(stream.toHex(' ').toUpper() + ' '));
    QVERIFY(prompts.shown.isEmpty());
}

void TestDemoReceived::views_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("row");
    const QByteArray mixed("A~\x1b\x7f\x80 z\r", 8);
    QTest::newRow("hex") << cHexViewCaption << mixed << "41 7E 1B 7F 80 20 7A 0D ";
    QTest::newRow("text") << cTextViewCaption << mixed << "A~... z.";
    QTest::newRow("both") << cBothViewCaption << mixed
                          << "41 7E 1B 7F 80 20 7A 0D " + QString(96 - 24, ' ') + " A~... z.";
    QTest::newRow("both, a full line") << cBothViewCaption << QByteArray(32, 'x')
                                       << QString("78 ").repeated(32) + ' ' + QString(32, 'x');
}

// The view applies to what is already there as well as to what comes.
void TestDemoReceived::views() {
    QFETCH(QString, entry);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, row);
    QVERIFY(pty->write(bytes));
    QTRY_COMPARE(form->counters().read, bytes.size());
    QVERIFY(choose(entry));
    QCOMPARE(rows(), QStringList{row});
    QVERIFY(choose(cHexViewCaption)); // and back
    QCOMPARE(rows(), QStringList{QString::fromLatin1(bytes.toHex(' ').toUpper() + ' ')});
}

// With "Pokaż znaczenie ramek" a complete answer ends its line and its meaning comes under it,
// indented; a frame cut short (its Size says more than came before the next frame) gets none.
void TestDemoReceived::meaningUnderACompleteFrameOnly() {
    QVERIFY(choose(cMeaningsCaption));
    const Bytes answer = responseFrame(cmd_TestConnect);
    const Bytes cut(answer.begin(), answer.begin() + 10);
    const Bytes brightness = responseFrame(cmd_getJasnosc, 0, rec_ResponseOK, 7);
    QVERIFY(pty->write(bytesOf(answer)));
    QTRY_COMPARE(form->counters().read, 16);
    QVERIFY(pty->write(bytesOf(cut) + bytesOf(brightness)));
    QTRY_COMPARE(form->counters().read, 42);
    const QString indent(LogPane::cMeaningIndent, ' ');
    const auto meaning = [&](const Bytes& frame) {
        return indent +
               QString::fromStdString(describeFrame(frame, FrameDirection::FromController));
    };
    const auto hex = [](const Bytes& b) {
        return QString::fromLatin1(bytesOf(b).toHex(' ').toUpper() + ' ');
    };
    Bytes both = cut;
    both.insert(both.end(), brightness.begin(), brightness.end());
    // The cut frame and the answer after it came in one read, on one line: one meaning under it.
    QCOMPARE(rows(), (QStringList{hex(answer), meaning(answer), hex(both), meaning(brightness)}));
}

// "Znaczniki czasu": each line starts with the time of day to the millisecond and the gap since
// the line before; the saved file keeps them. Off at start.
void TestDemoReceived::stampsWhenAsked() {
    QVERIFY(pty->write(counting(40)));
    QTRY_COMPARE(form->counters().read, 40);
    QVERIFY(!pane().showsStamps());
    QVERIFY(rows()[0].startsWith("00 01 02 "));
    QVERIFY(choose(cStampsCaption));
    const QStringList lines = rows();
    QCOMPARE(lines.size(), 2);
    const QRegularExpression stamp(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d{3} \+\d+\.\d{3} )"));
    QVERIFY2(stamp.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QVERIFY(lines[0].endsWith(" +0.000 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 "
                              "13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F "));
    QVERIFY2(stamp.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    QVERIFY(lines[1].endsWith(" 20 21 22 23 24 25 26 27 "));

    QTemporaryDir dir;
    const QString path = dir.filePath("received.txt");
    prompts.saveAnswers.enqueue(path);
    QVERIFY(choose(cSaveToFileCaption));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), lines.join('\n'));
}

// While a stream comes, the pane redraws its rows and the count under it, and nothing else: the
// scroll bars, whose handle stays at the bottom at its smallest, are not repainted, and the
// window is not laid out again for each new count. Moving the handle still repaints the bar.
void TestDemoReceived::aStreamRepaintsTheRowsAlone() {
    QVERIFY(choose(cBothViewCaption)); // rows wider than the pane: both bars show
    QByteArray stream;
    for (int i = 0; i < 40; ++i)
        stream += counting(256);
    for (int at = 0; at < stream.size(); at += 1024) {
        QVERIFY(pty->write(stream.mid(at, 1024)));
        QTRY_COMPARE(form->counters().read, at + 1024);
    }
    QScrollBar* bar = pane().verticalScrollBar();
    QTRY_VERIFY(bar->isVisible() && pane().horizontalScrollBar()->isVisible());
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTest::qWait(100); // what the first rows set off is done

    EventCount barPaints(QEvent::Paint);
    bar->installEventFilter(&barPaints);
    pane().horizontalScrollBar()->installEventFilter(&barPaints);
    EventCount rowPaints(QEvent::Paint);
    pane().viewport()->installEventFilter(&rowPaints);
    EventCount layouts(QEvent::LayoutRequest);
    form->installEventFilter(&layouts);
    const int before = bar->maximum();
    for (int i = 0; i < 5; ++i) {
        QVERIFY(pty->write(counting(256)));
        QTRY_COMPARE(form->counters().read, stream.size() + (i + 1) * 256);
        QTRY_VERIFY(rowPaints.count > i);
    }
    QTest::qWait(100);
    QCOMPARE(bar->maximum(), before + 5 * 8);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(barPaints.count, 0);
    QCOMPARE(layouts.count, 0);

    bar->setValue(0);
    QTRY_VERIFY(barPaints.count > 0);
}

QTEST_MAIN(TestDemoReceived)
#include "tst_demo_received.moc"
