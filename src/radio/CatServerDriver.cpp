/*
 * Turns driver calls into text macros passed to the execute callback, each followed by one CAT
 * delay; calls that have no macro do nothing.
 */
#include "radio/CatServerDriver.h"

#include "radio/NumberFormat.h"

namespace velkora::radio {

CatServerDriver::CatServerDriver(Macro execute, platform::Waiter &waiter, int catDelayMs, ModeFamily family)
    : m_execute(std::move(execute)), m_waiter(waiter), m_delayMs(catDelayMs), m_family(family)
{
}

QString CatServerDriver::frequencyText(double kHz) const { return radio::frequencyText(kHz); }

void CatServerDriver::macro(const QString &text)
{
    if (m_execute)
        m_execute(text);
    // The delay is waited even without a callback.
    m_waiter.wait(m_delayMs);
}

void CatServerDriver::primeModes(const ModePair &modes, bool)
{
    // hasUplink is ignored; both modes always go out.
    macro("SM" + modes.downlink + " " + modes.uplink);
}

SendResult CatServerDriver::send(const SendRequest &request)
{
    // Without a receive frequency the macro carries 0.
    QString text = "SF" + radio::frequencyText(request.rxKHz.value_or(0));
    if (request.txKHz)
        text += " " + radio::frequencyText(*request.txKHz);
    macro(text);
    // The server link gives no answer: what was sent counts as taken.
    const auto sent = [](const std::optional<double> &side) {
        return side ? std::optional(Acknowledgement::Accepted) : std::nullopt;
    };
    // Example: a receive-only request gives Accepted for receive and nothing for transmit.
    return {sent(request.rxKHz), sent(request.txKHz)};
}

void CatServerDriver::close()
{
    if (m_execute)
        m_execute("Close");
    m_waiter.wait(1000);
}

} // namespace velkora::radio
