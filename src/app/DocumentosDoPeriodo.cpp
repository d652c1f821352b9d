/*
 * Turns the ERP's query rows into counts and messages for a run. LeDocumentosPorTabela and
 * AvisaSaidasSemSituacao sum rows into the five-slot TDocumentosPorTabela by ORIGEM, and
 * DiferencasDocumentos compares two such arrays slot by slot, naming each table whose counts
 * differ. The other functions walk a query that is already open on its first row through to its
 * end, passing one sentence per row to the error or warning callback they are given; none of them
 * closes the query.
 */
#include "DocumentosDoPeriodo.h"

#include <algorithm>

#include "CamposConsulta.h"
#include "Consulta.h"

namespace {
// The tables of the documents by ORIGEM, as messages name them.
constexpr const char* TabelasDocumentos[] = {"notas de entrada (EMP_ENTRADA)", "notas de saída (EMP_NFS)",
                                             "notas de saída (EMP_NFSLX)", "cupons (EMP_PDV)",
                                             "cupons (EMP_PDVLX)"};
} // namespace

TDocumentosPorTabela LeDocumentosPorTabela(TConsulta& contagem)
{
    TDocumentosPorTabela periodo{};
    const TCampo origem = contagem.FieldByName("ORIGEM"), quantidade = contagem.FieldByName("QUANTIDADE");
    for (; !contagem.Eof(); contagem.Next()) {
        // A negative ORIGEM converts to a huge size_t and is skipped like any value past 4, so
        // unknown origins are dropped rather than counted, and rows sharing an ORIGEM add up.
        const auto o = static_cast<size_t>(origem.AsInteger());
        if (o < periodo.size())
            periodo[o] += quantidade.AsLargeInt();
    }
    return periodo;
}

std::vector<std::string> DiferencasDocumentos(const TDocumentosPorTabela& periodo, const TDocumentosPorTabela& tratados)
{
    std::vector<std::string> diferencas;
    // For example, 12 documents counted in EMP_NFS against 11 handled give one message quoting
    // both numbers; equal slots give none.
    for (size_t o = 0; o < periodo.size(); ++o)
        if (periodo[o] != tratados[o])
            diferencas.push_back("Documentos do período em " + std::string(TabelasDocumentos[o]) + ": " +
                                 std::to_string(periodo[o]) + " no ERP, " + std::to_string(tratados[o]) +
                                 " escritos no arquivo ou relatados; confira a data de movimento, o modelo e o "
                                 "participante dos demais.");
    return diferencas;
}

namespace {
// An exit named by its table (ORIGEM 1 to 4).
std::string SaidaDaTabela(int64_t origem)
{
    static constexpr const char* Documentos[] = {"Nota de saída", "Nota de saída (segunda loja)", "NFC-e",
                                                 "NFC-e (segunda loja)"};
    // An ORIGEM outside 1 to 4 is clamped, so 0 is named as the first exit table and 9 as the
    // last, and the index never leaves the array.
    return Documentos[std::clamp<int64_t>(origem, 1, 4) - 1];
}
} // namespace

std::string AvisoSaidaSemAutorizacao(int64_t origem, int64_t codigo, const std::string& pedido)
{
    return SaidaDaTabela(origem) + " de código " + std::to_string(codigo) + " (pedido " + pedido +
           "), emitida no período: sem autorização (retorno) no ERP; não é documento fiscal e não foi incluída no "
           "arquivo.";
}

std::string AvisoSaidaSemSituacao(int64_t origem, int64_t codigo, const std::string& numero, const std::string& serie,
                                  const std::string& status)
{
    return SaidaDaTabela(origem) + " " + numero + " (série " + serie + ", código " + std::to_string(codigo) +
           "): o retorno da autorização no ERP tem o status \"" + status +
           "\", que não é de documento autorizado, cancelado, denegado nem inutilizado; não foi incluída no arquivo. "
           "Confira a situação da nota na SEFAZ.";
}

TDocumentosPorTabela AvisaSaidasSemSituacao(TConsulta& q, const std::function<void(const std::string&)>& aviso)
{
    TDocumentosPorTabela contadas{};
    const TCampo codigo = q.FieldByName("COD"), origem = q.FieldByName("ORIGEM"), numero = q.FieldByName("NUM_DOC"),
                 serie = q.FieldByName("SERIE"), status = q.FieldByName("COD_STATUS");
    for (; !q.Eof(); q.Next()) {
        // This is the same clamp as in SaidaDaTabela, so slot 0, the entries, always stays at zero
        // here, and an odd ORIGEM is counted in slot 1 or 4.
        const int64_t o = std::clamp<int64_t>(origem.AsLargeInt(), 1, 4);
        ++contadas[static_cast<size_t>(o)];
        aviso(AvisoSaidaSemSituacao(o, codigo.AsLargeInt(), numero.AsString(), serie.AsString(), status.AsString()));
    }
    return contadas;
}

void AvisaConhecimentosForaDoD100(TConsulta& q, const std::function<void(const std::string&)>& erro,
                                  const std::function<void(const std::string&)>& aviso, const std::string& semEntrada)
{
    const TCampo id = q.FieldByName("ID"), serie = q.FieldByName("SERIE"), numero = q.FieldByName("NUM_CTE"),
                 motivo = q.FieldByName("MOTIVO");
    for (; !q.Eof(); q.Next()) {
        const std::string nome = "CT-e " + Codigo(numero) + " (série " + Codigo(serie) +
                                 ", código " + std::to_string(id.AsLargeInt()) + ")";
        // Only MOTIVO 1 and 2 are errors; any other value gets the warning about referring to no
        // entry invoice.
        switch (motivo.AsInteger()) {
        case 1: erro(nome + ": emitente não cadastrado no ERP; o conhecimento não foi incluído no arquivo."); break;
        case 2:
            erro(nome + ": natureza da operação (CFOP) não cadastrada no ERP; o conhecimento não foi incluído no "
                        "arquivo.");
            break;
        default: aviso(nome + ": não se refere a nenhuma nota de entrada do ERP (frete de venda ou de terceiros); " +
                       semEntrada);
        }
    }
}

void AvisaDocumentosRepetidos(TConsulta& q, const std::function<void(const std::string&)>& erro)
{
    const TCampo tipo = q.FieldByName("TIPO"), modelo = q.FieldByName("COD_MODELO"), serie = q.FieldByName("SERIE"),
                 numero = q.FieldByName("NUM_DOC"), vezes = q.FieldByName("VEZES");
    for (; !q.Eof(); q.Next()) {
        // Any TIPO other than "S" is reported as an entry invoice.
        const bool saida = Codigo(tipo) == "S";
        erro(std::string(saida ? "Documento de saída " : "Nota de entrada ") + Codigo(numero) + " (série " +
             Codigo(serie) + ", modelo " + Codigo(modelo) + "): " + std::to_string(vezes.AsLargeInt()) +
             (saida ? " vezes no ERP (o mesmo documento, ou mais de um retorno da autorização)"
                    : " vezes no ERP com a mesma chave de acesso") +
             "; o arquivo o escritura mais de uma vez. Deixe um só registro do documento no ERP.");
    }
}
