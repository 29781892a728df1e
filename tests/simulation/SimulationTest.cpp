// LEXORIN_SEEDS=17 replays one seed and LEXORIN_SEEDS=1-1000 runs a range; LEXORIN_TRACE=1 prints every event.
// A long range runs much faster with TMPDIR in memory. Pipe the output: a full disk also refuses a log file.

#include "simulation/Simulation.h"

#include <QFontDatabase>

#include <iostream>

namespace {

constexpr qsizetype EVENTS_SHOWN = 60;

auto seeds()
{
    const QStringList ends = qEnvironmentVariable("LEXORIN_SEEDS", "1-6").split('-');
    return testing::Range(ends.first().toUInt(), ends.last().toUInt() + 1);
}

/// The game rightly complains of full disks and corrupt tables all the time. The journey sees QML's warnings first.
void printOnlyFatal(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) std::cerr << qPrintable(message) << std::endl;
}

QString lastEvents(const Diary &diary)
{
    return diary.lines().last(std::min(EVENTS_SHOWN, diary.lines().size())).join('\n');
}

class SimulatedWeeks : public testing::TestWithParam<quint32> {
public:
    static void SetUpTestSuite()
    {
        // Every tap runs the event loop, which would draw a frame that nobody looks at.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "3600000");
        // The system's font library may write a cache into the home folder, which is none of the game's doing.
        QFontDatabase::families();
    }

    static void TearDownTestSuite()
    {
        for (const auto &[event, count] : _totals.asKeyValueRange())
            std::cout << qPrintable(QString("%1  %2\n").arg(count, 9).arg(event));
        _totals.clear();
    }

protected:
    SimulatedWeeks() : _handler(qInstallMessageHandler(printOnlyFatal)) {}
    ~SimulatedWeeks() override { qInstallMessageHandler(_handler); }

    static Diary simulate(quint32 seed)
    {
        Diary diary;
        QString failure;
        {
            Simulation simulation(seed);
            try {
                simulation.TestBody();
            } catch (const std::runtime_error &error) {
                failure = error.what();
            }
            diary = simulation.diary();
        }
        EXPECT_TRUE(failure.isEmpty()) << qPrintable(lastEvents(diary)) << "\nLEXORIN_SEEDS=" << seed
                                       << " fails: " << qPrintable(failure);
        for (const auto &[event, count] : diary.tally().asKeyValueRange())
            _totals[event] += count;
        return diary;
    }

private:
    static inline Diary::Tally _totals;
    QtMessageHandler _handler;
};

TEST_P(SimulatedWeeks, LoseNothingAndNeverGetStuck)
{
    simulate(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seed, SimulatedWeeks, seeds(), testing::PrintToStringParamName());

using SimulationItself = SimulatedWeeks;

TEST_F(SimulationItself, ReplaysASeedExactlyAndGetsQuizzesPlayed)
{
    const Diary first = simulate(0);
    EXPECT_EQ(first.lines(), simulate(0).lines());
    EXPECT_GT(first.tally()["play of level"], 0);
}

} // namespace
