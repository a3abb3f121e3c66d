/*
 * Drives the two setup dialogs as a user would, finding widgets by caption and clicking them. The
 * options dialog applies each change at once, as the effects log shows, hides on OK and writes the
 * start file only on Store. The configurations dialog shows the active configuration, discards a
 * selection on Cancel and passes the selection made on OK to ConfigurationChoice.
 */
#include "OptionsFixture.h"
#include "setup/ConfigurationChoice.h"
#include "setup/ui/ConfigurationDialog.h"
#include "setup/ui/OptionsDialog.h"
#include "support/WithApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace velkora;

namespace {

// Returns the first group box whose title matches exactly, including spaces, or nullptr if none
// does.
QGroupBox *group(QWidget &form, const QString &title)
{
    for (QGroupBox *g : form.findChildren<QGroupBox *>())
        if (g->title() == title)
            return g;
    return nullptr;
}

} // namespace

// The options, session, effects log, folder and dialog recorder used by the tests come from the
// base fixture.
class SetupFormsTest : public testsupport::WithApplication<testsupport::OptionsFixture> {
protected:
};

TEST_F(SetupFormsTest, OptionsDialogShowsStartDefaultsTakesEffectAndStoresOnlyOnStore)
{
    options.setScreen(1280, QSize(1280, 800));
    session.switches.zoom2.toggle(); // the label says Z2, the start default stays Z1
    // The start file as delivered, kept to show that neither the changes nor OK alter it.
    const QStringList delivered = satStartLines();
    setup::OptionsDialog form(options, nullptr);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Options");

    QCheckBox *zoom = testsupport::childWithText<QCheckBox>(form, "Zoom 2");
    ASSERT_TRUE(zoom);
    EXPECT_FALSE(zoom->isChecked());
    for (const char *caption : {"Rotor control", "CAT control", "Auto select ", "Multiple satellites",
                                "Sub-Audio-Tone", "Sun ", "Direction arrows", "Local time", "Countd. w. map",
                                "Voice announce", "Ground Track"})
        EXPECT_TRUE(testsupport::childWithText<QCheckBox>(form, caption)) << caption;
    EXPECT_FALSE(testsupport::childWithText<QRadioButton>(form, "W5")->isEnabled()); // a 1280-pixel screen
    EXPECT_TRUE(testsupport::childWithText<QRadioButton>(form, "W4")->isEnabled());
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, "DISABLED!"));
    EXPECT_FALSE(group(form, " Use DTR Pin of  Radio 2 COM Port to  ")->isEnabled());

    zoom->click();
    testsupport::childWithText<QCheckBox>(form, "Ground Track")->click();
    testsupport::childWithText<QRadioButton>(form, "SGP8SDP8")->click();
    for (QSpinBox *spin : form.findChildren<QSpinBox *>())
        if (spin->maximum() == 180) // the TX stop
            spin->setValue(30);
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, "after (sec):"));
    // Changes are logged in click order; the zoom click adds no entry here.
    EXPECT_EQ(effects, QStringList({"groundTrack 1", "orbitModel 1", "autoTxStop 30"}));
    testsupport::childWithText<QPushButton>(form, "OK")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(satStartLines(), delivered);

    form.show(); // filled again from the session
    // Showing the dialog again refills it from the session, which the zoom click changed, so the
    // box is now checked.
    EXPECT_TRUE(zoom->isChecked());
    testsupport::childWithText<QPushButton>(form, "Store")->click();
    const QStringList stored = satStartLines();
    EXPECT_EQ(stored[9], "+");
    EXPECT_EQ(stored[16], "+");
    EXPECT_EQ(stored[20], "30");
    EXPECT_EQ(stored[21], "+");
}

TEST_F(SetupFormsTest, ConfigurationsDialogCancelHidesAndOkSwitches)
{
    tracker::TrackerFolders folders;
    folders.programFolder = dir.path() + "/";
    folders.settingsRoot = dir.path() + "/";
    folders.configuration.index = 1;
    QStringList calls;
    setup::ConfigurationChoice choice(folders, dialogs,
                                      {[&calls](const QString &program, const QString &) {
                                           calls << program;
                                           return true;
                                       },
                                       [&calls] { calls << "quit"; }});
    setup::ConfigurationDialog form(choice, nullptr);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Configurations");
    // Configuration indexes are shown counting from 1, so index 1 appears as Config. 2.
    EXPECT_TRUE(testsupport::childWithText<QRadioButton>(form, "Config. 2")->isChecked());

    testsupport::childWithText<QRadioButton>(form, "Config. 4")->click();
    testsupport::childWithText<QPushButton>(form, "Cancel")->click();
    EXPECT_FALSE(form.isVisible());
    // Cancel hides the dialog without choosing, so no Config.SQF is written.
    EXPECT_FALSE(QFile::exists(dir.path() + "/Config.SQF"));

    form.show(); // shows the active configuration again
    EXPECT_TRUE(testsupport::childWithText<QRadioButton>(form, "Config. 2")->isChecked());
    testsupport::childWithText<QRadioButton>(form, "Config. 3")->click();
    testsupport::childWithText<QPushButton>(form, "OK")->click();
    // Config. 3 is index 2; the starter receives the tessaly path, and the quit call follows.
    EXPECT_EQ(platform::readLines(dir.path() + "/Config.SQF"), QStringList({"/Velkora/CfgIII/", "2"}));
    EXPECT_EQ(calls, QStringList({dir.path() + "/tessaly", "quit"}));
    EXPECT_FALSE(form.isVisible());
}
