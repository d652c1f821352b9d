#include "DocumentosDoPeriodo.h"

#include "Consulta.h"

namespace {
// The tables of the documents by ORIGEM, as messages name them.
constexpr const char* TabelasDocumentos[] = {"notas de entrada (EMP_ENTRADA)", "notas de saída (EMP_NFS)",
                                             "notas de saída (EMP_NFSLX)", "cupons (EMP_PDV)",
                                             "cupons (EMP_PDVLX)"};
} // namespace

std::vector<std::string> DiferencasDocumentos(TConsulta& contagem, const TDocumentosPorTabela& tratados)
{
    std::vector<std::string> diferencas;
    const TCampo origem = contagem.FieldByName("ORIGEM"), quantidade = contagem.FieldByName("QUANTIDADE");
    for (; !contagem.Eof(); contagem.Next()) {
        const auto o = static_cast<size_t>(origem.AsInteger());
        const int64_t periodo = quantidade.AsLargeInt();
        if (o < tratados.size() && periodo != tratados[o])
            diferencas.push_back("Documentos do período em " + std::string(TabelasDocumentos[o]) + ": " +
                                 std::to_string(periodo) + " no ERP, " + std::to_string(tratados[o]) +
                                 " escritos no arquivo ou relatados; confira a data de movimento, o modelo e o "
                                 "participante dos demais.");
    }
    return diferencas;
}
