#pragma once
// A field value that may be missing: unassigned, null, a number, or something that is not a number.
#include <string>
#include <utility>

class TVariante {
public:
    enum class Tipo { Vazio, Nulo, Numero, Texto };

    TVariante() = default; // unassigned
    TVariante(double v) : FTipo(Tipo::Numero), FNumero(v) {}
    static TVariante Nulo() { TVariante v; v.FTipo = Tipo::Nulo; return v; }
    static TVariante Texto(std::string t) { TVariante v; v.FTipo = Tipo::Texto; v.FTexto = std::move(t); return v; }

    Tipo TipoValor() const { return FTipo; }
    bool NuloOuVazio() const { return FTipo == Tipo::Vazio || FTipo == Tipo::Nulo; }
    bool EhNumero() const { return FTipo == Tipo::Numero; }
    double Numero() const { return FNumero; }
    const std::string& TextoValor() const { return FTexto; }

private:
    Tipo FTipo = Tipo::Vazio;
    double FNumero = 0;
    std::string FTexto;
};
