// Qt Test program of the QML application manager: every test class of this folder in turn.
#include "FacadeTests.h"
#include "FlowTests.h"
#include "SessionDurationTests.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // The settings the manager writes go to the test area, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    int failed = 0;
    failed += QTest::qExec(std::make_unique<FacadeTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<AlertTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<TableFlowTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<TournamentFlowTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<LoginFlowTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<DispatchTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<WiringTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<OwnerTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<EnginesTest>().get(), argc, argv);
    failed += QTest::qExec(std::make_unique<SessionDurationTest>().get(), argc, argv);
    return failed == 0 ? 0 : 1;
}
