// The setup dialogs offer the Hamlib daemons: Radio Setup's brand with a
// host:port field, Rotor Setup's interface with one; a bad address is refused
// with the red label, a good one stored.

#include "platform/SettingsFile.h"
#include "radio/ui/RadioSetupDialog.h"
#include "rotor/RotorControl.h"
#include "rotor/ui/RotorSetupDialog.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;

namespace {

// Each test gets a fresh temporary folder as the session's data folder, filled with the shipped
// settings files, so the dialogs read and store copies and never the source tree.
class HamlibSetupForms : public testsupport::WithApplication<> {
protected:
    QTemporaryDir dir;
    tracker::TrackerSession session;
    testsupport::DialogRecorder dialogs;

    void SetUp() override
    {
        session.folders.dataFolder = dir.path() + "/";
        // Only the top-level files are copied, not subfolders.
        for (const QString &file : QDir(VELKORA_SOURCE_DIR "/data/settings/Velkora").entryList(QDir::Files))
            QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/" + file, dir.filePath(file));
    }

    // In Qt, setText alone does not emit textEdited, so the signal is emitted by hand; the form
    // then checks the address as it would for typed text.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setText(text);
        emit field->textEdited(text);
    }
};

// A rotor server that never connects and ignores every command, so RotorControl can be built with
// no rotor server present.
struct NoServer : rotor::RotorConversation {
    bool connect(const QString &, const QString &) override { return false; }
    bool isConnected() const override { return false; }
    void execute(const QString &) override {}
    void poke(const QString &, const QString &) override {}
    void disconnect() override {}
};

// Starting a program always fails, so no helper program is launched.
struct NoStart : rotor::ProgramStarter {
    bool start(const QString &, const QString &) override { return false; }
};

// Sleeps return at once, so the test does not wait on rotor delays.
struct NoWait : rotor::Sleeper {
    void sleepMs(int) override {}
};

} // namespace

TEST_F(HamlibSetupForms, RotorSetupOffersTheDaemonEvenInAnOlderInterfaceTable)
{
    // An interface table with no Hamlib row; the dialog must still offer "Hamlib (network)".
    platform::SettingsWriter(dir.filePath("AlleServer.SQF")).list({"None,none", "DDE,none", "Qubra,trovask"}).commit();
    NoServer conversation;
    NoStart starter;
    NoWait sleeper;
    rotor::RotorControl control(session, dialogs, conversation, starter, sleeper);
    rotor::RotorSetupDialog form(control, session, dialogs, nullptr);
    form.show();
    auto *interfaces = form.findChild<QComboBox *>();
    const int hamlib = interfaces->findText("Hamlib (network)");
    ASSERT_GE(hamlib, 0);
    interfaces->setCurrentIndex(hamlib);
    // In Qt, setCurrentIndex does not emit activated, so it is emitted by hand; the form then
    // shows the address field.
    emit interfaces->activated(hamlib);
    auto *address = form.findChild<QLineEdit *>("hamlibAddress");
    ASSERT_TRUE(address->isVisible());
    EXPECT_EQ(address->text(), "localhost:4533");
    // A host with no port is refused, and the red "please, correct!" label appears.
    type(address, "shack-pi");
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, "please, correct!")->isVisible());
    type(address, "shack-pi:4533");
    // The interface part's "Store" (the steering options have one of their own).
    QPushButton *store = nullptr;
    // This keeps the last button titled "Store" in findChildren's order.
    for (QPushButton *button : form.findChildren<QPushButton *>())
        if (button->text() == "Store")
            store = button;
    store->click();
    EXPECT_EQ(platform::SettingsReader(dir.filePath("RotorServer.SQF")).text(), "hamlib://shack-pi:4533");
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.texts().last().startsWith("Restart Velkora when the settings changed!"))
        << dialogs.texts().join("\n").toStdString();
}

TEST_F(HamlibSetupForms, RadioSetupStoresTheHamlibBrandAndItsDaemon)
{
    radio::RadioSetupDialog form(radio::RadioSetup(radio::RadioConfig{}, session), session, dialogs, nullptr);
    form.show();
    auto *address = form.findChild<QLineEdit *>("hamlibAddress");
    ASSERT_TRUE(address);
    // The address field stays hidden until the Hamlib brand is chosen.
    EXPECT_FALSE(address->isVisible());
    testsupport::childWithText<QRadioButton>(form, "Hamlib (network)")->click();
    ASSERT_TRUE(address->isVisible());
    EXPECT_EQ(address->text(), "localhost:4532");
    // A port that is not all digits shows the "Errpor!" label, which hides again once the address
    // is valid.
    type(address, "shack-pi:45x");
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, "Errpor!")->isVisible());
    type(address, "shack-pi:4532");
    EXPECT_FALSE(testsupport::childWithText<QLabel>(form, "Errpor!")->isVisible());
    // Storing writes the brand to TRX.SQF and the daemon's address to HamlibRig.SQF.
    testsupport::childWithText<QPushButton>(form, "Store")->click();
    EXPECT_EQ(platform::SettingsReader(dir.filePath("TRX.SQF")).text(), "Hamlib");
    EXPECT_EQ(platform::SettingsReader(dir.filePath("HamlibRig.SQF")).text(), "shack-pi:4532");
}
