// The updater's reports turned into stage signals. Reports made on the GUI thread itself are
// handled at once, so these tests call the report interface directly.
#include "LoaderFixture.h"

namespace Poker::models::test {
namespace {

using M = CApplicationLoaderFormModel;
using Names = std::vector<std::string>;

class StageSignalTest : public LoaderFixture {
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        writeLoaderIni("");
        model = std::make_unique<M>(environment());
        log.attach(*model);
    }

    std::unique_ptr<M> model;
    SignalLog log;
};

TEST_F(StageSignalTest, DownloadedBytesCountEachFileOnceInKilobytes)
{
    struct Step {
        const char* file;
        std::int32_t bytes;
        const char* shown; // file name and floor(total / 1024)
    };
    const Step steps[] = {
        {"a.bin", 1023, "a.bin|0"},
        {"a.bin", 1536, "a.bin|1"}, // the same file: only the growth counts (1536 in all)
        {"b.bin", 1024, "b.bin|2"}, // another file in the slot: its whole count (2560)
        {"b.bin", 512, "b.bin|2"},  // a restarted download never takes bytes away
        {"c.bin", 1536, "c.bin|4"}, // 4096
    };
    for (const Step& step : steps) {
        model->onUpdateProgress(M::Downloading, step.file, 0, 1, step.bytes, 100000);
        ASSERT_EQ(log.names.back(), "DownloadProgress");
        EXPECT_EQ(log.texts.back(), step.shown) << step.file << " " << step.bytes;
    }
    EXPECT_EQ(model->counters().bytesReceived, 4096u);
}

TEST_F(StageSignalTest, SlotsGrowAndMissingSlotsShowInitializing)
{
    model->onUpdateProgress(M::GettingMaintenanceStatus, {}, 3, 0, 1, 9);
    EXPECT_EQ(model->entry(3).stage, M::GettingMaintenanceStatus);
    EXPECT_EQ(model->entry(1).stage, M::Initializing);
    model->handleMarshalledCall(M::StageProgress, {8, 1}); // slot 7 of 0
    EXPECT_EQ(log.names, (Names{"Maintenance", "Initializing"}));
}

TEST_F(StageSignalTest, InstallingNamesTheFileOnlyForOneSlot)
{
    const std::tuple<const char*, std::uint64_t, const char*> cases[] = {
        {"f.so", 0, "f.so"}, {"f.so", 1, "f.so"}, {"f.so", 2, ""}, {"", 1, ""}};
    for (const auto& [text, count, shown] : cases) {
        model->onUpdateProgress(M::Installing, text, 0, count, 8, 9);
        EXPECT_EQ(log.texts.back(), shown) << text << " " << count;
    }
}

TEST_F(StageSignalTest, FinishedUpdaterShowsItsOutcome)
{
    struct Case {
        std::int32_t code;
        const char* message;
        Names shown;
        int level; // of the "Autoupdation issue" report, -2 for none
        const char* reportText;
    };
    const Case cases[] = {
        {M::Canceled, "", {"Canceled"}, 1, "Cancelled: "},
        {M::Canceled, "install 4.0", {"Canceled", "NeedReinstall"}, 2, "Finished with error: install 4.0"},
        {M::Error, "no route", {"Error"}, 2, "An error occurred: no route"},
        {M::Maintenance, "back at six", {"MaintenanceDetected"}, 1, "Maintenance status detected: back at six"},
    };
    for (const Case& c : cases) {
        log.names.clear();
        vex::base::system::CCrashReportSink::clear();
        model->onUpdateResult(c.code, c.message);
        EXPECT_EQ(log.names, c.shown) << c.code << c.message;
        ASSERT_FALSE(issues().empty()) << c.code;
        EXPECT_EQ(issues().back(), std::make_pair(c.level, std::string(c.reportText))) << c.code << c.message;
        EXPECT_FALSE(model->succeeded());
    }
    model->onUpdateResult(M::Done, {});
    EXPECT_EQ(log.names.back(), "Done");
    EXPECT_TRUE(model->succeeded());
}

TEST_F(StageSignalTest, FailedPingWithNothingLeftAsksTheUser)
{
    model->onUpdateProgress(M::PingingServer, {}, 0, 0, 1, 9);
    model->onUpdateResult(M::Error, "ping refused");
    EXPECT_EQ(log.names, (Names{"Pinging", "Error", "ConfirmRetry"}));
    using Issues = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(issues(), (Issues{{1, "Ping failed, cannot request additional update URLs"},
                                {1, "Cannot request additional proxy servers"},
                                {2, "An error occurred: ping refused"},
                                {2, "Ping failed. All retries done, need manual retry"}}));
}

TEST_F(StageSignalTest, StopBeforeStartDoesNothing)
{
    model->stop();
    EXPECT_FALSE(model->updaterRunning());
    EXPECT_TRUE(log.names.empty());
}

} // namespace
} // namespace Poker::models::test
