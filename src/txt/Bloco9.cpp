/*
 * Block 9's four registers are built with the block and written through Add, while QTD_LIN_9
 * counts the block's own lines. WriteRegistro9001 resets that count to 1, so it must run first.
 * WriteRegistro9900 adds one line per entry plus 2 for 9990 and 9999. WriteRegistro9990 and
 * WriteRegistro9999 write values the caller has already set.
 */
#include "Bloco9.h"

TBloco_9::TBloco_9() { MontaRegistros(); }

TBloco_9::~TBloco_9() { DescartaRegistros(); }

void TBloco_9::MontaRegistros()
{
    FRegistro9001 = std::make_unique<TRegistro9001>();
    FRegistro9900 = std::make_unique<TRegistro9900List>();
    FRegistro9990 = std::make_unique<TRegistro9990>();
    FRegistro9999 = std::make_unique<TRegistro9999>();
}

void TBloco_9::DescartaRegistros()
{
    FRegistro9001.reset();
    FRegistro9900.reset();
    FRegistro9990.reset();
    FRegistro9999.reset();
}

void TBloco_9::Adiciona9900(std::string REG_BLC, int QTD_REG_BLC)
{
    TRegistro9900* r = FRegistro9900->New();
    r->REG_BLC = std::move(REG_BLC);
    r->QTD_REG_BLC = QTD_REG_BLC;
}

void TBloco_9::WriteRegistro9001()
{
    Add(LFill("9001") + LFill(static_cast<int>(FRegistro9001->IND_MOV), 0));
    FRegistro9990->QTD_LIN_9 = 1;
}

void TBloco_9::WriteRegistro9900()
{
    for (const auto& r : *FRegistro9900)
        Add(LFill("9900") + LFill(r->REG_BLC) + LFill(r->QTD_REG_BLC, 0));
    FRegistro9990->QTD_LIN_9 += static_cast<int>(FRegistro9900->Count()) + 2;
}

void TBloco_9::WriteRegistro9990() { Add(LFill("9990") + LFill(FRegistro9990->QTD_LIN_9, 0)); }

void TBloco_9::WriteRegistro9999() { Add(LFill("9999") + LFill(FRegistro9999->QTD_LIN, 0)); }

