#pragma once
// A register line as written in the contributions file, read back by the names of its layout fields: what
// the apuração of block M sums while blocks A to F go to the file, as the validator reads them.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace epc {

// The fields of one line by their layout names; an empty text for a field the register does not have.
class ICamposLinha {
public:
    virtual ~ICamposLinha() = default;
    virtual std::string_view Reg() const = 0;
    virtual std::string_view operator[](std::string_view nome) const = 0;
};

class TLinhaEscrita final : public ICamposLinha {
public:
    // The fields a line carries depend on the file's layout code (6 for "006") and period start (yyyymmdd).
    TLinhaEscrita(std::string delimitador, int versao, int inicio);

    // Splits a line ("|C170|1|...", with or without the closing delimiter); false when it is not a register line.
    bool Le(std::string_view linha);
    std::string_view Reg() const override { return FReg; }
    std::string_view operator[](std::string_view nome) const override;

private:
    const std::vector<std::string_view>& Nomes(std::string_view reg);

    std::string FDelimitador;
    int FVersao;
    int FInicio;
    std::string_view FReg;
    std::vector<std::string_view> FCampos;           // as written, [0] is REG
    const std::vector<std::string_view>* FNomes = nullptr; // the layout names at the same positions
    std::unordered_map<std::string, std::vector<std::string_view>> FNomesPorRegistro;
};

} // namespace epc
