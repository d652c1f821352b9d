#pragma once
// Registers of block I of the EFD Contribuições file.
#include <memory>
#include <string>

#include "Currency.h"
#include "Date.h"
#include "EPCBlocoBase.h"
#include "EPCBlocos.h"
#include "SpedBase.h"
#include "Variante.h"

namespace epc {

struct TRegistroI399 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroI399List = TRegistroList<TRegistroI399>;

struct TRegistroI300 {
    std::string COD_COMP;
    Currency DET_VALOR;
    std::string COD_CTA;
    std::string INFO_COMPL;
    TRegistroI399List RegistroI399;
};
using TRegistroI300List = TRegistroList<TRegistroI300>;

struct TRegistroI299 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroI299List = TRegistroList<TRegistroI299>;

struct TRegistroI200 {
    std::string NUM_CAMPO;
    std::string COD_DET;
    Currency DET_VALOR;
    std::string COD_CTA;
    std::string INFO_COMPL;
    TRegistroI299List RegistroI299;
    TRegistroI300List RegistroI300;
};
using TRegistroI200List = TRegistroList<TRegistroI200>;

struct TRegistroI199 {
    std::string NUM_PROC;
    TOrigemProcesso IND_PROC = opNenhum;
};
using TRegistroI199List = TRegistroList<TRegistroI199>;

struct TRegistroI100 {
    Currency VL_REC;
    // CST_PIS_COFINS is a plain string, unlike the enumerated CST members of blocks F and M. Its
    // descriptor writes it with Campo, without any ...ToText mapper.
    std::string CST_PIS_COFINS;
    Currency VL_TOT_DED_GER;
    Currency VL_TOT_DED_ESP;
    Currency VL_BC_PIS;
    Currency ALIQ_PIS;
    Currency VL_PIS;
    Currency VL_BC_COFINS;
    Currency ALIQ_COFINS;
    Currency VL_COFINS;
    std::string INFO_COMPL;
    TRegistroI199List RegistroI199;
    TRegistroI200List RegistroI200;
};
using TRegistroI100List = TRegistroList<TRegistroI100>;

struct TRegistroI010 {
    std::string CNPJ;
    std::string IND_ATIV;
    std::string INFO_COMPL;
    TRegistroI100List RegistroI100;
};
using TRegistroI010List = TRegistroList<TRegistroI010>;

struct TRegistroI001 : TOpenBlocos {
    TRegistroI010List RegistroI010;
};

struct TRegistroI990 {
    // Starts at 0. This is the member that TBloco_I passes to its base template as the block's
    // line counter.
    int QTD_LIN_I = 0;
};

} // namespace epc
