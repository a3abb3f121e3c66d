/*
 * Runs the whole start-up with the real element reader in place of the recording hook, then checks
 * the session's element table. With the default settings, every satellite of the Standard group is
 * found. With the naming options changed, a satellite dropped from the names list is left out.
 */
#include "StartupFixture.h"

#include "catalogue/GroupSelection.h"
#include "tracker/ElementLoading.h"

using namespace velkora;
using testsupport::StartupFixture;

TEST_F(StartupFixture, DeliveredElementFileLoadsEverySelectedSatellite)
{
    // The fixture's recording hook only notes the call, so it is replaced here to make start-up
    // really read the element file.
    hooks.readElementFile = tracker::readElementFile;
    ASSERT_TRUE(start());
    EXPECT_EQ(session.elements.count(), 18);
    for (const auto &selected : catalogue::readGroupSelection(session.catalogueFolders(), "Standard"))
        EXPECT_GT(session.elements.indexOf(selected.name.toStdString()), 0) << selected.name.toStdString();
}

TEST_F(StartupFixture, NamingOptionsApplyToTheElementFile)
{
    // Identified by designator, AMSAT names only: a satellite the list lacks is left out.
    installDefaults(roamingRoot());
    setLine(roamingRoot() + "SatNameOpt.SQF", 1, "+");
    setLine(roamingRoot() + "SatNameOpt.SQF", 2, "-");
    setLine(roamingRoot() + "SatNameOpt.SQF", 3, "D");
    QStringList names = platform::readLines(roamingRoot() + "AmsatNames.txt");
    const QString dropped = names.takeFirst();
    platform::SettingsWriter(roamingRoot() + "AmsatNames.txt").list(names).commit();

    hooks.readElementFile = tracker::readElementFile;
    ASSERT_TRUE(start());
    EXPECT_EQ(session.elements.count(), 17);
    // indexOf gives 0 for a name the table lacks, since indices start at 1.
    EXPECT_EQ(session.elements.indexOf(dropped.mid(15).trimmed().toStdString()), 0);
}
