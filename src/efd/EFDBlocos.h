#pragma once
// Enumerations of the EFD ICMS/IPI register fields, the codes written for them and the
// conversions from the codes read in the ERP database.
//
// Enumerations without a ...ToStr function are written by position: the writer writes
// static_cast<int>(value), so the declaration order below is the file format.
#include "Date.h"

#include <string_view>

namespace efd {

// ---- Written by position ----------------------------------------------------------------

// IND_MOV of every X001 and of 9001.
enum TIndMov { imComDados, imSemDados };
// COD_FIN of 0000.
enum TCodFin { raOriginal, raSubstituto };
// IND_ATIV of 0000.
enum TIndAtiv { atIndustrial, atOutros };
// IND_OPER of C100, C113 and D100.
enum TIndOper { tpEntradaAquisicao, tpSaidaPrestacao };
// IND_EMIT of C100, C113 and D100.
enum TIndEmit { edEmissaoPropria, edTerceiros };
// COD_DOC_IMP of C120; the single import declaration (DUIMP, code 2) exists from layout 020 on.
enum TDoctoImporta { diImportacao, diSimplificadaImport, diDeclaracaoUnica };
// IND_MOV of C170.
enum TIndMovFisica { mfSim, mfNao };
// IND_PROP of H010.
enum TIndProp { piInformante, piInformanteNoTerceiro, piTerceiroNoInformante };
// IND_EST of K200.
enum TIndEstoque { estPropInformantePoder, estPropInformanteTerceiros, estPropTerceirosInformante };
// IND_TIPO_LEIAUTE of K010.
enum TIndTipoLeiaute { itlSimplificado, itlCompleto, itlRestritoSaldoEstoque };

// ---- Written as text codes --------------------------------------------------------------

// COD_VER of 0000: each layout by its code, whose number is the enumerator's value (vl019 is 19,
// as the layout tables and VersaoLeiaute() say). A new layout is one more enumerator here and the
// latest one below.
enum TVersaoLeiauteSPEDFiscal {
    vl001 = 1, vl002, vl003, vl004, vl005, vl006, vl007, vl008, vl009, vl010,
    vl011, vl012, vl013, vl014, vl015, vl016, vl017, vl018, vl019, vl020
};
// The latest layout known: a later year's period is written in it.
constexpr TVersaoLeiauteSPEDFiscal vlUltimaVersao = vl020;
// IND_PERFIL of 0000.
enum TIndPerfil { pfPerfilA, pfPerfilB, pfPerfilC, pfPerfilD, pfNenhum };
// TIPO_ITEM of 0200.
enum TTipoItem {
    tiMercadoriaRevenda, tiMateriaPrima, tiEmbalagem, tiProdutoProcesso, tiProdutoAcabado,
    tiSubproduto, tiProdutoIntermediario, tiMaterialConsumo, tiAtivoImobilizado, tiServicos,
    tiOutrosInsumos, tiOutras
};
// COD_SIT of C100 and D100.
enum TCodSit {
    sdRegular, sdExtempRegular, sdCancelado, sdCanceladoExtemp, sdDoctoDenegado,
    sdDoctoNumInutilizada, sdFiscalCompl, sdExtempCompl, sdRegimeEspecNEsp
};
// IND_APUR of C170.
enum TApuracaoIPI { iaMensal, iaDecendial, iaNenhum };
// MOT_INV of H005.
enum TMotInv {
    miFinalPeriodo, miMudancaTributacao, miBaixaCadastral, miRegimePagamento,
    miDeterminacaoFiscos, miControleMercadoriaSujeitaST
};
// IND_PGTO of C100; the code depends on the period start.
enum TIndPgto { tpVista, tpPrazo, tpOutros, tpSemPagamento, tpNenhum };
// IND_FRT of C100 and D100; the code depends on the period start and on the register.
enum TIndFrt {
    tfPorContaEmitente, tfPorContaDestinatario, tfPorContaTerceiros,
    tfProprioPorContaRemetente, tfProprioPorContaDestinatario, tfSemCobrancaFrete, tfNenhum
};

// ---- Codes written ----------------------------------------------------------------------
// A value outside its enumeration (only reachable through a cast) throws std::out_of_range,
// except MOT_INV, whose writer falls back to "01".

// The code as written: "001" .. "020".
std::string_view CodVerToStr(TVersaoLeiauteSPEDFiscal value);
// The only layout the validator accepts for a period ending on this day: one per year ("019" for
// 2025, "020" for 2026), 2012 changing on 1 July.
TVersaoLeiauteSPEDFiscal VersaoDoPeriodo(TDate fim);
// "A".."D"; pfNenhum gives "".
std::string_view IndPerfilToStr(TIndPerfil value);
// "00".."10"; tiOutras gives "99".
std::string_view TipoItemToStr(TTipoItem value);
// "00".."08".
std::string_view CodSitToStr(TCodSit value);
// "0", "1"; iaNenhum gives " ", which the writer trims to an empty field.
std::string_view ApuracaoIPIToStr(TApuracaoIPI value);
// "01".."06"; a value outside the enumeration gives "01".
std::string_view MotInvToStr(TMotInv value);
// dtIni is DT_INI of block C (era limit 01/07/2012); tpNenhum gives "".
std::string_view IndPgtoToStr(TIndPgto value, TDate dtIni);
// dtIni is DT_INI of block C (era limits 01/01/2012 and 01/01/2018); tfNenhum gives "".
std::string_view IndFrtToStrC100(TIndFrt value, TDate dtIni);
// dtIni is DT_INI of block D (era limit 01/07/2012); tfNenhum gives "".
std::string_view IndFrtToStrD100(TIndFrt value, TDate dtIni);

// ---- Conversions from the codes read in the database --------------------------------------
// A text is read as an integer position: optional sign, decimal digits, leading zeros allowed
// ("05" is 5, "+1" is 1). A position outside the enumeration throws std::out_of_range with a
// message naming the field and the text, e.g. Código "5" desconhecido para IND_PGTO.
// Texts are taken as given: blank-padded columns must be trimmed by the caller.

// Not an integer gives tpEntradaAquisicao.
TIndOper TextToIndOper(std::string_view text);
// Not an integer gives edEmissaoPropria.
TIndEmit TextToIndEmit(std::string_view text);
// "00" sdRegular .. "08" sdRegimeEspecNEsp; not an integer gives sdRegular.
TCodSit TextToCodSit(std::string_view text);
// "0" mfSim, "1" mfNao; not an integer gives mfSim.
TIndMovFisica TextToIndMovFisica(std::string_view text);
// "9" tpSemPagamento, "" tpNenhum, otherwise the integer position; not an integer throws.
TIndPgto TextToIndPgto(std::string_view text);
// "9" tfSemCobrancaFrete, "" tfNenhum, otherwise the integer position; not an integer gives
// tfPorContaEmitente.
TIndFrt TextToIndFrt(std::string_view text);
// "0" iaMensal, "1" iaDecendial, "2", blank or "" iaNenhum; anything else throws.
TApuracaoIPI TextToApuracaoIPI(std::string_view text);

} // namespace efd
