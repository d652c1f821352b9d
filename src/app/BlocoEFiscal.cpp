// Block E of the EFD ICMS/IPI run: the ICMS apuração (E100, E110, E116) from the documents' totals
// in block C, and for IPI taxpayers the IPI apuração (E500, E510, E520) from their items. The
// validator refuses a file without E100 and E110, so block E always has data.
#include <cstdio>
#include <stdexcept>

#include "ApuracaoICMS.h"
#include "ArquivoApuracao.h"
#include "ConsolidacaoIPI.h"
#include "GeracaoFiscal.h"
#include "Numeros.h"
#include "Plataforma.h"

namespace {
using namespace efd;

std::string MesReferencia(TDate inicio)
{
    int ano, mes, dia;
    inicio.Decode(ano, mes, dia);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%04d", mes, ano);
    return buf;
}
} // namespace

void TGeracaoFiscal::Bloco_E()
{
    Etapa("Bloco E");
    const std::string pasta = FOpcoes.PastaConfiguracao.empty() ? PastaExecutavel() : FOpcoes.PastaConfiguracao;
    const TConfigApuracao config = LeConfigApuracao(pasta);
    TBloco_E& bloco = FSped.Bloco_E();
    bloco.SetDT_INI(FInicio);
    bloco.SetDT_FIN(FFim);
    bloco.RegistroE001New()->IND_MOV = imComDados;

    // Block C fed both apurações one document at a time as it wrote them; block D is still whole in
    // memory here.
    TApuracaoICMS icms = FApuracaoICMS;
    const TConsolidacaoIPI& ipi = FConsolidacaoIPI;
    const bool contribuinteIPI = FSped.Bloco_0().Registro0000().IND_ATIV == atIndustrial;
    // A total the money type cannot hold stops the run naming what was being added.
    auto alemDoLimite = [](const std::string& oque, const ECurrencyOverflow& e) {
        return std::runtime_error(oque + " passa do limite que o programa comporta; confira os valores no ERP (" +
                                  e.what() + ").");
    };
    for (const auto& transporte : FSped.Bloco_D().RegistroD001().RegistroD100)
        for (const auto& analitico : transporte->RegistroD190) {
            try {
                icms.Adiciona(transporte->COD_SIT, analitico->CFOP, analitico->VL_ICMS);
            } catch (const ECurrencyOverflow& e) {
                throw alemDoLimite("CT-e " + transporte->NUM_DOC + " (série " + transporte->SER +
                                       "): a soma do seu ICMS (VL_ICMS do D190) ao total da apuração (E110)",
                                   e);
            }
        }

    TRegistroE100* e100 = bloco.RegistroE100New();
    e100->DT_INI = FInicio;
    e100->DT_FIN = FFim;
    TRegistroE110* e110 = bloco.RegistroE110New();
    try {
        icms.Preenche(*e110, config.VL_SLD_CREDOR_ANT);
    } catch (const ECurrencyOverflow& e) {
        throw alemDoLimite("Apuração do ICMS (E110): o saldo dos débitos, créditos e do saldo credor anterior", e);
    }
    if (const Currency devido = ValorObrigacoesE116(*e110); devido > Currency()) {
        TRegistroE116* e116 = bloco.RegistroE116New();
        e116->COD_OR = "000"; // ICMS to pay of the own operations
        e116->VL_OR = devido;
        e116->DT_VCTO = config.Vencimento(FFim);
        e116->COD_REC = config.COD_REC;
        e116->MES_REF = MesReferencia(FInicio);
        if (!config.CompletaE116()) {
            const std::string faltam = config.COD_REC.empty() && config.DIA_VCTO <= 0
                                           ? "código de receita (COD_REC) e dia de vencimento (DIA_VCTO) não configurados"
                                       : config.COD_REC.empty() ? "código de receita (COD_REC) não configurado"
                                                                : "dia de vencimento (DIA_VCTO) não configurado";
            Aviso("Registro E116 (ICMS a recolher de " + FormataFixo(devido, 2) + "): " + faltam + " na seção [" +
                  SecaoApuracao + "] de " + JuntaCaminho(pasta, ArquivoApuracao) +
                  "; o E116 deve ser completado antes da entrega do arquivo.");
        }
    }

    if (!contribuinteIPI)
        return;
    TRegistroE500* e500 = bloco.RegistroE500New();
    e500->IND_APUR = ipi.IND_APUR();
    e500->DT_INI = FInicio;
    e500->DT_FIN = FFim;
    for (const auto& [chave, valores] : ipi.PorCfopCst()) {
        TRegistroE510* e510 = bloco.RegistroE510New();
        e510->CFOP = chave.first;
        e510->CST_IPI = chave.second;
        e510->VL_CONT_IPI = valores.VL_CONT_IPI;
        e510->VL_BC_IPI = valores.VL_BC_IPI;
        e510->VL_IPI = valores.VL_IPI;
    }
    try {
        ipi.PreencheE520(*bloco.RegistroE520New(), config.VL_SD_ANT_IPI);
    } catch (const ECurrencyOverflow& e) {
        throw alemDoLimite("Apuração do IPI (E520): o saldo dos débitos, créditos e do saldo credor anterior", e);
    }
    if (ipi.DocumentosSemItens() > 0)
        Aviso("Apuração do IPI (E510/E520): " + std::to_string(ipi.DocumentosSemItens()) +
              " documento(s) com IPI sem itens (C170) ficaram fora da consolidação por CFOP e CST_IPI; "
              "confira o E510 e o E520 antes da entrega do arquivo.");
}

// Block G (CIAP): the ERP keeps no fixed-asset credits, so the block is declared without data.
void TGeracaoFiscal::Bloco_G()
{
    TBloco_G& bloco = FSped.Bloco_G();
    bloco.SetDT_INI(FInicio);
    bloco.SetDT_FIN(FFim);
    bloco.RegistroG001New()->IND_MOV = imSemDados;
}
