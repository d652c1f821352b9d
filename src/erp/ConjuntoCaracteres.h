#pragma once
// The character set of the ERP database's text, and how the program reads it into UTF-8. A database
// declared UTF8, WIN1252 or ISO8859_1 is read in UTF8 (the engine converts); one declared NONE holds
// bytes as the program that wrote them had them, in the code page that ServerCharSet names
// (Windows-1252 when it names none: the ERP is a Windows program), and is read in that code page so
// the engine compares and joins those bytes with the queries' own texts without converting them.
#include "FbCliente.h"
#include <string>
#include <string_view>

enum class TLeituraTexto { Utf8, Win1252, Latin1 };

struct TConjuntoLeitura {
    std::string Sessao = "UTF8";                 // the attachment's character set (lc_ctype)
    TLeituraTexto Leitura = TLeituraTexto::Utf8; // how its text becomes UTF-8
    std::string Aviso;                           // said once to the user when the choice is a guess
};

// The database's default character set as the engine names it ("UTF8", "WIN1252", "NONE").
std::string ConjuntoDoBanco(fb::IAttachment* anexo);
// The reading of a database of `conjuntoBanco` given the ServerCharSet setting (may be empty); throws
// EErroBanco naming the setting when it names a code page the program cannot read.
TConjuntoLeitura ConjuntoParaLeitura(std::string_view conjuntoBanco, std::string_view serverCharSet);
std::string ParaUtf8(std::string_view bytes, TLeituraTexto leitura);
// The other way, for the statements' own text ('DEPÓSITO' must reach the engine in the session's code page).
std::string DaUtf8(std::string_view utf8, TLeituraTexto leitura);
