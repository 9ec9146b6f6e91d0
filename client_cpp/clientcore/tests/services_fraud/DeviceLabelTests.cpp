#include "FakeTree.h"

#include "clientcore/services/device/DeviceLabel.h"

namespace {

namespace device = Poker::cc::device;
using vex::base::CStringUtf8;

TEST(DeviceLabelTest, MachineIdIsHashedNeverReturnedRaw)
{
    FakeTree tree;
    tree.file("etc/machine-id", "0123456789abcdef0123456789abcdef\n");
    // HMAC-SHA256 under the application key, computed with Python's hmac module.
    EXPECT_EQ(device::readMachineGuid(tree.root()), CStringUtf8("8a21f9b8-cea2-a8e2-d7f5-c5675baaae95"));

    FakeTree dbus;
    dbus.file("var/lib/dbus/machine-id", "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(device::readMachineGuid(dbus.root()), CStringUtf8("8a21f9b8-cea2-a8e2-d7f5-c5675baaae95"));

    FakeTree zero;
    zero.file("etc/machine-id", "00000000000000000000000000000000\n");
    EXPECT_TRUE(device::readMachineGuid(zero.root()).empty());
    FakeTree none;
    EXPECT_TRUE(device::readMachineGuid(none.root()).empty());
}

TEST(DeviceLabelTest, ProcessorIdHasTheWmiLayout)
{
    const CStringUtf8 id = device::queryProcessorId();
#if defined(__x86_64__)
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(QByteArray(id.c_str()).toUpper(), QByteArray(id.c_str()));
    bool hex = false;
    const qulonglong edx = QByteArray(id.c_str(), 8).toULongLong(&hex, 16);
    EXPECT_TRUE(hex);
    EXPECT_EQ(edx & 1u, 1u); // every x86-64 processor has the FPU bit
#else
    EXPECT_TRUE(id.empty());
#endif
}

QByteArray edid(const QByteArray& serialText, quint32 serialNumber)
{
    QByteArray block(128, '\0');
    block.replace(0, 8, QByteArray::fromHex("00ffffffffffff00"));
    for (int i = 0; i < 4; ++i)
        block[12 + i] = static_cast<char>((serialNumber >> (8 * i)) & 0xFF);
    if (!serialText.isEmpty()) {
        // Second descriptor: tag 0xFF, text padded with a line feed and blanks to 13 bytes.
        QByteArray text = (serialText + "\n").leftJustified(13, ' ');
        block.replace(72, 18, QByteArray::fromHex("000000ff00") + text);
    }
    return block;
}

TEST(DeviceLabelTest, BoardAndMonitorSerialsFromSys)
{
    FakeTree tree;
    tree.file("sys/class/dmi/id/board_serial", "BSN-0042 \n");
    tree.file("sys/class/drm/card0-DP-1/status", "disconnected\n");
    tree.file("sys/class/drm/card0-DP-1/edid", edid("WRONG", 0));
    tree.file("sys/class/drm/card0-HDMI-A-1/status", "connected\n");
    tree.file("sys/class/drm/card0-HDMI-A-1/edid", edid("CN0ABC123", 12345));
    EXPECT_EQ(device::queryBaseBoardSerial(tree.root()), CStringUtf8("BSN-0042"));
    EXPECT_EQ(device::queryMonitorSerial(tree.root()), CStringUtf8("CN0ABC123"));

    FakeTree bare;
    EXPECT_TRUE(device::queryBaseBoardSerial(bare.root()).empty());
    EXPECT_TRUE(device::queryMonitorSerial(bare.root()).empty());

    EXPECT_EQ(device::monitorSerialFromEdid(edid("", 12345)), CStringUtf8("12345")); // 39 30 00 00
    EXPECT_TRUE(device::monitorSerialFromEdid(edid("", 0)).empty());
    EXPECT_TRUE(device::monitorSerialFromEdid(QByteArray(128, 'x')).empty());
    EXPECT_TRUE(device::monitorSerialFromEdid(edid("X", 1).left(100)).empty());
}

TEST(DeviceLabelTest, SerialArrayTextKeepsPrintableLowBytes)
{
    struct Row {
        const char* text;
        const char* serial;
    };
    const Row rows[] = {
        {"[48,49,50,0,0,0]", "012"}, {"[300,200,65]", ",A"}, // 300 & 0xFF = 44 ','; 200 skipped
        {"[x,66,-191]", "BA"},         {"plain", "plain"},  {"[]", ""}, {"[", "["},
    };
    for (const Row& row : rows)
        EXPECT_EQ(device::decodeSerialNumberArray(row.text), CStringUtf8(row.serial)) << row.text;
}

} // namespace
