#pragma once
// Test suites whose windows depend on the screen's size get a QApplication on
// one offscreen screen of that size (the offscreen platform's own screen is
// 800 x 600). Windows there have frames, so a frame can be checked against
// the screen's work area.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velkora::testsupport {

template <int Width, int Height, typename Base = ::testing::Test>
class WithScreen : public Base {
protected:
    static constexpr int kScreenWidth = Width;
    static constexpr int kScreenHeight = Height;

    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        const QString config = folder->filePath("screens.json");
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(Width)
                       .arg(Height)
                       .toUtf8());
        file.close();
        previousPlatform = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite()
    {
        application.reset();
        qputenv("QT_QPA_PLATFORM", previousPlatform);
        folder.reset();
    }

private:
    inline static int argc = 1;
    inline static char name[] = "velkora-test";
    inline static char *argv[] = {name, nullptr};
    inline static std::unique_ptr<QApplication> application;
    inline static std::unique_ptr<QTemporaryDir> folder;
    inline static QByteArray previousPlatform;
};

} // namespace velkora::testsupport
