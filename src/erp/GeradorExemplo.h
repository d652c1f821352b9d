#pragma once
// The sample ERP database: one licensed company in São Paulo with its partners, items and one
// month of documents. Deterministic for a given seed; the size scales the month.
#include <cstdint>
#include <string>

#include "ArquivoApuracao.h"

struct TOpcoesExemplo {
    std::string Arquivo;          // the new database file (must not exist)
    int Ano = 2024;
    int Mes = 3;
    int Tamanho = 20;             // entry invoices of the month; exits are three times as many
    int ItensPorDocumento = 5;
    uint64_t Semente = 1;
    // Data a correctly invoicing company would not hold (ST values on CST 060 exits, NFC-e to other
    // states, CST 000 at rate 0), to exercise the program's error paths.
    bool ComErros = false;
    // A company of the cumulative incidence (presumed profit): its sales taxed at 0,65 % PIS and
    // 3,0 % COFINS instead of 1,65 % and 7,6 %.
    bool Cumulativa = false;
    // The columns typed otherwise within their family (DATE for TIMESTAMP, DOUBLE PRECISION for
    // NUMERIC, CHAR for VARCHAR, numbers for status codes), as another installation may have them.
    bool VarianteTipos = false;
    // The database's default character set: UTF8, WIN1252, ISO8859_1 or NONE (text kept as
    // Windows-1252 bytes, as the ERP's Windows program writes it).
    std::string Conjunto = "UTF8";
    // 1: a database of the old SQL dialect (its DATE a TIMESTAMP, its NUMERIC a DOUBLE PRECISION).
    unsigned Dialeto = 3;
};

struct TResumoExemplo {
    int NotasEntrada = 0;
    int NotasSaida = 0;           // NF-e of emp_nfs
    int CuponsPdv = 0;            // NFC-e of emp_pdv
    int Conhecimentos = 0;        // CT-e
    int64_t LinhasItens = 0;      // item lines of all documents
    int64_t LinhasGravadas = 0;   // every row inserted
};

TResumoExemplo GeraBancoExemplo(const TOpcoesExemplo& opcoes);

// The settings the sample company keeps beside the program (zelvar-sped.ini): its ICMS revenue code
// and due day, and an illustrative nature of revenue for each CST without contribution.
TConfigApuracao ConfigApuracaoExemplo();
