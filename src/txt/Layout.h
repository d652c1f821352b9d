#pragma once
// The published layout of a register, as the authority prints it: its fields with type, size and decimals,
// and what the writers add to it: how each field is written and in which layouts and periods a field or a
// register exists. Shared by both SPED files: the writers format from it and the file checker reads
// written files with it.
#include <cstdint>
#include <span>
#include <string_view>

// How a field is written. fmPadrao follows the value the register holds: text as it is, a date as
// ddmmyyyy (empty when none), money through the writer's mask, a real with the layout's decimals,
// an integer or enumeration as its number, an optional number empty when null.
enum TFormato : uint8_t {
    fmPadrao,
    fmCodigo,      // code of the layout's size, zero-padded on the left; empty (or 0) stays empty
    fmNulo,        // a number written empty when it is zero
    fmMascara,     // a number through the mask of the layout's decimals ("#0.000")
    fmMascaraNulo, // the same, empty when zero
};

// A period as a yyyymmdd number (20170101); 0 leaves that end open.
constexpr int DataNumerica(int ano, int mes, int dia) { return ano * 10000 + mes * 100 + dia; }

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
    TFormato Formato = fmPadrao;
    int DesdePeriodo = 0;       // first period start (yyyymmdd) in which the field is written; 0: every one

    constexpr bool Existe(int versao) const
    {
        return (DesdeVersao == 0 || versao >= DesdeVersao) && (AteVersao == 0 || versao <= AteVersao);
    }
    // Written in a file of this layout code whose period starts on this yyyymmdd day.
    constexpr bool Escrito(int versao, int inicio) const
    {
        return Existe(versao) && (DesdePeriodo == 0 || inicio >= DesdePeriodo);
    }
    // Required in the layout, on entries or on exits ("O" in the fiscal layout, "S" in the contributions one).
    constexpr bool Obrigatorio() const
    {
        return ObrigEntrada == "O" || ObrigSaida == "O" || ObrigEntrada == "S" || ObrigSaida == "S";
    }
};

struct TRegistroLayout {
    std::string_view REG;
    std::span<const TCampoLayout> Campos; // REG itself is field 1
    std::string_view Pai = {};  // the register it hangs below; empty for a block's own registers
    int DesdeVersao = 0;        // layout codes in which the register is written; 0 leaves that end open
    int AteVersao = 0;
    int DesdePeriodo = 0;       // first period start (yyyymmdd) in which it is written; 0: every one
    bool Sempre9900 = false;    // its 9900 line is written whenever its block has data, even with no line
    int AtePeriodo = 0;         // first period start (yyyymmdd) in which it is no longer written; 0: still written

    constexpr bool Escrito(int versao, int inicio) const
    {
        return (DesdeVersao == 0 || versao == 0 || versao >= DesdeVersao) &&
               (AteVersao == 0 || versao == 0 || versao <= AteVersao) && (DesdePeriodo == 0 || inicio >= DesdePeriodo) &&
               (AtePeriodo == 0 || inicio < AtePeriodo);
    }
    char Bloco() const { return REG.empty() ? '\0' : REG[0]; }
};

// The register of a table with this code, or nullptr.
const TRegistroLayout* ProcuraLayout(std::span<const TRegistroLayout> tabela, std::string_view reg);

// COD_VER as the file writes it: the layout code's three digits ("006" for 6); empty outside 1 to 999.
std::string_view DigitosLeiaute(int codigo);
