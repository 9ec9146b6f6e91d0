#include <QCoreApplication>

#include <gtest/gtest.h>

// Playback runs in its own thread; its reports come back through the main thread's event loop.
// No sound card: GStreamer plays into a fake sink.
int main(int argc, char** argv)
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
