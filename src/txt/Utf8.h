#pragma once
// UTF-8 text in memory, Windows-1252 in the files: character counts and the conversions between them.
#include <optional>
#include <string>
#include <string_view>

// Decodes the character at s[i] and moves i past it; a broken sequence gives nullopt and moves one byte.
std::optional<char32_t> ProximoCaractere(std::string_view s, size_t& i);
// Number of Unicode characters (not bytes).
size_t Utf8Length(std::string_view s);
// The first n characters.
std::string_view Utf8Left(std::string_view s, size_t n);
// One byte per character; characters Windows-1252 lacks (and broken sequences) become '?'.
void AppendCp1252(std::string& out, std::string_view utf8);
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
// ISO-8859-1: every byte is the character of the same number.
std::string Latin1ToUtf8(std::string_view latin1);
// The first character Windows-1252 cannot hold (or broken sequence), nullopt when every one fits.
std::optional<std::string> ForaDoCp1252(std::string_view utf8);
