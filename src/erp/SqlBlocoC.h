#pragma once
// SQL texts of the queries that feed block C of the EFD ICMS/IPI file. Parameters are positional
// ('?'), in the order the population step binds them.
#include <string>
#include <string_view>

namespace SqlBlocoC {

// The period's entry invoices (2 date parameters) and the exit documents of one exit table (ORIGEM
// 1 to 4, 2 date parameters) block C writes, with what identifies them only (COD, IND_EMIT,
// COD_PART, COD_MODELO, and for exits ORIGEM and SITUACAO), one row per document, unordered: block 0
// selects what it defines from them.
extern const std::string_view IdentificacaoEntrada;
std::string IdentificacaoSaida(int origem);
extern const std::string RegistroC100E;
extern const std::string RegistroC100S;
extern const std::string_view RegistroC110;
extern const std::string_view RegistroC110Saida;
extern const std::string_view RegistroC113;
extern const std::string_view RegistroC113Saida;
extern const std::string_view RegistroC120;
// Exits of the period whose authority's answer is none the situation rule knows (a status '0', blank or
// unknown): in the document lists with no SITUACAO, told by name (COD, ORIGEM, NUM_DOC, SERIE,
// COD_STATUS; 8 date parameters).
std::string SaidasSemSituacao();
// The period's documents the ERP holds more than once (TIPO 'S' an exit by model, series and number,
// with each of its answers; 'E' an entry by access key), with how many times (VEZES). 10 date parameters.
std::string DocumentosRepetidos();
// Exits issued in the period without an authorisation in the ERP (COD, ORIGEM as DocumentosSaida, PEDIDO).
extern const std::string_view SaidasSemAutorizacao;
extern const std::string_view RegistroC170E;
extern const std::string RegistroC170S;
extern const std::string_view RegistroC190E;
extern const std::string RegistroC190S;
extern const std::string_view ContaNatureza;
extern const std::string_view ContaItemPdv;
extern const std::string_view ContaItemPdvLx;
// The period's documents that have no line in their item table (10 date parameters): the document
// queries above join the lines, so these never reach the file and are told to the user instead.
extern const std::string DocumentosSemItens;
extern const std::string DocumentosDoPeriodo;

} // namespace SqlBlocoC
