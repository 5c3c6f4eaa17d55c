#pragma once
// The pickers' dates and the program's local date-times (days since
// 1899-12-30 00:00).
#include <QDate>
#include <cmath>

namespace orvane {

inline QDate SerialEpoch() { return QDate(1899, 12, 30); }
inline QDate DateOfSerial(double serial) { return SerialEpoch().addDays(static_cast<qint64>(std::floor(serial))); }
inline double SerialOfDate(const QDate& date) { return static_cast<double>(SerialEpoch().daysTo(date)); }
inline int HourOfSerial(double serial) {
  return static_cast<int>(std::floor((serial - std::floor(serial)) * 24 + 1e-7)) % 24;
}

}  // namespace orvane
