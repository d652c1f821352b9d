#pragma once
// The layout code (COD_VER) of an EFD Contribuições file, by the period's end: the program writes the
// registers of the layout in force from 2019 on, so an earlier period is refused, never written under a
// code whose fields it does not carry.
#include "Date.h"
#include "EPCBlocos.h"

// Throws EPeriodoInvalido for a period that ends before the first layout the program writes.
epc::TVersaoLeiauteSPEDContribuicoes VersaoContribuicoes(TDate fim);
