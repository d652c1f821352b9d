#pragma once
// The published layout of a register, as the authority prints it: its fields with type, size and decimals.
// Shared by both SPED files: the writers format from it and the file checker reads written files with it.
#include <span>
#include <string_view>

struct TCampoLayout {
    std::string_view Nome;      // as printed, in upper-case ASCII (CHV_DOCE, DT_SAIDA)
    char Tipo;                  // 'C' text, 'N' number (codes, values and dates alike)
    int Tamanho;                // largest size in characters; 0 when the layout leaves it open
    bool Fixo;                  // the size is exact
    int Decimais;               // decimal places of a value; -1 when the field has none
    std::string_view ObrigEntrada; // "O", "OC", "N", "S", "NA"... as printed; one column layouts repeat it
    std::string_view ObrigSaida;
    int DesdeVersao;            // first layout code (20 for "020") in which the field exists; 0: every one
    int AteVersao;              // last layout code in which it exists; 0: still current

    constexpr bool Existe(int versao) const
    {
        return (DesdeVersao == 0 || versao >= DesdeVersao) && (AteVersao == 0 || versao <= AteVersao);
    }
};

struct TRegistroLayout {
    std::string_view REG;
    std::span<const TCampoLayout> Campos; // REG itself is field 1
};

// The register of a table with this code, or nullptr.
const TRegistroLayout* ProcuraLayout(std::span<const TRegistroLayout> tabela, std::string_view reg);
