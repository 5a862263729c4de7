// The fault plan: every fault strikes exactly the answers its rule and seed name, and nothing else.
#include "ControllerModel.h"
#include "SimFrames.h"

#include <QTest>

#include <set>

using namespace vantrel;
using namespace vantrel::sim;
using namespace vantrel::simtest;
using namespace std::chrono_literals;

namespace {

// Answers to `count` test-connection frames, one feed each: what came out for every request.
std::vector<std::vector<Emission>> run(const FaultPlan& plan, int count) {
    // Each call builds a fresh model, so answers are numbered from 1 again and two runs of one
    // plan can be compared.
    ModelOptions options;
    options.faults = plan;
    ControllerModel model(options);
    std::vector<std::vector<Emission>> answers;
    for (int i = 0; i < count; ++i)
        answers.push_back(model.feed(command(cmd_TestConnect)));
    return answers;
}

// Chance keeps its default, so the count alone decides.
FaultRule everyNth(std::uint32_t n) {
    FaultRule rule;
    rule.every = n;
    return rule;
}

FaultRule withChance(double chance) {
    FaultRule rule;
    rule.chance = chance;
    return rule;
}

// Whether what came out for one request shows the fault.
bool shows(Fault fault, const std::vector<Emission>& out, const FaultPlan& plan) {
    // The undisturbed answer, needed to tell noise followed by an intact answer from an answer
    // that was merely cut in two.
    const Bytes good = responseFrame(cmd_TestConnect);
    switch (fault) {
    case Fault::Drop:
        return out.empty();
    case Fault::Corrupt:
        // A corrupted answer still comes out as one piece, and is recognised only by its failing
        // checksum.
        return out.size() == 1 && !verifyChecksum(out[0].bytes);
    case Fault::Delay:
        return out.size() == 1 && out[0].delay == plan.delayBy;
    case Fault::Split:
        return out.size() > 1;
    case Fault::Noise:
        return out.size() == 2 && out[0].bytes.size() == plan.noiseBytes && out[1].bytes == good;
    }
    // Reached only by a value outside the cases above.
    return false;
}

// The times, sizes and cuts are filled in for every kind of fault, but only the chosen fault gets
// a rule.
FaultPlan planFor(Fault fault, FaultRule rule, std::uint64_t seed = 1) {
    FaultPlan plan;
    plan.seed = seed;
    plan.delayBy = 250ms;
    plan.splitAt = {1, 8};
    plan.splitGap = 5ms;
    plan.noiseBytes = 6;
    // ruleOf gives access to the plan's own rule for this fault, so the assignment changes the
    // plan itself.
    ruleOf(plan, fault) = rule;
    return plan;
}

// Gives the numbers of the struck answers, counted from 1 as the rules count them, hence the i + 1
// for a position in the vector.
std::set<int> struck(Fault fault, const FaultPlan& plan, int count) {
    std::set<int> numbers;
    const auto answers = run(plan, count);
    for (int i = 0; i < count; ++i)
        if (shows(fault, answers[static_cast<std::size_t>(i)], plan))
            numbers.insert(i + 1);
    return numbers;
}

} // namespace

// Lets a Fault travel through the test table's columns. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(vantrel::sim::Fault)

class TestFaultPlan : public QObject {
    Q_OBJECT

private slots:
    void noPlanNoFault();
    void everyNthAnswer_data();
    void everyNthAnswer();
    void dropAtStrikesTheNamedAnswers();
    void chanceFollowsTheSeed_data();
    void chanceFollowsTheSeed();
    void splitCutsWhereAskedAndKeepsTheBytes();
    void noiseIsFixedByTheSeed();
    void stopAfterHangsTheController();
    void closeAfterPullsTheAdapterAfterTheAnswer();
    void badFramesAreReportedButNotCounted();
};

void TestFaultPlan::noPlanNoFault() {
    for (const auto& out : run(FaultPlan{}, 50)) {
        // Unharmed means all three: one piece, the exact bytes and no delay.
        QCOMPARE(out.size(), std::size_t{1});
        QVERIFY(out[0].bytes == responseFrame(cmd_TestConnect));
        QCOMPARE(out[0].delay.count(), 0);
    }
}

void TestFaultPlan::everyNthAnswer_data() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("drop") << Fault::Drop;
    QTest::newRow("corrupt") << Fault::Corrupt;
    QTest::newRow("delay") << Fault::Delay;
    QTest::newRow("split") << Fault::Split;
    QTest::newRow("noise") << Fault::Noise;
}

void TestFaultPlan::everyNthAnswer() {
    QFETCH(Fault, fault);
    // A struck answer still takes up its number. If the dropped third one did not count, the next
    // to go missing would be the seventh request, not the sixth.
    QCOMPARE(struck(fault, planFor(fault, everyNth(3)), 12), (std::set<int>{3, 6, 9, 12}));
}

// Alone, or beside a rule: the answers named, and only those, go missing as well.
void TestFaultPlan::dropAtStrikesTheNamedAnswers() {
    FaultPlan plan;
    plan.dropAt = {1, 7, 8};
    QCOMPARE(struck(Fault::Drop, plan, 12), (std::set<int>{1, 7, 8}));
    plan.drop = everyNth(5);
    // The rule adds 5 and 10 to the named 1, 7 and 8. Dropping the first answer does not shift the
    // rule's count.
    QCOMPARE(struck(Fault::Drop, plan, 12), (std::set<int>{1, 5, 7, 8, 10}));
}

void TestFaultPlan::chanceFollowsTheSeed_data() {
    // Same rows as the other test, so a fault added there is tried here too.
    everyNthAnswer_data();
}

// The answers struck by chance are the ones the seed's draws put below it, the share is about
// the chance, another seed strikes others, and the same seed strikes the same again.
void TestFaultPlan::chanceFollowsTheSeed() {
    QFETCH(Fault, fault);
    constexpr int count = 2000;
    const FaultPlan plan = planFor(fault, withChance(0.3), 42);
    const std::set<int> hits = struck(fault, plan, count);

    // The expected set is worked out without the model, from seed, fault and answer number alone.
    // Matching it shows that the model numbers its answers from 1 and compares each draw with the
    // chance in the same way.
    std::set<int> drawn;
    for (int n = 1; n <= count; ++n)
        if (seededDraw(42, fault, static_cast<std::uint64_t>(n)) < 0.3)
            drawn.insert(n);
    QCOMPARE(hits, drawn);
    // 0.3 of 2000 is 600, and the limits lie almost five standard deviations away on either side.
    // With the seed fixed, the result does not vary between runs.
    QVERIFY2(hits.size() > 500 && hits.size() < 700, qPrintable(QString::number(hits.size())));
    QCOMPARE(struck(fault, plan, count), hits);
    QVERIFY(struck(fault, planFor(fault, withChance(0.3), 43), count) != hits);
}

void TestFaultPlan::splitCutsWhereAskedAndKeepsTheBytes() {
    FaultPlan plan = planFor(Fault::Split, everyNth(1));
    // Positions 0 and 99 cut nothing off the 16 bytes, and the others take effect in rising order.
    // Cuts at 1 and 8 give pieces of 1, 7 and 8 bytes.
    plan.splitAt = {8, 0, 1, 99}; // unsorted, with positions outside the answer
    const auto out = run(plan, 1).front();
    QCOMPARE(out.size(), std::size_t{3});
    QCOMPARE(out[0].bytes.size(), std::size_t{1});
    QCOMPARE(out[1].bytes.size(), std::size_t{7});
    QCOMPARE(out[2].bytes.size(), std::size_t{8});
    QCOMPARE(out[0].delay.count(), 0);
    // The first piece leaves at once, the next carries the gap from the plan.
    QCOMPARE(out[1].delay, std::chrono::microseconds(5ms));
    // Put back together, the pieces must be the plain answer: a split loses, repeats and reorders
    // nothing.
    Bytes joined;
    for (const auto& e : out)
        joined.insert(joined.end(), e.bytes.begin(), e.bytes.end());
    QVERIFY(joined == responseFrame(cmd_TestConnect));
}

void TestFaultPlan::noiseIsFixedByTheSeed() {
    const FaultPlan plan = planFor(Fault::Noise, everyNth(1), 7);
    const auto first = run(plan, 3);
    const auto again = run(plan, 3);
    // The first emission for a request is the noise, and the second argument of noiseFor is the
    // answer's number, counted from 1.
    QVERIFY(first[0][0].bytes == noiseFor(plan, 1));
    QVERIFY(first[2][0].bytes == again[2][0].bytes);
    // The noise changes from one answer to the next within a run, yet each answer's noise is the
    // same in every run.
    QVERIFY(first[0][0].bytes != first[1][0].bytes);
    QVERIFY(noiseFor(planFor(Fault::Noise, everyNth(1), 8), 1) != noiseFor(plan, 1));
}

void TestFaultPlan::stopAfterHangsTheController() {
    FaultPlan plan;
    plan.stopAfter = 3;
    ModelOptions options;
    options.faults = plan;
    ControllerModel model(options);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(model.feed(command(cmd_TestConnect)).size(), std::size_t{1});
    // From the fourth frame on the controller neither answers nor obeys: the logo is not shown and
    // the speed stays as it was.
    QVERIFY(model.feed(jasnosc(cmd_putLogo, 5)).empty());
    QVERIFY(model.feed(command(cmd_Set115200)).empty());
    QVERIFY(!model.display().graphic.has_value());
    QCOMPARE(model.lineSpeed(), cBaud9600);
    // A hung controller leaves the line open, unlike closeAfter, so the caller sees only silence.
    QVERIFY(!model.lineClosed());
}

void TestFaultPlan::closeAfterPullsTheAdapterAfterTheAnswer() {
    FaultPlan plan;
    plan.closeAfter = 2;
    ModelOptions options;
    options.faults = plan;
    ControllerModel model(options);
    QCOMPARE(model.feed(command(cmd_TestConnect)).size(), std::size_t{1});
    QVERIFY(!model.lineClosed());
    // Both frames arrive in one write; the second one's answer is the last thing on the line.
    Bytes two = command(cmd_GetVersion);
    // Counting the frame fed earlier, the version request is the second and the logo the third.
    // The line closes between them, inside a single feed.
    const Bytes logo = jasnosc(cmd_putLogo, 5);
    two.insert(two.end(), logo.begin(), logo.end());
    const auto out = model.feed(two);
    QCOMPARE(out.size(), std::size_t{1});
    // The second byte of an answer names the command it belongs to, so this is the version's
    // answer.
    QCOMPARE(out[0].bytes[1], cmd_GetVersion);
    QVERIFY(model.lineClosed());
    // The logo frame was in the same write, but it came after the closing and was not carried out.
    QVERIFY(!model.display().graphic.has_value());
    QVERIFY(model.feed(command(cmd_TestConnect)).empty());
}

void TestFaultPlan::badFramesAreReportedButNotCounted() {
    // The callback below keeps a reference to this list, so it is declared before the model and
    // outlives it.
    std::vector<HandledFrame> seen;
    ModelOptions options;
    options.faults.drop = everyNth(2);
    options.onFrame = [&](const HandledFrame& f) { seen.push_back(f); };
    ControllerModel model(options);
    Bytes bad = command(cmd_TestConnect);
    // One byte is changed after the checksum was worked out, so the frame no longer matches it.
    bad[8 - 1] = 0x44;
    model.feed(command(cmd_TestConnect));
    model.feed(bad);
    // If the bad frame counted, this would be the third and the rule for every second answer would
    // spare it.
    model.feed(command(cmd_GetVersion)); // second good frame: its answer is dropped
    QCOMPARE(seen.size(), std::size_t{3});
    QVERIFY(seen[0].checksumOk && seen[0].answered);
    QVERIFY(!seen[1].checksumOk && !seen[1].answered && seen[1].request == bad);
    // A dropped answer is still reported in full, all 16 bytes, with answered set to false.
    QVERIFY(seen[2].checksumOk && !seen[2].answered && seen[2].answer.size() == 16);
    // The dropped answer counts as handled, the bad frame does not.
    QCOMPARE(model.framesHandled(), std::uint64_t{2});
}

// No application object is made: the model answers within the feed call, so these tests need no
// event loop.
QTEST_APPLESS_MAIN(TestFaultPlan)
#include "tst_faultplan.moc"
