#pragma once
// Block 9 writer of the EFD Contribuições file; nothing fills it but the file writer itself.
#include <memory>

#include "EPCBloco_9.h"

namespace epc {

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

} // namespace epc
