#include "DocumentosDoPeriodo.h"

#include <algorithm>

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
        const auto o = static_cast<size_t>(origem.AsInteger());
        if (o < periodo.size())
            periodo[o] += quantidade.AsLargeInt();
    }
    return periodo;
}

std::vector<std::string> DiferencasDocumentos(const TDocumentosPorTabela& periodo, const TDocumentosPorTabela& tratados)
{
    std::vector<std::string> diferencas;
    for (size_t o = 0; o < periodo.size(); ++o)
        if (periodo[o] != tratados[o])
            diferencas.push_back("Documentos do período em " + std::string(TabelasDocumentos[o]) + ": " +
                                 std::to_string(periodo[o]) + " no ERP, " + std::to_string(tratados[o]) +
                                 " escritos no arquivo ou relatados; confira a data de movimento, o modelo e o "
                                 "participante dos demais.");
    return diferencas;
}

std::string AvisoSaidaSemAutorizacao(int64_t origem, int64_t codigo, const std::string& pedido)
{
    static constexpr const char* Documentos[] = {"Nota de saída", "Nota de saída", "Nota de saída (segunda loja)",
                                                 "NFC-e", "NFC-e (segunda loja)"};
    return std::string(Documentos[std::clamp<int64_t>(origem, 1, 4)]) + " de código " + std::to_string(codigo) +
           " (pedido " + pedido + "), emitida no período: sem autorização (retorno) no ERP; não é documento fiscal e "
           "não foi incluída no arquivo.";
}
