/*
 * Holds the plain data of block A as a tree. TRegistroA001 owns a list of TRegistroA010, one per
 * CNPJ. Each TRegistroA010 owns its TRegistroA100 documents, and each TRegistroA100 owns four
 * lists of child registers. TRegistroA990 carries only the line count QTD_LIN_A. The structs have
 * no behaviour of their own; the descriptor tables in EPCBloco_A_Class.cpp map their members to
 * fields and their lists to child registers.
 */
#pragma once
// Registers of block A of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

struct TRegistroA170 {
    std::string NUM_ITEM;
    std::string COD_ITEM;
    std::string DESCR_COMPL;
    Currency VL_ITEM;
    Currency VL_DESC;
    // NAT_BC_CRED, CST_PIS and CST_COFINS start on a fixed enum code (bccVazio, stpisNenhum,
    // stcofinsNenhum), while the string fields start empty.
    TNatBcCred NAT_BC_CRED = bccVazio;
    std::string IND_ORIG_CRED;
    TCstPis CST_PIS = stpisNenhum;
    Currency VL_BC_PIS;
    Currency ALIQ_PIS;
    Currency VL_PIS;
    TCstCofins CST_COFINS = stcofinsNenhum;
    Currency VL_BC_COFINS;
    Currency ALIQ_COFINS;
    Currency VL_COFINS;
    std::string COD_CTA;
    std::string COD_CCUS;
};
using TRegistroA170List = TRegistroList<TRegistroA170>;

struct TRegistroA120 {
    Currency VL_TOT_SERV;
    Currency VL_BC_PIS;
    Currency VL_PIS_IMP;
    TDate DT_PAG_PIS;
    Currency VL_BC_COFINS;
    Currency VL_COFINS_IMP;
    TDate DT_PAG_COFINS;
    std::string LOC_EXE_SERV;
};
using TRegistroA120List = TRegistroList<TRegistroA120>;

struct TRegistroA111 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroA111List = TRegistroList<TRegistroA111>;

struct TRegistroA110 {
    std::string COD_INF;
    std::string TXT_COMPL;
};
using TRegistroA110List = TRegistroList<TRegistroA110>;

struct TRegistroA100 {
    std::string IND_OPER;
    std::string IND_EMIT;
    std::string COD_PART;
    std::string COD_SIT;
    std::string SER;
    std::string SUB;
    std::string NUM_DOC;
    std::string CHV_NFSE;
    TDate DT_DOC;
    TDate DT_EXE_SERV;
    Currency VL_DOC;
    std::string IND_PGTO;
    Currency VL_DESC;
    Currency VL_BC_PIS;
    Currency VL_PIS;
    Currency VL_BC_COFINS;
    Currency VL_COFINS;
    Currency VL_PIS_RET;
    Currency VL_COFINS_RET;
    Currency VL_ISS;
    // These are the four lists that FA100 links to child descriptors, in the order A110, A111,
    // A120, A170.
    TRegistroA110List RegistroA110;
    TRegistroA111List RegistroA111;
    TRegistroA120List RegistroA120;
    TRegistroA170List RegistroA170;
};
using TRegistroA100List = TRegistroList<TRegistroA100>;

struct TRegistroA010 {
    std::string CNPJ;
    TRegistroA100List RegistroA100;
};
using TRegistroA010List = TRegistroList<TRegistroA010>;

// Inherits TOpenBlocos, whose IND_MOV is set to imComDados by TBloco_A::UmDeCada.
struct TRegistroA001 : TOpenBlocos {
    TRegistroA010List RegistroA010;
};

struct TRegistroA990 {
    int QTD_LIN_A = 0;
};

} // namespace epc
