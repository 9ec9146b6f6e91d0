// The Linux boxes of the crash-dump upload: real Qt Quick windows, answered by pressing their
// buttons or closing them.
#include "crash/CQuickCrashDumpDialogs.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTimer>
#include <QVariant>
#include <QWindow>

namespace Poker::common::test {
namespace {

// Presses the named button (or closes the window for an empty name) once the box is shown, and
// remembers the box's text and whether it offered Cancel.
struct Presser {
    QString button;
    QString text;
    bool cancelShown = false;

    void operator()(QObject* box)
    {
        text = box->findChild<QObject*>("message")->property("text").toString();
        cancelShown = box->findChild<QObject*>("cancelButton")->property("visible").toBool();
        QTimer::singleShot(0, box, [box, name = button] {
            if (name.isEmpty())
                static_cast<QWindow*>(box)->close();
            else
                QMetaObject::invokeMethod(box->findChild<QObject*>(name), "pressed");
        });
    }
};

TEST(QuickCrashBoxesTest, TheQuestionIsAnsweredByItsButtonsOrTheClosedWindow)
{
    struct Row {
        const char* press; // "" closes the window
        bool ok;
    };
    for (const Row& row : {Row{"okButton", true}, Row{"cancelButton", false}, Row{"", false}}) {
        CQuickCrashDumpDialogs boxes;
        Presser presser;
        presser.button = row.press;
        boxes.onShown = std::ref(presser);
        EXPECT_EQ(boxes.askQuestion("Send 1.5 MiB?", "Velmora", "Send", "Don't send"), row.ok) << row.press;
        EXPECT_EQ(presser.text, "Send 1.5 MiB?");
        EXPECT_TRUE(presser.cancelShown);
    }
}

TEST(QuickCrashBoxesTest, InformationAndWarningOfferOnlyOk)
{
    CQuickCrashDumpDialogs boxes;
    Presser presser;
    presser.button = "okButton";
    boxes.onShown = std::ref(presser);
    boxes.showWarning("Write to support", "Velmora", "OK");
    EXPECT_EQ(presser.text, "Write to support");
    EXPECT_FALSE(presser.cancelShown);
}

} // namespace
} // namespace Poker::common::test
