/*
 * Plain data structs for the registers of block 0, one per register, with child registers nested
 * inside their parent: 0175 inside each 0150, 0205 to 0221 inside each 0200, an optional 0305
 * inside each 0300, and the block's lists and single registers inside 0001. Lists that must be
 * searched by a key derive from TRegistroList and add LocalizaRegistro overloads. Member defaults
 * give a fresh register a known state: zero for numbers, vl001, raOriginal, pfPerfilA and
 * atIndustrial for the enums. TBloco_0 owns these objects, fills some of them and writes them.
 */
#pragma once
// Registers and lists of block 0 of the EFD ICMS/IPI file.
#include <memory>
#include <string>
#include <string_view>

#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace efd {

// TBloco_0 copies its period settings into DT_INI and DT_FIN when it builds this register, and
// again in SetDT_INI and SetDT_FIN, so both places hold the same dates.
struct TRegistro0000 {
    TVersaoLeiauteSPEDFiscal COD_VER = vl001;
    TCodFin COD_FIN = raOriginal;
    TDate DT_INI;
    TDate DT_FIN;
    // An empty CNPJ or CPF skips its validity check in Ajusta0000, but UF and IE are always
    // checked, and IE is checked against UF.
    std::string NOME, CNPJ, CPF, UF, IE;
    // Always checked by CodMunValido, so the default 0 goes to that check as 0.
    int COD_MUN = 0;
    std::string IM, SUFRAMA;
    TIndPerfil IND_PERFIL = pfPerfilA;
    // This default makes Escreve0002 true, so 0002 is written unless the caller picks another
    // activity.
    TIndAtiv IND_ATIV = atIndustrial;
};

struct TRegistro0002 {
    // Must not be empty whenever 0002 is written, or Ajusta0002 raises its check.
    std::string CLAS_ESTAB_IND;
};

struct TRegistro0005 {
    // CEP is checked against the UF of 0000, not against any field of this register.
    std::string FANTASIA, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
};

struct TRegistro0015 {
    std::string UF_ST, IE_ST;
};
using TRegistro0015List = TRegistroList<TRegistro0015>;

struct TRegistro0100 {
    std::string NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    int COD_MUN = 0;
};

struct TRegistro0175 {
    TDate DT_ALT;
    std::string NR_CAMPO, CONT_ANT;
};
using TRegistro0175List = TRegistroList<TRegistro0175>;

struct TRegistro0150 {
    // A COD_PAIS other than "01058" or "1058" makes Ajusta0150 write 9999999 as COD_MUN, whatever
    // COD_MUN holds.
    std::string COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
    int COD_MUN = 0;
    std::string SUFRAMA, ENDERECO, NUM, COMPL, BAIRRO;
    // Registro0175New adds entries to the 0150 added last, so a participant must be added before
    // its 0175 entries.
    TRegistro0175List Registro0175;
};

class TRegistro0150List : public TRegistroList<TRegistro0150> {
public:
    // 14 characters: a CNPJ; 11: a CPF; any other length: COD_PART.
    bool LocalizaRegistro(std::string_view valor) const;
};

struct TRegistro0190 {
    std::string UNID, DESCR;
};
class TRegistro0190List : public TRegistroList<TRegistro0190> {
public:
    bool LocalizaRegistro(std::string_view UNID) const;
};

struct TRegistro0205 {
    std::string DESCR_ANT_ITEM;
    TDate DT_INI, DT_FIM;
    std::string COD_ANT_ITEM;
};
using TRegistro0205List = TRegistroList<TRegistro0205>;

struct TRegistro0206 {
    std::string COD_COMB;
};
class TRegistro0206List : public TRegistroList<TRegistro0206> {
public:
    bool LocalizaRegistro(std::string_view COD_COMB) const;
};

struct TRegistro0210 {
    std::string COD_ITEM_COMP;
    double QTD_COMP = 0;
    double PERDA = 0;
};
using TRegistro0210List = TRegistroList<TRegistro0210>;

struct TRegistro0220 {
    std::string UNID_CONV;
    double FAT_CONV = 0;
    std::string COD_BARRA;
};
using TRegistro0220List = TRegistroList<TRegistro0220>;

struct TRegistro0221 {
    std::string COD_ITEM_ATOMICO;
    double QTD_CONTIDA = 0;
};
using TRegistro0221List = TRegistroList<TRegistro0221>;

struct TRegistro0200 {
    // COD_GEN is run through CodigoGenero before writing; if that gives an empty text, the code is
    // neither checked nor replaced.
    std::string COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    TTipoItem TIPO_ITEM = tiMercadoriaRevenda;
    std::string COD_NCM, EX_IPI, COD_GEN, COD_LST;
    TVariante ALIQ_ICMS; // null when the item has no rate
    std::string CEST;
    // Registro0205New to Registro0221New append to the 0200 added last; the lines follow each 0200
    // in the order 0205, 0206, 0210, 0220, 0221.
    TRegistro0205List Registro0205;
    TRegistro0206List Registro0206;
    TRegistro0210List Registro0210;
    TRegistro0220List Registro0220;
    TRegistro0221List Registro0221;
};
class TRegistro0200List : public TRegistroList<TRegistro0200> {
public:
    bool LocalizaRegistro(std::string_view COD_ITEM) const;
};

struct TRegistro0305 {
    std::string COD_CCUS, FUNC;
    int VIDA_UTIL = 0;
};

struct TRegistro0300 {
    std::string COD_IND_BEM, IDENT_MERC, DESCR_ITEM, COD_PRNC, COD_CTA;
    int NR_PARC = 0;
    std::unique_ptr<TRegistro0305> Registro0305; // created by its factory, written when present
};
class TRegistro0300List : public TRegistroList<TRegistro0300> {
public:
    bool LocalizaRegistro(std::string_view COD_IND_BEM) const;
};

struct TRegistro0400 {
    std::string COD_NAT, DESCR_NAT;
};
class TRegistro0400List : public TRegistroList<TRegistro0400> {
public:
    bool LocalizaRegistro(std::string_view COD_NAT) const;
};

struct TRegistro0450 {
    std::string COD_INF, TXT;
};
class TRegistro0450List : public TRegistroList<TRegistro0450> {
public:
    bool LocalizaRegistro(std::string_view COD_INF) const;
    // 1-based position of the first item whose TXT (ABuscaTxt) or COD_INF matches, as text; "" when none.
    std::string LocalizaRegistro(std::string_view AValue, bool ABuscaTxt) const;
};

struct TRegistro0460 {
    std::string COD_OBS, TXT;
};
class TRegistro0460List : public TRegistroList<TRegistro0460> {
public:
    bool LocalizaRegistro(std::string_view COD_OBS) const;
    std::string LocalizaRegistro(std::string_view AValue, bool ABuscaTxt) const;
};

struct TRegistro0500 {
    TDate DT_ALT;
    std::string COD_NAT_CC, IND_CTA;
    int NIVEL = 0;
    std::string COD_CTA, NOME_CTA;
};
using TRegistro0500List = TRegistroList<TRegistro0500>;

struct TRegistro0600 {
    TDate DT_ALT;
    std::string COD_CCUS, CCUS;
};
using TRegistro0600List = TRegistroList<TRegistro0600>;

// Its children are written only when IND_MOV is imComDados. 0005 and 0100 are allocated here, so
// Registro0005New and Registro0100New return the same object on each call rather than a new one.
struct TRegistro0001 : TOpenBlocos {
    std::unique_ptr<TRegistro0005> Registro0005 = std::make_unique<TRegistro0005>();
    TRegistro0015List Registro0015;
    std::unique_ptr<TRegistro0100> Registro0100 = std::make_unique<TRegistro0100>();
    TRegistro0150List Registro0150;
    TRegistro0190List Registro0190;
    TRegistro0200List Registro0200;
    TRegistro0300List Registro0300;
    TRegistro0400List Registro0400;
    TRegistro0450List Registro0450;
    TRegistro0460List Registro0460;
    TRegistro0500List Registro0500;
    TRegistro0600List Registro0600;
};

struct TRegistro0990 {
    // QTD_LIN() of TBloco_0 returns a reference to this field.
    int QTD_LIN_0 = 0;
};

} // namespace efd
