/*
 * Converts between UTF-8 held in memory and the single-byte Windows-1252 and ISO-8859-1 encodings,
 * and counts and cuts UTF-8 by character. Decoding goes through ProximoCaractere and encoding
 * through AppendUtf8, while the Cp1252Alto table serves both directions for bytes 0x80..0x9F. The
 * byte mappings write '?' for anything they cannot represent instead of failing.
 */
#include "Utf8.h"

#include <array>
#include <cstdint>

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> Cp1252Alto = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char CodePointToCp1252(char32_t cp)
{
    // These ranges hold the same numbers in Unicode and Windows-1252; anything else is looked up
    // in the table, so U+20AC is found at index 0 and becomes byte 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (size_t i = 0; i < Cp1252Alto.size(); ++i)
        if (Cp1252Alto[i] != 0 && Cp1252Alto[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // Writes at most three bytes, enough for the bytes and table entries its callers pass; 0xE9
    // gives 0xC3 0xA9.
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

size_t Utf8Length(std::string_view s)
{
    size_t n = 0;
    // Counts each byte that is not a continuation byte (10xxxxxx).
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string_view Utf8Left(std::string_view s, size_t n)
{
    size_t i = 0;
    // Stops on the lead byte of character n+1: for "aéb" with n = 1 it breaks at the 0xC3 of é and
    // returns "a".
    for (; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n-- == 0)
            break;
    return s.substr(0, i);
}

std::optional<char32_t> ProximoCaractere(std::string_view s, size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return std::nullopt;
    }
    // The mask keeps the lead byte's payload bits (0x1F, 0x0F, 0x07); for 0xC3 0xA9, 3 becomes (3
    // << 6) | 0x29 = 0xE9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so decoding resumes at the byte that broke the
            // sequence.
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void AppendCp1252(std::string& out, std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        // Most of a file is ASCII: copied a run at a time, without decoding.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            size_t fim = i + 1;
            while (fim < s.size() && static_cast<unsigned char>(s[fim]) < 0x80)
                ++fim;
            out.append(s.data() + i, fim - i);
            i = fim;
            continue;
        }
        const std::optional<char32_t> cp = ProximoCaractere(s, i);
        out += cp ? CodePointToCp1252(*cp) : '?';
    }
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    // The output is never longer than the input, since each output byte consumes at least one
    // input byte.
    out.reserve(utf8.size());
    AppendCp1252(out, utf8);
    return out;
}

std::string Cp1252ToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (unsigned char c : s) {
        if (c >= 0x80 && c < 0xA0)
            AppendUtf8(out, Cp1252Alto[c - 0x80] ? Cp1252Alto[c - 0x80] : u'?');
        else
            AppendUtf8(out, c);
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (unsigned char c : s)
        AppendUtf8(out, c);
    return out;
}

std::optional<std::string> ForaDoCp1252(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t inicio = i;
        const auto cp = ProximoCaractere(utf8, i);
        // A broken sequence yields just its lead byte, as ProximoCaractere moved one byte.
        if (!cp || (*cp >= 0x80 && CodePointToCp1252(*cp) == '?'))
            return std::string(utf8.substr(inicio, i - inicio));
    }
    return std::nullopt;
}
