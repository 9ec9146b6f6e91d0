#pragma once

#include "base/tests/TempFolder.h"
#include "clientcore/services/settings/CCipherSecrets.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace Poker::cc::test {

// A per-user store in a fresh folder and the fixture cipher settings.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("VelmoraTest");
        QCoreApplication::setApplicationName("ServicesTest");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(m_folder.path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(m_folder.path()));
        QString error;
        ASSERT_TRUE(CCipherSecrets::loadFile(VEX_TEST_DATA_DIR "/cipher.ini", &error)) << error.toStdString();
    }
    void TearDown() override { CCipherSecrets::reset(); }

    std::string path(const std::string& name) const { return m_folder / name; }

    vex::base::test::TempFolder m_folder{"vexsettings"};
};

} // namespace Poker::cc::test
