#pragma once
// Registers of block 1 of the EFD ICMS/IPI file (other information): the questionnaire 1010, the
// values per municipality 1400 and the card receipts per participant 1601.
#include <string>

#include "Currency.h"
#include "EFDBlocoBase.h"
#include "SpedBase.h"

namespace efd {

// Which other registers of block 1 the file has: "S" or "N" each.
struct TRegistro1010 {
    std::string IND_EXP = "N", IND_CCRF = "N", IND_COMB = "N", IND_USINA = "N", IND_VA = "N", IND_EE = "N",
                IND_CART = "N", IND_FORM = "N", IND_AER = "N", IND_GIAF1 = "N", IND_GIAF3 = "N", IND_GIAF4 = "N",
                IND_REST_RESSARC_COMPL_ICMS = "N";
};
using TRegistro1010List = TRegistroList<TRegistro1010>;

struct TRegistro1400 {
    std::string COD_ITEM;     // written when COD_ITEM_IPM is empty
    std::string COD_ITEM_IPM; // the item code of the state's table
    std::string MUN;
    Currency VALOR;
};
using TRegistro1400List = TRegistroList<TRegistro1400>;

struct TRegistro1601 {
    std::string COD_PART_IP, COD_PART_IT;
    Currency TOT_VS, TOT_ISS, TOT_OUTROS;
};
using TRegistro1601List = TRegistroList<TRegistro1601>;

struct TRegistro1001 : TOpenBlocos {
    TRegistro1010List Registro1010;
    TRegistro1400List Registro1400;
    TRegistro1601List Registro1601;
};

struct TRegistro1990 {
    int QTD_LIN_1 = 0;
};

} // namespace efd
