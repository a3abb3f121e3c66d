// Which program may start beside which: the tracker and VelkoraISS count as
// one program, Morvane as another that never runs beside it or twice.

#include "editions/Edition.h"
#include "platform/InstanceLock.h"
#include "support/DialogRecorder.h"
#include "support/TempXdg.h"
#include "tracker/InstanceChecks.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace velkora;
using editions::Edition;
using tracker::InstanceRole;

namespace {

// One row per pair: what is already running, what starts, the answer queued for the
// second-instance question, the message expected, and the role that runInstanceChecks must return.
struct Case {
    const Edition *running; // nullptr: nothing runs
    const Edition *starting;
    // This is left empty in the rows that expect no question, so no answer is queued.
    std::optional<bool> answer; // to the second-instance question
    // The word "question" is replaced by kQuestion when the row is checked.
    const char *message;        // "" for none
    InstanceRole role;
};

// The tracker and VelkoraISS map to the same lock name, "Velkora", which is what makes them one
// program. Morvane gets a lock of its own.
const char *lockOf(const Edition &edition)
{
    return edition.instanceRule == editions::InstanceRule::Morvane ? "Morvane" : "Velkora";
}

const QString kQuestion = "Velkora currently running!\nDo you want to start a second instance?\n"
                          "(rotor- and cat-control will be deactivated)";

} // namespace

TEST(InstanceMatrix, EachProgramAgainstEachRunningOne)
{
    const Edition *tracker = &editions::trackerEdition();
    const Edition *iss = &editions::velkoraIssEdition();
    const Edition *morvane = &editions::morvaneEdition();
    const Case cases[] = {
        {nullptr, iss, {}, "", InstanceRole::Only},
        {nullptr, morvane, {}, "", InstanceRole::Only},
        {tracker, iss, true, "question", InstanceRole::Second},
        {tracker, iss, false, "question", InstanceRole::Refused},
        {iss, tracker, true, "question", InstanceRole::Second},
        {iss, iss, false, "question", InstanceRole::Refused},
        {morvane, tracker, {}, "Velkora cannot run at the same time with Morvane!", InstanceRole::Refused},
        {morvane, iss, {}, "Velkora cannot run at the same time with Morvane!", InstanceRole::Refused},
        {tracker, morvane, {}, "Morvane cannot run at the same time with Velkora!", InstanceRole::Refused},
        {iss, morvane, {}, "Morvane cannot run at the same time with Velkora!", InstanceRole::Refused},
        {morvane, morvane, {}, "Morvane currently running!\n", InstanceRole::Refused},
    };
    // Each row gets its own temporary folder and dialog recorder. The running lock lives in an
    // optional scoped to the loop body, so it is released before the next row.
    for (const Case &c : cases) {
        testsupport::TempXdg xdg;
        testsupport::DialogRecorder dialogs;
        if (c.answer)
            dialogs.answers.push_back(*c.answer ? platform::DialogAnswer::Yes : platform::DialogAnswer::No);
        std::optional<platform::InstanceLock> running;
        if (c.running)
            running.emplace(lockOf(*c.running));
        // No file is created at this Ombrelo path, unlike in the Ombrelo test below.
        const auto result = tracker::runInstanceChecks(c.starting->instanceRule, dialogs, xdg.root() + "/Ombrelo");
        const QString label = (c.running ? c.running->applicationName : QString("nothing")) + " running, " +
                              c.starting->applicationName + " starting";
        SCOPED_TRACE(label.toStdString());
        EXPECT_EQ(result.role, c.role);
        // Turns the "question" shorthand into the full question text. An empty message means no
        // dialog may appear at all.
        const QString expected = QString(c.message) == "question" ? kQuestion : QString(c.message);
        EXPECT_EQ(dialogs.texts(), expected.isEmpty() ? QStringList() : QStringList{expected});
        // A second instance and a lone one keep the lock, so the next start sees them.
        if (result.role != InstanceRole::Refused) {
            EXPECT_TRUE(platform::InstanceLock::isTakenElsewhere(lockOf(*c.starting)));
        }
    }
}

// Here an Ombrelo file is created and an "Ombrelo" lock is held. Each family must be refused with
// a message that names itself.
TEST(InstanceMatrix, OmbreloRunningRefusesEachFamilyWithItsName)
{
    for (const Edition *edition : {&editions::velkoraIssEdition(), &editions::morvaneEdition()}) {
        testsupport::TempXdg xdg;
        testsupport::DialogRecorder dialogs;
        QFile ombrelo(xdg.root() + "/Ombrelo");
        ASSERT_TRUE(ombrelo.open(QIODevice::WriteOnly));
        platform::InstanceLock running("Ombrelo");
        const auto result = tracker::runInstanceChecks(edition->instanceRule, dialogs, ombrelo.fileName());
        EXPECT_EQ(result.role, InstanceRole::Refused);
        // VelkoraISS reports under the family name "Velkora", not under its own.
        const QString program = edition == &editions::morvaneEdition() ? "Morvane" : "Velkora";
        EXPECT_EQ(dialogs.texts(),
                  QStringList{program + " cannot run at the same time with Ombrelo,\nthe program will be closed."});
    }
}
