#pragma once
// The ERP's documents of the period counted by table, held against those a run wrote or reported: a
// document no list carried (a gap in the ERP's data) is an error, never a silent omission.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TConsulta;

// Documents by table, as the count query numbers them (ORIGEM: 0 the entries, 1 to 4 the exit tables).
using TDocumentosPorTabela = std::array<int64_t, 5>;

// The counts of the query, open on its first row.
TDocumentosPorTabela LeDocumentosPorTabela(TConsulta& contagem);
// The message of each table whose count in the ERP differs from what the run handled.
std::vector<std::string> DiferencasDocumentos(const TDocumentosPorTabela& periodo, const TDocumentosPorTabela& tratados);

// The warning of an exit issued in the period that the ERP never had authorised (the row of
// SaidasSemAutorizacao: its table as ORIGEM, its id, its order number).
std::string AvisoSaidaSemAutorizacao(int64_t origem, int64_t codigo, const std::string& pedido);
// The warning of an exit of the period whose answer is none the situation rule knows (the row of
// SaidasSemSituacao).
std::string AvisoSaidaSemSituacao(int64_t origem, int64_t codigo, const std::string& numero, const std::string& serie,
                                  const std::string& status);
// Warns of every row of SaidasSemSituacao, open on its first; how many each table had.
TDocumentosPorTabela AvisaSaidasSemSituacao(TConsulta& q, const std::function<void(const std::string&)>& aviso);

// Names every row of ConhecimentosForaDoD100, open on its first: a CT-e whose issuer or nature the ERP
// lacks is an error, one that refers to no entry invoice a warning (`semEntrada` says what that
// means for the file).
void AvisaConhecimentosForaDoD100(TConsulta& q, const std::function<void(const std::string&)>& erro,
                                  const std::function<void(const std::string&)>& aviso, const std::string& semEntrada);

// Names every row of DocumentosRepetidos, open on its first, as an error: a document the ERP holds twice
// would be booked twice.
void AvisaDocumentosRepetidos(TConsulta& q, const std::function<void(const std::string&)>& erro);
