/*
 * Plain records of block 0, nested as the file nests them: 0001 holds lists of 0035, 0100, 0120,
 * 0140, 0500 and 0600, a single 0110 and an optional 0900, and each 0140 holds its establishment's
 * registers. Single children kept in unique_ptr are allocated with their parent, while 0900 starts
 * empty. Field order, checks and writing rules are set by the descriptors in the block's source
 * file.
 */
#pragma once
// Registers of block 0 of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

// Revenue per block and for the period, each as a total and its NRB part; it has no line rule, so
// the values are written as the caller sets them.
struct TRegistro0900 {
    Currency REC_TOTAL_BLOCO_A;
    Currency REC_NRB_BLOCO_A;
    Currency REC_TOTAL_BLOCO_C;
    Currency REC_NRB_BLOCO_C;
    Currency REC_TOTAL_BLOCO_D;
    Currency REC_NRB_BLOCO_D;
    Currency REC_TOTAL_BLOCO_F;
    Currency REC_NRB_BLOCO_F;
    Currency REC_TOTAL_BLOCO_I;
    Currency REC_NRB_BLOCO_I;
    Currency REC_TOTAL_BLOCO_1;
    Currency REC_NRB_BLOCO_1;
    Currency REC_TOTAL_PERIODO;
    Currency REC_TOTAL_NRB_PERIODO;
};

struct TRegistro0600 {
    TDate DT_ALT;
    std::string COD_CCUS;
    std::string CCUS;
};
using TRegistro0600List = TRegistroList<TRegistro0600>;

struct TRegistro0500 {
    TDate DT_ALT;
    TNaturezaConta COD_NAT_CC = ncgAtivo;
    TIndCTA IND_CTA = indCTAnalitica;
    std::string NIVEL;
    std::string COD_CTA;
    std::string NOME_CTA;
    std::string COD_CTA_REF;
    std::string CNPJ_EST;
};
using TRegistro0500List = TRegistroList<TRegistro0500>;

struct TRegistro0450 {
    std::string COD_INF;
    std::string TXT;
};
using TRegistro0450List = TRegistroList<TRegistro0450>;

struct TRegistro0400 {
    std::string COD_NAT;
    std::string DESCR_NAT;
};
using TRegistro0400List = TRegistroList<TRegistro0400>;

struct TRegistro0208 {
    std::string COD_TAB;
    std::string COD_GRU;
    std::string MARCA_COM;
};

struct TRegistro0206 {
    std::string COD_COMB;
};

struct TRegistro0205 {
    std::string DESCR_ANT_ITEM;
    TDate DT_INI;
    TDate DT_FIM;
    std::string COD_ANT_ITEM;
};
using TRegistro0205List = TRegistroList<TRegistro0205>;

struct TRegistro0200 {
    std::string COD_ITEM;
    std::string DESCR_ITEM;
    std::string COD_BARRA;
    std::string COD_ANT_ITEM;
    std::string UNID_INV;
    TTipoItem TIPO_ITEM = tiMercadoriaRevenda;
    std::string COD_NCM;
    std::string EX_IPI;
    std::string COD_GEN;
    std::string COD_LST;
    TVariante ALIQ_ICMS;
    TRegistro0205List Registro0205;
    // Both are always allocated: 0206 counts as present only when COD_COMB has a non-blank
    // character, 0208 only when the trimmed COD_TAB has a character other than '0'.
    std::unique_ptr<TRegistro0206> Registro0206 = std::make_unique<TRegistro0206>();
    std::unique_ptr<TRegistro0208> Registro0208 = std::make_unique<TRegistro0208>();
};
using TRegistro0200List = TRegistroList<TRegistro0200>;

struct TRegistro0190 {
    std::string UNID;
    std::string DESCR;
};
using TRegistro0190List = TRegistroList<TRegistro0190>;

struct TRegistro0150 {
    std::string COD_PART;
    std::string NOME;
    // "01058" or "1058" marks Brazil; any other value, empty included, blanks COD_MUN on the
    // written line.
    std::string COD_PAIS;
    std::string CNPJ;
    std::string CPF;
    std::string IE;
    int COD_MUN = 0;
    std::string SUFRAMA;
    std::string END;
    std::string NUM;
    std::string COMPL;
    std::string BAIRRO;
};
using TRegistro0150List = TRegistroList<TRegistro0150>;

struct TRegistro0145 {
    // Text here, unlike the enumerated COD_INC_TRIB of 0110; a blank value makes the whole 0145
    // count as absent.
    std::string COD_INC_TRIB;
    Currency VL_REC_TOT;
    Currency VL_REC_ATIV;
    Currency VL_REC_DEMAIS_ATIV;
    std::string INFO_COMPL;
};

struct TRegistro0140 {
    std::string COD_EST;
    std::string NOME;
    std::string CNPJ;
    std::string UF;
    std::string IE;
    int COD_MUN = 0;
    std::string IM;
    std::string SUFRAMA;
    // Allocated with the 0140, so Registro0145New returns this record instead of adding one.
    std::unique_ptr<TRegistro0145> Registro0145 = std::make_unique<TRegistro0145>();
    TRegistro0150List Registro0150;
    TRegistro0190List Registro0190;
    TRegistro0200List Registro0200;
    TRegistro0400List Registro0400;
    TRegistro0450List Registro0450;
};
using TRegistro0140List = TRegistroList<TRegistro0140>;

struct TRegistro0120 {
    std::string MES_REFER;
    std::string INF_COMP;
};
using TRegistro0120List = TRegistroList<TRegistro0120>;

struct TRegistro0111 {
    Currency REC_BRU_NCUM_TRIB_MI;
    Currency REC_BRU_NCUM_NT_MI;
    Currency REC_BRU_NCUM_EXP;
    Currency REC_BRU_CUM;
    Currency REC_BRU_TOTAL;
};

struct TRegistro0110 {
    // With the cumulative code, IND_APRO_CRED is blanked on the line (except under layout 001) and
    // 0111 is not written.
    TCodIncTrib COD_INC_TRIB = codEscrOpIncNaoCumulativo;
    TIndAproCred IND_APRO_CRED = indMetodoApropriacaoDireta;
    TCodTipoCont COD_TIPO_CONT = codIndTipoConExclAliqBasica;
    // Kept on the line only for a cumulative regime whose company is not financial; blanked
    // otherwise, except under layout 001.
    TIndRegCum IND_REG_CUM = codRegimeCaixa;
    // Written only when the regime is not cumulative and IND_APRO_CRED is the proportional method.
    std::unique_ptr<TRegistro0111> Registro0111 = std::make_unique<TRegistro0111>();
};

struct TRegistro0100 {
    std::string NOME;
    std::string CPF;
    std::string CRC;
    std::string CNPJ;
    std::string CEP;
    std::string END;
    std::string NUM;
    std::string COMPL;
    std::string BAIRRO;
    std::string FONE;
    std::string FAX;
    std::string EMAIL;
    int COD_MUN = 0;
};
using TRegistro0100List = TRegistroList<TRegistro0100>;

struct TRegistro0035 {
    std::string COD_SCP;
    std::string DESC_SCP;
    std::string INF_COMP;
};
using TRegistro0035List = TRegistroList<TRegistro0035>;

// IND_MOV comes from TOpenBlocos; block 0 sets it to with data when it builds its registers.
struct TRegistro0001 : TOpenBlocos {
    TRegistro0035List Registro0035;
    TRegistro0100List Registro0100;
    std::unique_ptr<TRegistro0110> Registro0110 = std::make_unique<TRegistro0110>();
    TRegistro0120List Registro0120;
    TRegistro0140List Registro0140;
    TRegistro0500List Registro0500;
    TRegistro0600List Registro0600;
    // Empty until the caller creates it, unlike 0110.
    std::unique_ptr<TRegistro0900> Registro0900;
};

struct TRegistro0000 {
    TVersaoLeiauteSPEDContribuicoes COD_VER = vl006;
    TTipoEscrit TIPO_ESCRIT = tpEscrOriginal;
    TIndSitEsp IND_SIT_ESP = indNenhum;
    // Blanked on the line unless TIPO_ESCRIT is the rectifying kind, whatever the caller put here.
    std::string NUM_REC_ANTERIOR;
    // Copied from the block's period when built and kept in step by SetDT_INI and SetDT_FIN.
    TDate DT_INI;
    TDate DT_FIN;
    std::string NOME;
    std::string CNPJ;
    std::string UF;
    int COD_MUN = 0;
    std::string SUFRAMA;
    TIndNatPJ IND_NAT_PJ = indNatPJSocEmpresariaGeral;
    TIndAtiv IND_ATIV = indAtivoOutros;
};

struct TRegistro0990 {
    int QTD_LIN_0 = 0;
};

} // namespace epc
