#include "platform/module/module.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs headless with a real QApplication, so screens can be
// opened and driven with QTest events, and finds the modules in the build tree.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    module::setTestFolder(QStringLiteral(BSZ_BUILD_MODULE_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
