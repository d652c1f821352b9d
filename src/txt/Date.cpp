/*
 * Converts calendar dates to day serials and back in the proleptic Gregorian calendar. Encode
 * counts days from 0001-01-01 and shifts them so that serial 0 is 30/12/1899; Decode estimates the
 * year and steps forward from it. Text, month-end and the field getters all go through these two.
 */
#include "Date.h"

#include <cstdio>
#include <stdexcept>

namespace {
// Days from 0001-01-01 (proleptic Gregorian) to the day before the given year.
int64_t DaysBeforeYear(int y)
{
    const int64_t p = y - 1;
    // Leap days before year y are every fourth year, less the centuries, plus every 400th: y =
    // 2001 gives 2000*365 + 500 - 20 + 5 = 730485.
    return p * 365 + p / 4 - p / 100 + p / 400;
}
constexpr int64_t SerialOffset = 693593; // days from 0001-01-01 to 1899-12-30
} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int Dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Dias[month - 1];
}

TDate TDate::Encode(int year, int month, int day)
{
    // The month is tested before DaysInMonth indexes its table with it, and the year range keeps
    // every serial well inside int32_t.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw std::invalid_argument("data inválida");
    int64_t days = DaysBeforeYear(year);
    for (int m = 1; m < month; ++m)
        days += DaysInMonth(year, m);
    days += day - 1;
    // Example: 01/01/1900 gives 693595 - 693593 = 2.
    return FromSerial(static_cast<int32_t>(days - SerialOffset));
}

TDate TDate::FromText(std::string_view t)
{
    int d = 0, m = 0, y = 0;
    // Only the exact form is taken: "1/2/2024" or "01-02-2024" throw here.
    if (t.size() != 10 || t[2] != '/' || t[5] != '/')
        throw std::invalid_argument("'" + std::string(t) + "' não é uma data válida");
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (t[i] < '0' || t[i] > '9')
            throw std::invalid_argument("'" + std::string(t) + "' não é uma data válida");
    d = (t[0] - '0') * 10 + (t[1] - '0');
    m = (t[3] - '0') * 10 + (t[4] - '0');
    y = (t[6] - '0') * 1000 + (t[7] - '0') * 100 + (t[8] - '0') * 10 + (t[9] - '0');
    try {
        return Encode(y, m, d);
    } catch (const std::invalid_argument&) {
        // Encode's message is replaced by one that quotes the text, so "31/02/2024" fails like a
        // malformed one.
        throw std::invalid_argument("'" + std::string(t) + "' não é uma data válida");
    }
}

void TDate::Decode(int& year, int& month, int& day) const
{
    int64_t days = int64_t(FSerial) + SerialOffset; // days since 0001-01-01
    // No year has more than 366 days, so this estimate never passes the true year and the loop
    // only moves forward, a few steps at most.
    int y = static_cast<int>(days / 366) + 1;
    while (DaysBeforeYear(y + 1) <= days)
        ++y;
    days -= DaysBeforeYear(y);
    int m = 1;
    while (days >= DaysInMonth(y, m))
        days -= DaysInMonth(y, m++);
    year = y;
    month = m;
    day = static_cast<int>(days) + 1;
}

int TDate::Year() const { int y, m, d; Decode(y, m, d); return y; }
int TDate::Month() const { int y, m, d; Decode(y, m, d); return m; }
int TDate::Day() const { int y, m, d; Decode(y, m, d); return d; }

TDate TDate::EndOfMonth() const
{
    int y, m, d;
    Decode(y, m, d);
    return Encode(y, m, DaysInMonth(y, m));
}

std::string TDate::ToText() const
{
    int y, m, d;
    Decode(y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
    return buf;
}
