#pragma once
// Dates as day serials counted from 30/12/1899; the serial 0 means no date.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class TDate {
public:
    constexpr TDate() = default;
    static constexpr TDate FromSerial(int32_t s) { TDate d; d.FSerial = s; return d; }
    // Throws std::invalid_argument for a day that does not exist.
    static TDate Encode(int year, int month, int day);
    // "dd/mm/yyyy", the short date format of the windows; throws std::invalid_argument otherwise.
    static TDate FromText(std::string_view ddmmyyyy);

    constexpr int32_t Serial() const { return FSerial; }
    constexpr bool IsZero() const { return FSerial == 0; }
    void Decode(int& year, int& month, int& day) const;
    int Year() const;
    int Month() const;
    int Day() const;
    // Last day of this date's month.
    TDate EndOfMonth() const;
    // "dd/mm/yyyy"
    std::string ToText() const;

    friend constexpr auto operator<=>(TDate, TDate) = default;
    friend constexpr TDate operator+(TDate d, int days) { return FromSerial(d.FSerial + days); }
    friend constexpr int operator-(TDate a, TDate b) { return a.FSerial - b.FSerial; }

private:
    int32_t FSerial = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
