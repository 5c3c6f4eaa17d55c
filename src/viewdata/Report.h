#pragma once
// The four reports: the detailed daily report (the ten-minute records of
// one day), the daily report (hours), the monthly report (days) and the
// yearly report (ten-day periods). Their tables, graphs, printed pages and
// pages of the main window are told apart by it.
#include <array>

namespace orvane {

enum class Report { Detail, Day, Month, Year };
inline constexpr int kReportCount = 4;
inline constexpr std::array<Report, kReportCount> kReports{Report::Detail, Report::Day, Report::Month, Report::Year};

}  // namespace orvane
