#pragma once
// Packed BCD as the CAT protocols carry it: two digits to a byte, the first
// digit in the high nibble. Yaesu sends the pairs most significant first,
// ICOM least significant first.

#include <QByteArray>
#include <QString>

namespace velkora::radio {

enum class PairOrder { MostSignificantFirst, LeastSignificantFirst };

// Packs an even number of hex digits ("C9600000") into bytes.
QByteArray packDigitPairs(const QString &digits, PairOrder order);
// The digits of packed bytes, most significant first, upper case.
QString unpackDigitPairs(const QByteArray &bytes, PairOrder order);

} // namespace velkora::radio
