#pragma once
// SQL texts of the queries that feed block C of the EFD Contribuições file. Parameters are positional
// ('?'), start and end of the period alternating. Each reads the whole period once, ordered by its
// document (entries by key; exits by table, ORIGEM 1 to 4, and key; consolidations by model and item),
// so the population walks a document list and its lines together in one pass.
#include <string>
#include <string_view>

namespace SqlContribuicoesC {

// Built on first use from the fiscal file's document selection (the same documents, the same
// situations), ordered by key.
std::string RegistroC100E();
// The import data of the period's entries from foreign issuers (DOC, the entry's id, and PAIS), in the
// order of RegistroC100E.
std::string RegistroC120();
// How many documents RegistroC100E reads (QUANTIDADE), without reading them.
std::string RegistroC100S();
extern const std::string_view RegistroC170E;
std::string RegistroC170S();
std::string RegistroC175();
// ORIGEM, DOC and TXT, the complementary text of an NFC-e.
std::string TextosNfce();
std::string RegistroC180();
std::string RegistroC181();
std::string RegistroC185();
// The NF-e purchases consolidated by item (C190), and their PIS (C191) and COFINS (C195) by supplier,
// situation, CFOP and rate.
std::string RegistroC190();
std::string RegistroC191();
std::string RegistroC195();
// Own entries that record a stock count (their ERP balance link is set): not fiscal documents.
extern const std::string_view EntradasBalanco;
// The lines of regular exit documents (authorised, not cancelled) of every exit table, with `colunas`
// ({I} the line's columns, {H} the header's, {R} the authorisation's, {ORIGEM} the table) and
// grouped by `grupo` when not empty; 8 date parameters. Shared by the consolidations of blocks C,
// F and 1.
std::string LinhasReceita(std::string_view colunas, std::string_view grupo);
// The same over the documents block C lists (every situation), for its per-document lines.
std::string LinhasDocumentos(std::string_view colunas, std::string_view filtro, std::string_view grupo);

} // namespace SqlContribuicoesC
