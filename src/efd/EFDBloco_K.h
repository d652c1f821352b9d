/*
 * Plain data structs for block K. K100 owns one list per child register, and some of those
 * children own lists of their own: K210 holds K215, K230 holds K235, K250 holds K255, K260 holds
 * K265, K270 holds K275, K290 holds K291 and K292, and K300 holds K301 and K302. K001 owns the
 * K100 list, K010 stands alone beside it, and K990 carries the line count. Quantities are double,
 * and numeric fields start at zero.
 */
#pragma once
// Registers of block K of the EFD ICMS/IPI file (production and stock control). The system fills
// the stock position at the end of the period: one K100 with one K200 per item and owner.
#include <string>

#include "Date.h"
#include "EFDBlocoBase.h"
#include "EFDBlocos.h"
#include "SpedBase.h"

namespace efd {

// IND_EST defaults to estPropInformantePoder, which is not one of the two third-party values the
// writer tests, so a default K200 needs no COD_PART.
struct TRegistroK200 {
    TDate DT_EST; // the K100's DT_FIN
    std::string COD_ITEM;
    double QTD = 0;
    TIndEstoque IND_EST = estPropInformantePoder;
    std::string COD_PART; // required when the stock is held by or for a third party
};
using TRegistroK200List = TRegistroList<TRegistroK200>;

// K215 only exists under a K210; RegistroK215New places it under the last K210 of the last K100.
struct TRegistroK215 {
    std::string COD_ITEM_DES;
    double QTD_DES = 0;
};
using TRegistroK215List = TRegistroList<TRegistroK215>;

struct TRegistroK210 {
    TDate DT_INI_OS, DT_FIN_OS;
    std::string COD_DOC_OS, COD_ITEM_ORI;
    double QTD_ORI = 0;
    TRegistroK215List RegistroK215;
};
using TRegistroK210List = TRegistroList<TRegistroK210>;

struct TRegistroK220 {
    TDate DT_MOV;
    std::string COD_ITEM_ORI, COD_ITEM_DEST;
    double QTD_ORI = 0;
    double QTD_DEST = 0;
};
using TRegistroK220List = TRegistroList<TRegistroK220>;

struct TRegistroK235 {
    TDate DT_SAIDA;
    std::string COD_ITEM;
    double QTD = 0;
    std::string COD_INS_SUBST;
};
using TRegistroK235List = TRegistroList<TRegistroK235>;

struct TRegistroK230 {
    TDate DT_INI_OP, DT_FIN_OP;
    std::string COD_DOC_OP, COD_ITEM;
    double QTD_ENC = 0;
    TRegistroK235List RegistroK235;
};
using TRegistroK230List = TRegistroList<TRegistroK230>;

struct TRegistroK255 {
    TDate DT_CONS;
    std::string COD_ITEM;
    double QTD = 0;
    std::string COD_INS_SUBST;
};
using TRegistroK255List = TRegistroList<TRegistroK255>;

struct TRegistroK250 {
    TDate DT_PROD;
    std::string COD_ITEM;
    double QTD = 0;
    TRegistroK255List RegistroK255;
};
using TRegistroK250List = TRegistroList<TRegistroK250>;

struct TRegistroK265 {
    std::string COD_ITEM;
    double QTD_CONS = 0;
    double QTD_RET = 0;
};
using TRegistroK265List = TRegistroList<TRegistroK265>;

struct TRegistroK260 {
    std::string COD_OP_OS, COD_ITEM;
    TDate DT_SAIDA;
    double QTD_SAIDA = 0;
    TDate DT_RET;
    double QTD_RET = 0;
    TRegistroK265List RegistroK265;
};
using TRegistroK260List = TRegistroList<TRegistroK260>;

struct TRegistroK275 {
    std::string COD_ITEM;
    double QTD_COR_POS = 0;
    double QTD_COR_NEG = 0;
    std::string COD_INS_SUBST;
};
using TRegistroK275List = TRegistroList<TRegistroK275>;

struct TRegistroK270 {
    TDate DT_INI_AP, DT_FIN_AP;
    std::string COD_OP_OS, COD_ITEM;
    double QTD_COR_POS = 0;
    double QTD_COR_NEG = 0;
    std::string ORIGEM;
    TRegistroK275List RegistroK275;
};
using TRegistroK270List = TRegistroList<TRegistroK270>;

// Unlike in K200, IND_EST here is a plain string rather than TIndEstoque, and the writer's
// third-party check does not look at K280.
struct TRegistroK280 {
    TDate DT_EST;
    std::string COD_ITEM;
    double QTD_COR_POS = 0;
    double QTD_COR_NEG = 0;
    std::string IND_EST, COD_PART;
};
using TRegistroK280List = TRegistroList<TRegistroK280>;

struct TRegistroK291 {
    std::string COD_ITEM;
    double QTD = 0;
};
using TRegistroK291List = TRegistroList<TRegistroK291>;

struct TRegistroK292 {
    std::string COD_ITEM;
    double QTD = 0;
};
using TRegistroK292List = TRegistroList<TRegistroK292>;

struct TRegistroK290 {
    TDate DT_INI_OP, DT_FIN_OP;
    std::string COD_DOC_OP;
    TRegistroK291List RegistroK291;
    TRegistroK292List RegistroK292;
};
using TRegistroK290List = TRegistroList<TRegistroK290>;

struct TRegistroK301 {
    std::string COD_ITEM;
    double QTD = 0;
};
using TRegistroK301List = TRegistroList<TRegistroK301>;

struct TRegistroK302 {
    std::string COD_ITEM;
    double QTD = 0;
};
using TRegistroK302List = TRegistroList<TRegistroK302>;

// K300 carries only DT_PROD; its quantities live in the K301 and K302 lists.
struct TRegistroK300 {
    TDate DT_PROD;
    TRegistroK301List RegistroK301;
    TRegistroK302List RegistroK302;
};
using TRegistroK300List = TRegistroList<TRegistroK300>;

struct TRegistroK100 {
    // The writer compares both dates with the period bounds inclusively, so a date equal to either
    // bound passes.
    TDate DT_INI, DT_FIN; // within the file's period
    TRegistroK200List RegistroK200;
    TRegistroK210List RegistroK210;
    TRegistroK220List RegistroK220;
    TRegistroK230List RegistroK230;
    TRegistroK250List RegistroK250;
    TRegistroK260List RegistroK260;
    TRegistroK270List RegistroK270;
    TRegistroK280List RegistroK280;
    TRegistroK290List RegistroK290;
    TRegistroK300List RegistroK300;
};
using TRegistroK100List = TRegistroList<TRegistroK100>;

struct TRegistroK001 : TOpenBlocos {
    TRegistroK100List RegistroK100;
};

// The kind of stock control the company keeps (layout 017 on).
struct TRegistroK010 {
    // Defaults to itlSimplificado, and MontaRegistros rebuilds K010 with this default each time it
    // runs.
    TIndTipoLeiaute IND_TIPO_LEIAUTE = itlSimplificado;
};

struct TRegistroK990 {
    // QTD_LIN_K is the line-count member that TBloco_K hands to TBlocoComAbertura.
    int QTD_LIN_K = 0;
};

} // namespace efd
