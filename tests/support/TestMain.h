#pragma once
// The tests of a folder are one program: each test file registers itself by
// its file name, and a run picks one by that name, so every test file still
// runs in a process of its own (fresh windows, services and settings).
//   fines_tests tst_multe [QTest options and functions]
//
// A test file keeps its code in a namespace named after the file: the files
// of a folder are compiled together, where helpers of the same name in two
// files would otherwise meet.

#include "support/ModalWatch.h"

#include <QTest>

namespace nxt {

using TestProgram = int (*)(int argc, char **argv);

// Registers `run` under the base name of `file` (its __FILE__).
bool addTestProgram(const char *file, TestProgram run);

} // namespace nxt

// The three forms of Qt's own QTEST_MAIN: with a widget application, with a
// core application, with none. A widget test runs under the modal watch.
#define NX_TEST_WITH(TestObject, ...) \
    int runTestObject(int argc, char **argv) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    NX_TEST_PROGRAM(runTestObject)

#define NX_TEST_MAIN(TestObject) \
    NX_TEST_WITH(TestObject, QTEST_MAIN_SETUP() const nxt::ModalWatch modalWatch;)
#define NX_TEST_GUILESS_MAIN(TestObject) NX_TEST_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define NX_TEST_APPLESS_MAIN(TestObject) NX_TEST_WITH(TestObject)

// A test file with a main of its own (one that prepares the platform before
// the application exists) registers that function instead, and starts the
// modal watch once its application exists.
#define NX_TEST_PROGRAM(run) [[maybe_unused]] const bool testProgramAdded = nxt::addTestProgram(__FILE__, run);
