#include "clientcore/services/settings/CSettingsStore.h"
#include "clientcore/services/sounds/CSoundInfo.h"
#include "clientcore/services/sounds/CSoundsManager.h"
#include "clientcore/services/sounds/CSoundsManagerPlayingThread.h"
#include "clientcore/services/sounds/CSoundsManagerProxy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using Poker::cc::CSettingsStore;
using Poker::cc::CSoundInfo;
using Poker::cc::CSoundsManager;

// A 0.1 s mono 8 kHz 16-bit PCM WAV of silence: RIFF header, "fmt " chunk of 16 bytes, "data".
QByteArray wavBytes()
{
    const quint32 samples = 800;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    bytes.append(QByteArray(samples * 2, '\0'));
    return bytes;
}

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("VelmoraTest");
        QCoreApplication::setApplicationName("SoundsTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("settings"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath("settings"));
        write("sounds/turn.wav", wavBytes());
        write("sounds/cards/deal.wav", wavBytes());
    }
    void write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QUrl list(const QByteArray& json)
    {
        write("sounds/sound.json", json);
        return QUrl::fromLocalFile(m_dir.filePath("sounds/sound.json"));
    }
    // Loads the list and waits until the sound thread takes requests.
    void load(CSoundsManager& manager, const QUrl& url)
    {
        manager.loadSounds(url);
        QDeadlineTimer deadline(5000);
        while (manager.playingThread() && !manager.playingThread()->isReady() && !deadline.hasExpired())
            QThread::msleep(1);
    }
    QUrl fileUrl(const QString& relative) const { return QUrl::fromLocalFile(m_dir.filePath(relative)); }

    QTemporaryDir m_dir;
};

constexpr const char* kList = R"([
  {"key": "sound-type.yourturn", "path": "turn.wav", "extra": 1},
  {"key": "sound-type.movecard", "path": "turn.wav"},
  {"key": "sound-type.movecard", "path": "cards/deal.wav"},
  {"key": "sound-type.unknown", "path": "turn.wav"},
  {"key": "sound-type.click", "path": ""},
  {"key": "sound-type.action-fold", "path": "turn.wav"}
])";

TEST_F(SoundsTest, ListKeepsKnownKeysAndTheLaterDuplicate)
{
    CSoundsManager manager(true);
    load(manager, list(kList));
    EXPECT_EQ(manager.soundsList().size(), 3);
    auto* card = qobject_cast<CSoundInfo*>(manager.getSound("sound-type.movecard"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->path(), fileUrl("sounds/cards/deal.wav"));
    EXPECT_EQ(card->parent(), &manager); // never owned by QML
    EXPECT_EQ(manager.getSound("sound-type.click"), nullptr);
    EXPECT_EQ(manager.getSound("sound-type.unknown"), nullptr);
}

TEST_F(SoundsTest, VolumeIsClippedAndWrittenOnlyOnChange)
{
    CSoundsManager manager(true);
    auto* option = manager.soundOption();
    int signals_ = 0;
    QObject::connect(option, &Poker::cc::CSoundSwitch::volumeChanged, [&] { ++signals_; });
    option->setVolume(150); // 150 differs from the stored 100: signal, and 100 written
    EXPECT_EQ(option->volume(), 100u);
    EXPECT_EQ(signals_, 1);
    EXPECT_TRUE(CSettingsStore().contains("Sounds/master/volume"));
    CSettingsStore().remove("Sounds/master/volume");
    option->setVolume(100);
    EXPECT_EQ(signals_, 1);
    EXPECT_FALSE(CSettingsStore().contains("Sounds/master/volume"));
    option->setVolume(30);
    EXPECT_EQ(CSettingsStore().getInt("Sounds/master/volume", -1), 30);

    CSoundsManager reread(false); // the settings win over the configuration's default
    EXPECT_EQ(reread.soundOption()->volume(), 30u);
    EXPECT_FALSE(reread.soundOption()->enabled());
}

TEST_F(SoundsTest, ChosenPathIsKeptAndResetToTheListFile)
{
    CSoundsManager manager(true);
    load(manager, list(kList));
    auto* turn = qobject_cast<CSoundInfo*>(manager.getSound("sound-type.yourturn"));
    int signals_ = 0;
    QObject::connect(turn, &CSoundInfo::pathChanged, [&] { ++signals_; });
    turn->resetPath(); // already the default: nothing
    EXPECT_EQ(signals_, 0);
    EXPECT_FALSE(CSettingsStore().contains("Sounds/sound-type.yourturn/path"));

    turn->setPath(fileUrl("sounds/cards/deal.wav"));
    EXPECT_EQ(CSettingsStore().getString("Sounds/sound-type.yourturn/path"),
              vex::base::CStringUtf8(m_dir.filePath("sounds/cards/deal.wav").toUtf8().constData()));
    CSoundsManager reread(true);
    load(reread, list(kList));
    EXPECT_EQ(qobject_cast<CSoundInfo*>(reread.getSound("sound-type.yourturn"))->path(),
              fileUrl("sounds/cards/deal.wav"));

    turn->resetPath();
    EXPECT_EQ(signals_, 2);
    EXPECT_EQ(turn->path(), fileUrl("sounds/turn.wav"));
    EXPECT_FALSE(CSettingsStore().contains("Sounds/sound-type.yourturn/path"));
}

} // namespace

namespace {

// A sound thread held by its back end (here: a call that blocks inside the thread) is not
// waited for without end: the stop reports the time-out, and a later stop succeeds once the
// thread is free again.
TEST_F(SoundsTest, StopWithinGivesUpOnAThreadThatDoesNotAnswer)
{
    CSoundsManager manager(true);
    load(manager, list(kList));
    Poker::cc::CSoundsManagerPlayingThread* thread = manager.playingThread();
    ASSERT_TRUE(thread && thread->isReady());

    std::atomic<bool> release{false};
    std::atomic<bool> blocked{false};
    QMetaObject::invokeMethod(thread->proxy(), [&] {
        blocked = true;
        while (!release)
            QThread::msleep(1);
    });
    QDeadlineTimer untilBlocked(5000);
    while (!blocked && !untilBlocked.hasExpired())
        QThread::msleep(1);
    ASSERT_TRUE(blocked);

    EXPECT_FALSE(thread->stopWithin(QDeadlineTimer(100)));
    EXPECT_TRUE(thread->isRunning());
    release = true;
    EXPECT_TRUE(thread->stopWithin(QDeadlineTimer(5000)));
}

} // namespace

namespace {

// A generated WAV played through the sound thread (no sound card: the back end's fake output);
// the master and the per-sound switches and volumes decide whether and how loud. Two files in a
// row: a freshly loaded file must not hang the thread (see playInThread).
TEST_F(SoundsTest, PlaysAtTheCombinedVolumeUnlessMuted)
{
    CSoundsManager manager(true);
    load(manager, list(kList));
    Poker::cc::CSoundsManagerPlayingThread* thread = manager.playingThread();
    ASSERT_TRUE(thread && thread->isReady());
    std::mutex lock;
    std::vector<std::pair<QUrl, float>> started;
    QObject::connect(thread, &Poker::cc::CSoundsManagerPlayingThread::playbackStarted, thread,
                     [&](const QUrl& url, float volume) {
                         std::lock_guard guard(lock);
                         started.emplace_back(url, volume);
                     }, Qt::DirectConnection);

    // Muted requests are dropped before they reach the thread; had they been posted, they would
    // have started too.
    auto* turn = qobject_cast<CSoundInfo*>(manager.getSound("sound-type.yourturn"));
    manager.soundOption()->setEnabled(false);
    manager.playSound("sound-type.yourturn");
    manager.soundOption()->setEnabled(true);
    turn->setEnabled(false);
    manager.playSound("sound-type.yourturn");
    turn->setEnabled(true);
    manager.soundOption()->setVolume(0);
    manager.playSound("sound-type.yourturn");

    manager.soundOption()->setVolume(50);
    turn->setVolume(40);
    manager.playSound("sound-type.yourturn");
    manager.playSound("sound-type.movecard");
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        std::lock_guard guard(lock);
        if (started.size() >= 2)
            break;
    }
    QThread::msleep(200); // time for a request that should not have been made
    std::lock_guard guard(lock);
    // A file starts once it has loaded, so the two may start in either order.
    std::sort(started.begin(), started.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].first, fileUrl("sounds/cards/deal.wav"));
    EXPECT_FLOAT_EQ(started[0].second, 0.5f);
    EXPECT_EQ(started[1].first, fileUrl("sounds/turn.wav"));
    EXPECT_FLOAT_EQ(started[1].second, 0.2f); // 50 % of 40 %
}

} // namespace

#include "../services_events/TestDataModel.h"
#include "clientcore/services/notifications/CNotificationPumpBase.h"

namespace {

// The notification of changed sound options makes the views of the master option and of every
// sound, also of a list loaded later, re-read their values.
TEST_F(SoundsTest, SoundOptionNotificationsRefreshTheViews)
{
    Poker::cdm::CClientDataModel model(Poker::CMessageFactory::instance(), Poker::cc::test::manualPasses());
    Poker::cc::CNotificationPumpBase pump(&model, false);
    pump.releasePause();
    CSoundsManager manager(true);
    manager.attachNotifications(&model, &pump);
    load(manager, list(kList));
    int masterSignals = 0;
    int pathSignals = 0;
    QObject::connect(manager.soundOption(), &Poker::cc::CSoundSwitch::volumeChanged, [&] { ++masterSignals; });
    QObject::connect(qobject_cast<CSoundInfo*>(manager.getSound("sound-type.yourturn")), &CSoundInfo::pathChanged,
                     [&] { ++pathSignals; });
    const auto deliver = [&](int type, int waitMs) {
        Poker::cdm::postNotification(model.notifications(), type);
        model.runPass();
        QDeadlineTimer deadline(waitMs);
        while (!deadline.hasExpired() && (masterSignals == 0 || pathSignals == 0))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    deliver(83, 200); // another type: nothing
    EXPECT_EQ(masterSignals, 0);
    deliver(Poker::cc::CSoundSwitch::kSoundOptionsChanged, 5000);
    EXPECT_EQ(masterSignals, 1);
    EXPECT_EQ(pathSignals, 1);
}

} // namespace
