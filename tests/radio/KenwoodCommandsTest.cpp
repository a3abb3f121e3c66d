/*
 * Checks the Kenwood command builders against literal expected bytes, and checks that FA replies
 * parse back into frequency text. One table pairs each built QByteArray with its expected text, so
 * a single loop reports any mismatch by case name. The SA/DC side strings depend on the model, the
 * satellite-memory digit, the trace flag and the trace state produced by primedTrace or
 * startupTrace. The second test feeds well-formed and malformed replies and expects an empty
 * result for every malformed one.
 */
#include "radio/KenwoodCommands.h"

#include <gtest/gtest.h>

using namespace velkora::radio;

namespace {
// Sets only model, satellite-memory digit and trace, so each case varies just what it needs; the
// defaults are memory '0' and trace off.
KenwoodParameters model(const char *name, char memory = '0', bool trace = false)
{
    KenwoodParameters p;
    p.model = name;
    p.satelliteMemory = memory;
    p.trace = trace;
    return p;
}
} // namespace

TEST(KenwoodCommands, TextTable)
{
    const KenwoodParameters ts2000 = model("TS-2000", '1', true);
    // Across these expectations, the fourth digit after SA separates receive (0) from transmit
    // (1), and REV versus NOR changes only the sixth digit: SA1110110 against SA1110100.
    const auto rev = kenwood::sideStrings(ts2000, true, kenwood::primedTrace(ts2000, true, "REV"));
    const auto nor = kenwood::sideStrings(ts2000, true, kenwood::primedTrace(ts2000, true, "NOR"));
    // The same TS-2000 parameters with the flag false give SA0110000 and SA0111000, so the first
    // digit drops to 0 and the trace digits clear.
    const auto noTrace = kenwood::sideStrings(ts2000, false, kenwood::primedTrace(ts2000, false, "REV"));
    const auto startup = kenwood::sideStrings(ts2000, true, kenwood::startupTrace(ts2000));
    const auto startupOff = kenwood::sideStrings(model("TS-2000"), true, kenwood::startupTrace(model("TS-2000")));
    // The TS-790 gets DC1/DC0 instead of SA strings, and "Others" gets empty strings whatever
    // trace state is passed.
    const auto ts790 = kenwood::sideStrings(model("TS-790"), true, kenwood::Trace::NotInUse);
    const auto others = kenwood::sideStrings(model("Others"), true, kenwood::Trace::Inverting);
    // Every command is built before the loop, so one failing builder still lets the other cases
    // report.
    const struct {
        const char *name;
        QByteArray built;
        QByteArray expected;
    } cases[] = {
        {"TS-790 10-Hz steps", kenwood::frequencyCommand(kenwood::Vfo::A, 435123.456, true), "FA00435123450;"},
        {"FA to the Hz", kenwood::frequencyCommand(kenwood::Vfo::A, 435123.456, false), "FA00435123456;"},
        {"FB", kenwood::frequencyCommand(kenwood::Vfo::B, 145950, false), "FB00145950000;"},
        {"REV trace rx", rev.receive, "SA1110110;"},
        {"REV trace tx", rev.transmit, "SA1111110;"},
        {"NOR trace rx", nor.receive, "SA1110100;"},
        {"NOR trace tx", nor.transmit, "SA1111100;"},
        {"no trace, sat off rx", noTrace.receive, "SA0110000;"},
        {"no trace tx", noTrace.transmit, "SA0111000;"},
        {"start-up TraceOn", startup.transmit, "SA1111110;"},
        {"start-up TraceOff", startupOff.receive, "SA1010000;"},
        {"TS-790 rx", ts790.receive, "DC1;"},
        {"TS-790 tx", ts790.transmit, "DC0;"},
        {"Others rx", others.receive, ""},
        {"Others tx", others.transmit, ""},
        {"MD USB", kenwood::modeCommand(kenwood::modeDigit("USB", '4')), "MD2;"},
        {"MD CWN", kenwood::modeCommand(kenwood::modeDigit("CWN", '4')), "MD7;"},
        {"PKT keeps the digit", kenwood::modeCommand(kenwood::modeDigit("PKT", '1')), "MD1;"},
        {"unknown keeps the digit", kenwood::modeCommand(kenwood::modeDigit("FMD", '3')), "MD3;"},
        {"first mode unknown: FM", kenwood::modeCommand(kenwood::modeDigit("PKT", kenwood::kFmDigit)), "MD4;"},
        {"FMN filter", *kenwood::filterCommand("FMN"), "FW0000;"},
        {"FM filter", *kenwood::filterCommand("FM"), "FW0001;"},
    };
    // The case name is streamed into the failure message, so a mismatch says which row broke.
    for (const auto &c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
    // filterCommand is empty for modes without a filter command; only FMN and FM give FW strings
    // here.
    EXPECT_FALSE(kenwood::filterCommand("USB"));
    // The 11-digit Hz field ends at 99999999.999 kHz (99999999999 Hz); 100000000.0 kHz would need
    // a twelfth digit.
    EXPECT_TRUE(kenwood::carries(99999999.999));
    EXPECT_FALSE(kenwood::carries(100000000.0));
}

TEST(KenwoodCommands, ReplyNeedsElevenDigitsAfterFa)
{
    // The eleven digits 00145950000 (Hz) come back as kHz with three decimals: 00145950.000.
    EXPECT_EQ(kenwood::frequencyFromReply("FA00145950000;"), "00145950.000");
    // A reply preceded by another reply still yields the FA value, in the same text frequencyText
    // builds.
    EXPECT_EQ(kenwood::frequencyFromReply("ID019;FA00145950000;"), kenwood::frequencyText(145950, false));
    // A missing ';' terminator is still accepted.
    EXPECT_EQ(kenwood::frequencyFromReply("FA00145950000"), "00145950.000");
    // With the 10-Hz flag the last Hz digit is dropped to zero: 435123.456 becomes .450.
    EXPECT_EQ(kenwood::frequencyText(435123.456, true), "00435123.450");
    // Each of these is rejected: empty, no digits, too few, a space, twelve digits, a trailing
    // non-digit, and no FA at all.
    for (const QByteArray &reply : {QByteArray(), QByteArray("FA;"), QByteArray("FA0014595;"),
                                   QByteArray("FA 0145950000;"), QByteArray("FA001459500001;"),
                                   QByteArray("FA00145950000x;"), QByteArray("ID019;")})
        EXPECT_FALSE(kenwood::frequencyFromReply(reply)) << reply.constData();
}
