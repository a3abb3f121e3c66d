// The request outcomes the radio and the rotor share, against Hamlib's dummy
// rotor behind rotctld and a proxy that can go silent or garble a reply: a
// missed reply is forgiven once, two in a row or a broken connection give the
// daemon up (but a fresh connection dropped before the first answer is opened
// once more), an unreadable reply is told and never returned.

#include "HamlibDaemon.h"

#include "platform/hamlib/HamlibSession.h"
#include "support/WithApplication.h"

#include <atomic>

using namespace velkora;
using namespace velkora::hamlibtest;
namespace hl = velkora::platform::hamlib;

namespace {

enum class Answer { Pass, Silent, Garbled, HangUp };

class SessionWithRotctld : public testsupport::WithApplication<> {
protected:
    void SetUp() override { ASSERT_TRUE(rot.start()) << rot.error().toStdString(); }

    HamlibDaemon rot{"rotctld"};
    std::atomic<Answer> answer{Answer::Pass};
    FaultProxy proxy{rot.port(), [this](const QString &line) -> QString {
                         if (!line.startsWith("+\\get_pos"))
                             return {};
                         switch (answer.load()) {
                         case Answer::Silent: return "get_pos:\n"; // never completed by an RPRT line
                         case Answer::Garbled: return "get_pos:\nAzimuth 12\nRPRT 0\n";
                         case Answer::HangUp: return FaultProxy::kHangUp;
                         case Answer::Pass: break;
                         }
                         return {};
                     }};
    QStringList lost, unreadable;
    hl::Session session{*hl::parseAddress(proxy.address()), 200,
                        [this](const QString &reason) { lost << reason; },
                        [this](const QString &command) { unreadable << command; }};

    bool position() { return session.request("get_pos").has_value(); }
};

} // namespace

TEST_F(SessionWithRotctld, AnswersAndTheDaemonsErrorCodesAreReplies)
{
    ASSERT_TRUE(session.open());
    const auto done = session.request("set_pos", {"120.0", "30.0"});
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->ok());
    const auto refused = session.request("set_pos", {"banana", "30.0"});
    ASSERT_TRUE(refused);
    EXPECT_LT(refused->code, 0);
    EXPECT_TRUE(lost.isEmpty());
    EXPECT_TRUE(session.isOpen());
}

TEST_F(SessionWithRotctld, OneMissedReplyIsForgivenTwoInARowGiveTheDaemonUp)
{
    ASSERT_TRUE(session.open());
    answer = Answer::Silent;
    EXPECT_FALSE(position());
    answer = Answer::Pass;
    EXPECT_TRUE(position()); // an answer in between starts the count again
    answer = Answer::Silent;
    EXPECT_FALSE(position());
    EXPECT_TRUE(lost.isEmpty());
    EXPECT_FALSE(position());
    EXPECT_EQ(lost, QStringList{"no answer"});
    EXPECT_FALSE(session.isOpen());

    // Closed it stays quiet; opening again forgives what went before.
    answer = Answer::Pass;
    EXPECT_FALSE(position());
    EXPECT_EQ(lost.size(), 1);
    ASSERT_TRUE(session.open());
    answer = Answer::Silent;
    EXPECT_FALSE(position());
    EXPECT_EQ(lost.size(), 1);
}

TEST_F(SessionWithRotctld, AnUnreadableReplyIsToldAndTheLinkStays)
{
    ASSERT_TRUE(session.open());
    answer = Answer::Garbled;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(position());
    EXPECT_EQ(unreadable, QStringList({"get_pos", "get_pos", "get_pos"}));
    EXPECT_TRUE(lost.isEmpty());
    EXPECT_TRUE(session.isOpen());
}

TEST_F(SessionWithRotctld, ADaemonThatIsGoneOrStopsIsGivenUpAtOnce)
{
    hl::Session nowhere{{"127.0.0.1", freePort()}, 200, [this](const QString &reason) { lost << reason; }};
    EXPECT_FALSE(nowhere.open());
    ASSERT_EQ(lost.size(), 1);

    // Straight to the daemon: the proxy would keep its side of the link open.
    hl::Session direct{*hl::parseAddress(rot.address()), 200, [this](const QString &reason) { lost << reason; }};
    ASSERT_TRUE(direct.open());
    ASSERT_TRUE(direct.request("get_pos"));
    rot.stop();
    EXPECT_FALSE(direct.request("get_pos"));
    EXPECT_EQ(lost.size(), 2);
    EXPECT_FALSE(direct.isOpen());
}

TEST_F(SessionWithRotctld, AFreshConnectionDroppedBeforeTheFirstAnswerIsOpenedOnceMore)
{
    ASSERT_TRUE(session.open());
    answer = Answer::HangUp;
    // The proxy hangs up on every get_pos: once on the fresh connection (tried
    // again), once on the new one, which is then given up.
    EXPECT_FALSE(position());
    EXPECT_EQ(proxy.requests().filter("get_pos").size(), 2);
    EXPECT_EQ(lost.size(), 1);
    EXPECT_FALSE(session.isOpen());

    // A connection the daemon has answered on is given up at its first hang-up.
    ASSERT_TRUE(session.open());
    answer = Answer::Pass;
    ASSERT_TRUE(position());
    answer = Answer::HangUp;
    EXPECT_FALSE(position());
    EXPECT_EQ(proxy.requests().filter("get_pos").size(), 4);
    EXPECT_EQ(lost.size(), 2);

    // Dropped once before the first answer: the request is answered on a new connection.
    std::atomic<int> hangUps{1};
    FaultProxy once{rot.port(), [&hangUps](const QString &line) -> QString {
                        const bool hangUp = line.startsWith("+\\get_pos") && hangUps.fetch_sub(1) > 0;
                        return hangUp ? FaultProxy::kHangUp : QString();
                    }};
    hl::Session fresh{*hl::parseAddress(once.address()), 200, [this](const QString &reason) { lost << reason; }};
    ASSERT_TRUE(fresh.open());
    EXPECT_TRUE(fresh.request("get_pos"));
    EXPECT_EQ(lost.size(), 2);
    EXPECT_TRUE(fresh.isOpen());
}
