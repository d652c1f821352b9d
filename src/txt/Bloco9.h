#pragma once
// Block 9 of both SPED files, the same in each: the register totals (9900) and the line count of the
// file (9999). Nothing fills it but the file writer itself.
#include <memory>
#include <string>

#include "SpedBase.h"

struct TRegistro9001 {
    int IND_MOV = 0; // block 9 always has data
};

struct TRegistro9900 {
    std::string REG_BLC;
    int QTD_REG_BLC = 0;
};
using TRegistro9900List = TRegistroList<TRegistro9900>;

struct TRegistro9990 {
    int QTD_LIN_9 = 0;
};

struct TRegistro9999 {
    int QTD_LIN = 0;
};

class TBloco_9 : public TSPED {
public:
    TBloco_9();
    ~TBloco_9() override;
    void MontaRegistros() override;
    void DescartaRegistros() override;

    TRegistro9001& Registro9001() { return *FRegistro9001; }
    TRegistro9900List& Registro9900() { return *FRegistro9900; }
    TRegistro9990& Registro9990() { return *FRegistro9990; }
    TRegistro9999& Registro9999() { return *FRegistro9999; }

    void Adiciona9900(std::string REG_BLC, int QTD_REG_BLC);
    void WriteRegistro9001();
    void WriteRegistro9900();
    void WriteRegistro9990();
    void WriteRegistro9999();

private:
    std::unique_ptr<TRegistro9001> FRegistro9001;
    std::unique_ptr<TRegistro9900List> FRegistro9900;
    std::unique_ptr<TRegistro9990> FRegistro9990;
    std::unique_ptr<TRegistro9999> FRegistro9999;
};
