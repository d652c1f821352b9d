#pragma once
// Fixed reference data of the sample ERP database: real municipalities with their IBGE codes,
// names to compose companies and people, and a catalogue of goods with real NCM codes.
#include <string>
#include <vector>

struct TCidadeExemplo {
    int Codigo;          // IBGE
    const char* Nome;
    int Uf;              // IBGE state code, also uf_id
    const char* CepBase; // five leading digits of a postal code of the city
};

struct TUfExemplo {
    int Id;
    const char* Sigla;
    const char* Nome;
    int Pais;
};

struct TMercadoriaExemplo {
    const char* Nome;
    const char* Ncm;
    const char* Cest;    // empty when the good is not under tax substitution
    const char* Unidade; // main unit code
};

const std::vector<TUfExemplo>& UfsExemplo();
// The first city is São Paulo, the company's seat; the last one is abroad (code 9999999).
const std::vector<TCidadeExemplo>& CidadesExemplo();
const std::vector<const char*>& RamosEmpresa();
const std::vector<const char*>& SobrenomesExemplo();
const std::vector<const char*>& PrenomesExemplo();
const std::vector<const char*>& LogradourosExemplo();
const std::vector<const char*>& BairrosExemplo();
const std::vector<TMercadoriaExemplo>& MercadoriasExemplo();
