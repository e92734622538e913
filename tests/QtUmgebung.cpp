// One application object for a whole test program (offscreen unless a platform is set), so
// that tests may use timers and event loops, and widgets where the floor has windows. The
// window tests of every floor together get the program's own, so the general error display is
// under test as well; a floor's test program gets the plainest object its libraries allow.
#if defined(ORVAN_TEST_ORVAN_APPLIKATION)
#include "app/ui/TOrvanApplikation.h"
using TTestApplikation = TOrvanApplikation;
#elif defined(ORVAN_TEST_FENSTER)
#include <QApplication>
using TTestApplikation = QApplication;
#else
#include <QCoreApplication>
using TTestApplikation = QCoreApplication;
#endif

#include <gtest/gtest.h>

namespace {

class TQtUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "orvan-test";
        static char* argv[] = {name, nullptr};
        FAnwendung = new TTestApplikation(argc, argv);
    }
    void TearDown() override { delete FAnwendung; }

private:
    TTestApplikation* FAnwendung = nullptr;
};

const auto* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TQtUmgebung);

} // namespace
