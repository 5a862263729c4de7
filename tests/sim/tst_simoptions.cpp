// The command line of vantrel-sim: "--opt value" and "--opt=value" alike, and fault rules that
// come only with the value they need.
#include "SimOptions.h"

#include <QStringList>
#include <QTest>

using namespace vantrel::sim;
using namespace std::chrono_literals;

namespace {

// The list holds the options alone, without a program name in front.
ParseResult parse(const QStringList& args) {
    std::vector<std::string> list;
    for (const QString& arg : args)
        list.push_back(arg.toStdString());
    return parseSimOptions(list);
}

// Gives an empty string when the options were accepted, which lets one column of expected text
// serve both outcomes.
QString usageError(const ParseResult& result) {
    const auto* error = std::get_if<UsageError>(&result);
    return error ? QString::fromStdString(error->message) : QString();
}

} // namespace

class TestSimOptions : public QObject {
    Q_OBJECT

private slots:
    void faultRulesNeedTheirValues_data();
    void faultRulesNeedTheirValues();
    void valuesMayFollowAnEqualsSign();
    void speedIsStrictUnlessRelaxed_data();
    void speedIsStrictUnlessRelaxed();
};

// The expected texts are compared whole, so a change of wording in the parser must be repeated
// here. Rules and values are tried in both directions: a rule without its value, and a value
// without any rule that would use it.
void TestSimOptions::faultRulesNeedTheirValues_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error"); // empty: accepted

    QTest::newRow("delay every without ms")
        << QStringList{"--delay-every", "2"} << "--delay-every wymaga --delay-ms";
    QTest::newRow("delay chance without ms")
        << QStringList{"--delay-chance", "0.5"} << "--delay-chance wymaga --delay-ms";
    QTest::newRow("delay ms without a rule")
        << QStringList{"--delay-ms", "20"} << "--delay-ms wymaga --delay-every albo --delay-chance";
    // The gap is given here, yet the missing position is what gets reported: a split needs
    // --split-at, while the gap is optional, as the accepted split row below shows.
    QTest::newRow("split without where") << QStringList{"--split-every", "1", "--split-gap-ms", "5"}
                                         << "--split-every wymaga --split-at";
    QTest::newRow("split at without a rule")
        << QStringList{"--split-at", "3"} << "--split-at wymaga --split-every albo --split-chance";
    QTest::newRow("split gap without a rule")
        << QStringList{"--split-gap-ms", "5"}
        << "--split-gap-ms wymaga --split-every albo --split-chance";
    QTest::newRow("noise without bytes")
        << QStringList{"--noise-chance", "0.1"} << "--noise-chance wymaga --noise-bytes";
    QTest::newRow("noise bytes without a rule")
        << QStringList{"--noise-bytes", "4"}
        << "--noise-bytes wymaga --noise-every albo --noise-chance";
    // Rule and value are both present, so the pairing is satisfied; it is the count itself that is
    // refused, because zero bytes of noise is out of range.
    QTest::newRow("no noise bytes") << QStringList{"--noise-every", "1", "--noise-bytes", "0"}
                                    << "--noise-bytes: zła liczba '0'";

    QTest::newRow("delay complete")
        << QStringList{"--delay-chance", "0.5", "--delay-ms", "20"} << QString();
    QTest::newRow("split complete, gap left out")
        << QStringList{"--split-every", "1", "--split-at", "1,8"} << QString();
    QTest::newRow("noise complete")
        << QStringList{"--noise-every", "3", "--noise-bytes", "4"} << QString();
    // Neither option belongs to a pair, so nothing further is demanded of them.
    QTest::newRow("rules without companions")
        << QStringList{"--drop-every", "2", "--seed", "7"} << QString();
}

void TestSimOptions::faultRulesNeedTheirValues() {
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    const ParseResult result = parse(args);
    QCOMPARE(usageError(result), error);
    // Checked apart from the text, since an error with an empty message would look like acceptance
    // to usageError().
    QCOMPARE(std::holds_alternative<SimOptions>(result), error.isEmpty());
}

void TestSimOptions::valuesMayFollowAnEqualsSign() {
    // Both spellings are mixed in one call, with a separate value between joined ones, to show
    // that neither upsets the reading of its neighbours. The link path contains an equals sign of
    // its own: only the first one splits the argument, which leaves /tmp/a=b whole.
    const ParseResult result = parse({"--split-every=2", "--split-at=1,8", "--split-gap-ms", "5",
                                      "--link=/tmp/a=b", "--brightness=7", "--quiet"});
    const auto* options = std::get_if<SimOptions>(&result);
    // Ends the test with the parser's message before the null pointer could be dereferenced below.
    QVERIFY2(options, qPrintable(usageError(result)));
    QCOMPARE(options->model.faults.split.every, 2U);
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument
    // in two.
    QVERIFY((options->model.faults.splitAt == std::vector<std::size_t>{1, 8}));
    // Given in milliseconds but held in microseconds, so 5 becomes 5000; the conversion gives
    // QCOMPARE the same type on both sides.
    QCOMPARE(options->model.faults.splitGap, std::chrono::microseconds(5ms));
    QCOMPARE(options->linkPath, std::string("/tmp/a=b"));
    QCOMPARE(options->model.brightness, 7);
    QVERIFY(!options->logFrames);

    // A switch that stands alone refuses a joined value instead of ignoring it.
    QCOMPARE(usageError(parse({"--quiet=yes"})), QString("--quiet nie przyjmuje wartości"));
    // Nothing after the equals sign still counts as a value, an empty one, so it fails as a bad
    // number and not as a missing value.
    QCOMPARE(usageError(parse({"--seed="})), QString("--seed: zła liczba ''"));
}

// The two settings are independent: --any-speed leaves pacing on, and --no-pace leaves the speed
// check strict. --strict-speed only spells out the default, so its row expects the same as no
// arguments at all.
void TestSimOptions::speedIsStrictUnlessRelaxed_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("anySpeed");
    QTest::addColumn<bool>("pacing");
    QTest::newRow("defaults") << QStringList{} << false << true;
    QTest::newRow("--strict-speed") << QStringList{"--strict-speed"} << false << true;
    QTest::newRow("--any-speed") << QStringList{"--any-speed"} << true << true;
    QTest::newRow("--no-pace") << QStringList{"--no-pace"} << false << false;
}

void TestSimOptions::speedIsStrictUnlessRelaxed() {
    QFETCH(QStringList, args);
    QFETCH(bool, anySpeed);
    QFETCH(bool, pacing);
    const ParseResult result = parse(args);
    const auto* options = std::get_if<SimOptions>(&result);
    QVERIFY(options);
    QCOMPARE(options->model.anySpeed, anySpeed);
    QCOMPARE(options->model.pacing, pacing);
}

QTEST_APPLESS_MAIN(TestSimOptions)
#include "tst_simoptions.moc"
