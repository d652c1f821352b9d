#pragma once
// SQL texts of the queries that feed block 0 of the EFD ICMS/IPI file. Parameters are positional
// ('?'), in the order the population steps bind them.
#include <string>
#include <string_view>

namespace SqlBloco0 {

extern const std::string_view Registro0000;
extern const std::string_view Registro0005;
extern const std::string_view Registro0100;
// The codes block 0 defines are those block C uses: these queries select from the period's documents
// as block C reads them (SqlBlocoC::IdentificacaoEntrada, IdentificacaoSaida). Every parameter is a date,
// start and end alternating.
extern const std::string Registro0150;
extern const std::string_view Registro0190;
extern const std::string Registro0200;
extern const std::string Registro0200Inv;
extern const std::string Registro0200Estoque;
extern const std::string_view Registro0220;
extern const std::string_view Registro0400;
extern const std::string Registro0450;
extern const std::string Registro0450S;

} // namespace SqlBloco0
