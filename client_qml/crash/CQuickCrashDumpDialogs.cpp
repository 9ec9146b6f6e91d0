#include "crash/CQuickCrashDumpDialogs.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QVariantMap>

#include <memory>

namespace Poker::common {

namespace {

Q_LOGGING_CATEGORY(lcCrashBox, "Velmora.CrashDump")

// Plain Qt Quick items only: the box shows before the application's own QML modules are loaded.
// `answer`: 0 open, 1 OK, 2 Cancel (also the window's close button).
constexpr const char* kBoxQml = R"(
import QtQuick
import QtQuick.Window

Window {
    id: box
    property string text
    property string okCaption
    property string cancelCaption
    property bool warning: false
    property int answer: 0
    width: 460
    height: column.implicitHeight + 32
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    visible: true
    onClosing: function(close) { if (answer === 0) answer = 2 }

    component BoxButton: Rectangle {
        property alias caption: label.text
        signal pressed
        width: Math.max(96, label.implicitWidth + 24)
        height: 32
        radius: 4
        color: area.pressed ? "#c8c8c8" : "#e4e4e4"
        Text { id: label; anchors.centerIn: parent }
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.pressed() }
    }

    Column {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 16
        Text {
            objectName: "message"
            width: parent.width
            text: box.text
            wrapMode: Text.Wrap
            color: box.warning ? "#8a1f11" : "#202020"
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            BoxButton { objectName: "okButton"; caption: box.okCaption; onPressed: box.answer = 1 }
            BoxButton {
                objectName: "cancelButton"
                visible: box.cancelCaption.length > 0
                caption: box.cancelCaption
                onPressed: box.answer = 2
            }
        }
    }
}
)";

} // namespace

bool CQuickCrashDumpDialogs::show(const QString& text, const QString& title, const QString& okCaption,
                                  const QString& cancelCaption, bool warning)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kBoxQml, QUrl());
    const QVariantMap properties{{"text", text},         {"title", title},    {"okCaption", okCaption},
                                 {"cancelCaption", cancelCaption}, {"warning", warning}};
    std::unique_ptr<QObject> box(component.createWithInitialProperties(properties));
    if (!box) {
        qCWarning(lcCrashBox).noquote() << "Cannot show the crash dump box:" << component.errorString();
        return false;
    }
    QEventLoop loop;
    QQmlProperty answer(box.get(), "answer");
    answer.connectNotifySignal(&loop, SLOT(quit()));
    if (onShown)
        onShown(box.get());
    if (answer.read().toInt() == 0)
        loop.exec(QEventLoop::DialogExec);
    return answer.read().toInt() == 1;
}

bool CQuickCrashDumpDialogs::askQuestion(const QString& text, const QString& title, const QString& okCaption,
                                         const QString& cancelCaption)
{
    return show(text, title, okCaption, cancelCaption, false);
}

void CQuickCrashDumpDialogs::showInformation(const QString& text, const QString& title, const QString& okCaption)
{
    show(text, title, okCaption, {}, false);
}

void CQuickCrashDumpDialogs::showWarning(const QString& text, const QString& title, const QString& okCaption)
{
    show(text, title, okCaption, {}, true);
}

} // namespace Poker::common
