/*
 * Converts between hex digit strings and bytes, reversing the byte order for the
 * least-significant-first protocols.
 */
#include "radio/BcdDigits.h"

#include <algorithm>

namespace velkora::radio {

QByteArray packDigitPairs(const QString &digits, PairOrder order)
{
    QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    if (order == PairOrder::LeastSignificantFirst)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

QString unpackDigitPairs(const QByteArray &bytes, PairOrder order)
{
    QByteArray ordered = bytes;
    if (order == PairOrder::LeastSignificantFirst)
        std::reverse(ordered.begin(), ordered.end());
    return QString::fromLatin1(ordered.toHex().toUpper());
}

} // namespace velkora::radio
