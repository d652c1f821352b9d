#pragma once
// Enumerations of the EFD Contribuições registers, the codes they are written as, and the conversions from
// the ERP's texts that the generation run uses. Codes are looked up by position: the declaration order is
// the layout's.
#include <string_view>

#include "Date.h"

namespace epc {

// COD_VER of 0000: each layout by its code, whose number is the enumerator's value (vl006 is 6, as the
// layout table and VersaoLeiaute() say). A new layout is one more enumerator here and the latest below.
enum TVersaoLeiauteSPEDContribuicoes { vl001 = 1, vl002, vl003, vl004, vl005, vl006 };
constexpr TVersaoLeiauteSPEDContribuicoes vlUltimaVersao = vl006;
enum TIndMov { imComDados, imSemDados };
enum TTipoEscrit { tpEscrOriginal, tpEscrRetificadora };
enum TIndSitEsp { indSitAbertura, indSitCisao, indSitFusao, indSitIncorporacao, indSitEncerramento, indNenhum };
enum TIndNatPJ {
    indNatPJSocEmpresariaGeral, indNatPJSocCooperativa, indNatPJEntExclusivaFolhaSal, indNatPJSocEmpresariaGeralSCP,
    indNatPJSocCooperativaSCP, indNatPJSocContaParticante, indNatPJNenhum
};
enum TIndAtiv { indAtivIndustrial, indAtivPrestadorServico, indAtivComercio, indAtivoFincanceira, indAtivoImobiliaria, indAtivoOutros };
enum TCodIncTrib { codEscrOpIncNaoCumulativo, codEscrOpIncCumulativo, codEscrOpIncAmbos };
enum TIndAproCred { indMetodoApropriacaoDireta, indMetodoDeRateioProporcional };
enum TCodTipoCont { codIndTipoConExclAliqBasica, codIndTipoAliqEspecificas };
enum TIndRegCum { codRegimeCaixa, codRegimeCompetEscritConsolidada, codRegimeCompetEscritDetalhada };
enum TTipoItem {
    tiMercadoriaRevenda, tiMateriaPrima, tiEmbalagem, tiProdutoProcesso, tiProdutoAcabado, tiSubproduto,
    tiProdutoIntermediario, tiMaterialConsumo, tiAtivoImobilizado, tiServicos, tiOutrosInsumos, tiOutras
};
enum TNaturezaConta { ncgAtivo, ncgPassivo, ncgLiquido, ncgResultado, ncgCompensacao, ncgOutras };
enum TIndCTA { indCTASintetica, indCTAnalitica };
enum TIndEscrituracao { IndEscriConsolidado, IndEscriIndividualizado };
enum TIndTipoOper { tpEntradaAquisicao, tpSaidaPrestacao };
enum TEmitente { edEmissaoPropria, edTerceiros };
enum TIndEmit { iedfProprio, iedfTerceiro };
enum TCodSit {
    sdfRegular, sdfExtRegular, sdfCancelado, sdfExtCancelado, sdfDenegado, sdfInutilizado, sdfComplementar,
    sdfExtComplementar, sdfEspecial
};
enum TIndPgto { tpVista, tpPrazo, tpSemPagamento, tpNenhum };
enum TIndFrt {
    tfPorContaEmitente, tfPorContaDestinatario, tfPorContaTerceiros, tfProprioPorContaEmitente,
    tfProprioPorContaDestinatario, tfSemCobrancaFrete, tfNenhum
};
enum TDoctoImporta { diImportacao, diSimplificadaImport };
enum TIndMovFisica { mfSim, mfNao };
enum TApuracaoIPI { iaMensal, iaDecendial, iaVazio };
enum TNaturezaFrtContratado {
    nfcVendaOnusEstVendedor, nfcVendaOnusAdquirente, nfcCompraGeraCred, nfcCompraNaoGeraCred, nfcTransfAcabadosPJ,
    nfcTransfNaoAcabadosPJ, nfcOutras
};
enum TNatBcCred {
    bccVazio, bccAqBensRevenda, bccAqBensUtiComoInsumo, bccAqServUtiComoInsumo, bccEnergiaEletricaTermica,
    bccAluguelPredios, bccAluguelMaqEquipamentos, bccArmazenagemMercadoria, bccConArrendamentoMercantil,
    bccMaqCredDepreciacao, bccMaqCredAquisicao, bccAmortizacaoDepreciacaoImoveis, bccDevolucaoSujeita,
    bccOutrasOpeComDirCredito, bccAtTransporteSubcontratacao, bccAtImobCustoIncorrido, bccAtImobCustoOrcado,
    bccAtPresServ, bccEstoqueAberturaBens
};
enum TCodSitF { csffRegular, csfCancelado, csfOutros };
enum TOrigemProcesso { opJusticaFederal, opSecexRFB, opOutros, opNenhum };

enum TCstPis {
    stpisValorAliquotaNormal, stpisValorAliquotaDiferenciada, stpisQtdeAliquotaUnidade, stpisMonofaticaAliquotaZero,
    stpisValorAliquotaPorST, stpisAliquotaZero, stpisIsentaContribuicao, stpisSemIncidenciaContribuicao,
    stpisSuspensaoContribuicao, stpisOutrasOperacoesSaida, stpisOperCredExcRecTribMercInt,
    stpisOperCredExcRecNaoTribMercInt, stpisOperCredExcRecExportacao, stpisOperCredRecTribNaoTribMercInt,
    stpisOperCredRecTribMercIntEExportacao, stpisOperCredRecNaoTribMercIntEExportacao,
    stpisOperCredRecTribENaoTribMercIntEExportacao, stpisCredPresAquiExcRecTribMercInt,
    stpisCredPresAquiExcRecNaoTribMercInt, stpisCredPresAquiExcExcRecExportacao,
    stpisCredPresAquiRecTribNaoTribMercInt, stpisCredPresAquiRecTribMercIntEExportacao,
    stpisCredPresAquiRecNaoTribMercIntEExportacao, stpisCredPresAquiRecTribENaoTribMercIntEExportacao,
    stpisOutrasOperacoes_CredPresumido, stpisOperAquiSemDirCredito, stpisOperAquiComIsensao,
    stpisOperAquiComSuspensao, stpisOperAquiAliquotaZero, stpisOperAqui_SemIncidenciaContribuicao,
    stpisOperAquiPorST, stpisOutrasOperacoesEntrada, stpisOutrasOperacoes, stpisNenhum
};
enum TCstCofins {
    stcofinsValorAliquotaNormal, stcofinsValorAliquotaDiferenciada, stcofinsQtdeAliquotaUnidade,
    stcofinsMonofaticaAliquotaZero, stcofinsValorAliquotaPorST, stcofinsAliquotaZero, stcofinsIsentaContribuicao,
    stcofinsSemIncidenciaContribuicao, stcofinsSuspensaoContribuicao, stcofinsOutrasOperacoesSaida,
    stcofinsOperCredExcRecTribMercInt, stcofinsOperCredExcRecNaoTribMercInt, stcofinsOperCredExcRecExportacao,
    stcofinsOperCredRecTribNaoTribMercInt, stcofinsOperCredRecTribMercIntEExportacao,
    stcofinsOperCredRecNaoTribMercIntEExportacao, stcofinsOperCredRecTribENaoTribMercIntEExportacao,
    stcofinsCredPresAquiExcRecTribMercInt, stcofinsCredPresAquiExcRecNaoTribMercInt,
    stcofinsCredPresAquiExcExcRecExportacao, stcofinsCredPresAquiRecTribNaoTribMercInt,
    stcofinsCredPresAquiRecTribMercIntEExportacao, stcofinsCredPresAquiRecNaoTribMercIntEExportacao,
    stcofinsCredPresAquiRecTribENaoTribMercIntEExportacao, stcofinsOutrasOperacoes_CredPresumido,
    stcofinsOperAquiSemDirCredito, stcofinsOperAquiComIsensao, stcofinsOperAquiComSuspensao,
    stcofinsOperAquiAliquotaZero, stcofinsOperAqui_SemIncidenciaContribuicao, stcofinsOperAquiPorST,
    stcofinsOutrasOperacoesEntrada, stcofinsOutrasOperacoes, stcofinsNenhum
};
enum TCstIpi {
    stipiEntradaRecuperacaoCredito, stipiEntradaTributradaZero, stipiEntradaIsenta, stipiEntradaNaoTributada,
    stipiEntradaImune, stipiEntradaComSuspensao, stipiOutrasEntradas, stipiSaidaTributada, stipiSaidaTributadaZero,
    stipiSaidaIsenta, stipiSaidaNaoTributada, stipiSaidaImune, stipiSaidaComSuspensao, stipiOutrasSaidas, stipiVazio
};
// 114 codes: none, the 33 of national goods, direct import and foreign goods bought locally, the 66 of the
// codes 300 to 890 (named by their number), ten of the Simples Nacional and four of single-phase fuel tax.
// sticmsOutros ("090", others) is what the run gives an item without a code.
enum TCstIcms {
    sticmsNenhum,
    sticmsTributadaIntegralmente, sticmsTributadaComCobracaPorST, sticmsComReducao, sticmsIsentaComCobracaPorST,
    sticmsIsenta, sticmsNaoTributada, sticmsSuspensao, sticmsDiferimento, sticmsCobradoAnteriormentePorST,
    sticmsComReducaoPorST, sticmsOutros,
    sticmsEstrangeiraImportacaoDiretaTributadaIntegralmente, sticmsEstrangeiraImportacaoDiretaTributadaComCobracaPorST,
    sticmsEstrangeiraImportacaoDiretaComReducao, sticmsEstrangeiraImportacaoDiretaIsentaComCobracaPorST,
    sticmsEstrangeiraImportacaoDiretaIsenta, sticmsEstrangeiraImportacaoDiretaNaoTributada,
    sticmsEstrangeiraImportacaoDiretaSuspensao, sticmsEstrangeiraImportacaoDiretaDiferimento,
    sticmsEstrangeiraImportacaoDiretaCobradoAnteriormentePorST, sticmsEstrangeiraImportacaoDiretaComReducaoPorST,
    sticmsEstrangeiraImportacaoDiretaOutros,
    sticmsEstrangeiraAdqMercIntTributadaIntegralmente, sticmsEstrangeiraAdqMercIntTributadaComCobracaPorST,
    sticmsEstrangeiraAdqMercIntComReducao, sticmsEstrangeiraAdqMercIntIsentaComCobracaPorST,
    sticmsEstrangeiraAdqMercIntIsenta, sticmsEstrangeiraAdqMercIntNaoTributada, sticmsEstrangeiraAdqMercIntSuspensao,
    sticmsEstrangeiraAdqMercIntDiferimento, sticmsEstrangeiraAdqMercIntCobradoAnteriormentePorST,
    sticmsEstrangeiraAdqMercIntComReducaoPorST, sticmsEstrangeiraAdqMercIntOutros,
    csticms300, csticms310, csticms320, csticms330, csticms340, csticms341, csticms350, csticms351, csticms360,
    csticms370, csticms390,
    csticms400, csticms410, csticms420, csticms430, csticms440, csticms441, csticms450, csticms451, csticms460,
    csticms470, csticms490,
    csticms500, csticms510, csticms520, csticms530, csticms540, csticms541, csticms550, csticms551, csticms560,
    csticms570, csticms590,
    csticms600, csticms610, csticms620, csticms630, csticms640, csticms641, csticms650, csticms651, csticms660,
    csticms670, csticms690,
    csticms700, csticms710, csticms720, csticms730, csticms740, csticms741, csticms750, csticms751, csticms760,
    csticms770, csticms790,
    csticms800, csticms810, csticms820, csticms830, csticms840, csticms841, csticms850, csticms851, csticms860,
    csticms870, csticms890,
    sticmsSimplesNacionalTributadaComPermissaoCredito, sticmsSimplesNacionalTributadaSemPermissaoCredito,
    sticmsSimplesNacionalIsencaoPorFaixaReceitaBruta, sticmsSimplesNacionalTributadaComPermissaoCreditoComST,
    sticmsSimplesNacionalTributadaSemPermissaoCreditoComST, sticmsSimplesNacionalIsencaoPorFaixaReceitaBrutaComST,
    sticmsSimplesNacionalImune, sticmsSimplesNacionalNaoTributada, sticmsSimplesNacionalCobradoAnteriormentePorST,
    sticmsSimplesNacionalOutros,
    sticmsTributacaoMonofasicaPropriaCombustives, sticmsTributacaoMonofasicaPropriacomRetencaoCombustiveis,
    sticmsTributacaoMonofasicaRecolhimentoDiferidoCombustiveis, sticmsTributacaoMonofasicaCombustiveisCobradoAnteriormente
};

// A cancelled, denied or voided document: it keeps only what identifies it.
constexpr bool DocumentoCancelado(TCodSit s)
{
    return s == sdfCancelado || s == sdfExtCancelado || s == sdfDenegado || s == sdfInutilizado;
}

// Writer side: the code of each enumerator; empty for one without a code.
std::string_view CodVerToText(TVersaoLeiauteSPEDContribuicoes v); // ESPEDException outside the table
std::string_view TipoEscritToText(TTipoEscrit v);
std::string_view IndSitEspToText(TIndSitEsp v);
std::string_view IndNatPJToText(TIndNatPJ v);
std::string_view IndAtivToText(TIndAtiv v);
std::string_view CodIncTribToText(TCodIncTrib v);
std::string_view IndAproCredToText(TIndAproCred v);
std::string_view CodTipoContToText(TCodTipoCont v);
std::string_view IndRegCumToText(TIndRegCum v);
std::string_view TipoItemToText(TTipoItem v);
std::string_view NaturezaContaToText(TNaturezaConta v);
std::string_view IndCTAToText(TIndCTA v);
std::string_view IndEscriToText(TIndEscrituracao v);
std::string_view EmitenteToText(TEmitente v);
std::string_view IndEmitToText(TIndEmit v);
// The position as two digits: any value, also outside the enumeration.
std::string_view CodSitToText(TCodSit v);
// "2" for no payment from July 2012, "9" before.
std::string_view IndPgtoToText(TIndPgto v, TDate inicio);
// "9" for no freight, empty for none, any other value as its number.
std::string_view IndFrtToText(TIndFrt v);
// D100's freight code: before July 2012 the table of that time (emitter 1, recipient 2, third parties 0).
std::string_view IndFrtDoPeriodoToText(TIndFrt v, TDate inicio);
std::string_view DoctoImportaToText(TDoctoImporta v);
std::string_view IndMovFisicaToText(TIndMovFisica v);
std::string_view ApuracaoIPIToText(TApuracaoIPI v);
std::string_view NaturezaFrtToText(TNaturezaFrtContratado v);
std::string_view NatBcCredToText(TNatBcCred v);
std::string_view CodSitFToText(TCodSitF v); // ESPEDException outside the table
std::string_view OrigemProcessoToText(TOrigemProcesso v);
std::string_view CstPisToText(TCstPis v);
std::string_view CstCofinsToText(TCstCofins v);
std::string_view CstIpiToText(TCstIpi v);
std::string_view CstIcmsToText(TCstIcms v);

// Reader side: the ERP's texts; a text not known falls back as each says.
TCstPis TextToCstPis(std::string_view t);         // stpisNenhum
TCstCofins TextToCstCofins(std::string_view t);   // stcofinsNenhum
TCstIcms TextToCstIcms(std::string_view t);       // the first enumerator of the code; sticmsNenhum
TIndFrt TextToIndFrt(std::string_view t);         // "9" no freight, empty none, else the number (0 when none)
TIndPgto TextToIndPgto(std::string_view t);       // "9" no payment, empty none, else the number (9 when none)
TNaturezaFrtContratado TextToIndNatFrt(std::string_view t); // "0" to "5", else nfcOutras
TIndEmit TextToIndEmit(std::string_view t);       // the number, 0 when none
TCodSit TextToCodSit(std::string_view t);         // the number, 0 when none
// 1900 totals documents by the situation of register C100: regular ones (also extemporaneous) as
// regular, cancelled ones (also extemporaneous) as cancelled, every other situation as "others".
TCodSitF CodSitParaCodSitF(TCodSit v);

} // namespace epc
