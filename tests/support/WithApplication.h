#pragma once
// Test suites whose forms or pictures need a QApplication get one per suite,
// offscreen unless a platform is set. It goes before the process ends: Qt's
// own clean-up at exit would find its platform gone.

#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace velkora::testsupport {

template <typename Base = ::testing::Test>
class WithApplication : public Base {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }

private:
    inline static int argc = 1;
    inline static char name[] = "velkora-test";
    inline static char *argv[] = {name, nullptr};
    inline static std::unique_ptr<QApplication> application;
};

// The first widget of type W in the form that shows the text.
template <typename W>
W *childWithText(QWidget &form, const QString &text)
{
    for (W *w : form.findChildren<W *>())
        if (w->text() == text)
            return w;
    return nullptr;
}

// The texts of a list's items, without surrounding blanks.
inline QStringList itemTexts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text().trimmed();
    return texts;
}

} // namespace velkora::testsupport
