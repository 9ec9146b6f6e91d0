// Qt Test program of the forms manager: every test class of this folder in turn.
#include "FormsTests.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // "FormLastSizes" goes to the test area, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    int failed = 0;
    failed += QTest::qExec(std::make_unique<RegistryTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<LookupTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<DialogTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<WindowTest>().get(), argc, argv);
    return failed == 0 ? 0 : 1;
}
