#pragma once
// One writer for every register of both SPED files. A register's line is built from its published
// layout (which fields, how each is written, in which layouts and periods: TCampoLayout) and from its
// description here: the member of the register class that holds each field, the child lists written
// below it, and the few rules of its own (hooks that act on the line, never on the register).
//
// A register is described by a constexpr TDescritorRegistro; its children by Filho<&Pai::Lista, Desc>.
// Every line written counts under its register code (TSPED::ContadorLinhas), which is what the
// file's register totals are made of.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Currency.h"
#include "Date.h"
#include "Layout.h"
#include "SpedBase.h"
#include "Variante.h"

enum class TTipoValor : uint8_t { Texto, Data, Dinheiro, Real, Inteiro, Opcional };

// One field of the line being built, with its value and how it will be written.
struct TValorCampo {
    const TCampoLayout* Layout = nullptr;
    TTipoValor Tipo = TTipoValor::Texto;
    TFormato Formato = fmPadrao;
    std::string_view Texto;
    int64_t Inteiro = 0;
    double Real = 0;
    Currency Dinheiro;
    TDate Data;
    const TVariante* Opcional = nullptr;
    std::string_view Mascara; // replaces the mask of the layout's decimals

    void DefineTexto(std::string_view t)
    {
        Tipo = TTipoValor::Texto;
        Texto = t;
    }
    // No text, no number: what an empty code looks like.
    bool Vazio() const;
};

// The fields of one line, in layout order; only those written in the file's layout and period.
class TLinhaRegistro {
public:
    static constexpr size_t Maximo = 64;

    // Empty again, for the next line.
    void Reinicia()
    {
        FQuantidade = 0;
        FTextosGuardados = 0;
    }
    TValorCampo& Adiciona(const TCampoLayout& c);
    // The field of this name, or nullptr when it is not written in this layout.
    TValorCampo* Procura(std::string_view nome);
    // The same, for fields every layout has: a missing one is a fault of the tables.
    TValorCampo& operator[](std::string_view nome);
    std::span<TValorCampo> Campos() { return {FCampos.data(), FQuantidade}; }
    std::span<const TValorCampo> Campos() const { return {FCampos.data(), FQuantidade}; }
    // Keeps a text made for the line (a padded code, a cleaned text) for as long as it is being written.
    std::string_view Guarda(std::string texto);

private:
    std::array<TValorCampo, Maximo> FCampos;
    size_t FQuantidade = 0;
    std::deque<std::string> FTextos; // a deque: the views handed out stay valid as it grows
    size_t FTextosGuardados = 0;
};

namespace escrita_detalhe {
template <class M>
struct Membro;
template <class C, class V>
struct Membro<V C::*> {
    using Classe = C;
    using Valor = V;
};
} // namespace escrita_detalhe

template <auto M>
using ClasseDe = typename escrita_detalhe::Membro<decltype(M)>::Classe;
template <auto M>
using ValorDe = typename escrita_detalhe::Membro<decltype(M)>::Valor;

// The name of a member as written in its class (VL_ICMS_ST for &TRegistroC170::VL_ICMS_ST), read at
// compile time from the signature the compiler gives this function ("... M = &efd::TRegistroC170::VL_ICMS_ST; ...").
template <auto M>
consteval std::string_view NomeMembro()
{
#if defined(_MSC_VER) && !defined(__clang__)
    const std::string_view f = __FUNCSIG__;
    const std::string_view m = f.substr(0, f.rfind(">("));
#else
    const std::string_view f = __PRETTY_FUNCTION__;
    const std::string_view m = f.substr(0, f.find_first_of(";]", f.find("M = ")));
#endif
    return m.substr(m.rfind(':') + 1);
}

// Where the value of one layout field is in a register class, and the name of the member holding it:
// the binding holds that name against the layout's.
template <class T>
struct TCampoRegistro {
    std::string_view Nome;
    TTipoValor Tipo = TTipoValor::Texto;
    std::string T::*Texto = nullptr;
    TDate T::*Data = nullptr;
    Currency T::*Dinheiro = nullptr;
    double T::*Real = nullptr;
    int T::*Inteiro = nullptr;
    TVariante T::*Opcional = nullptr;
    int64_t (*Numero)(const T&) = nullptr;                      // an enumeration written by position
    std::string_view (*Codigo)(const T&, const TSPED&) = nullptr; // an enumeration written as a code
};

// The field held by member M, written as its type says (text, date, money, real, integer, optional number).
template <auto M>
constexpr TCampoRegistro<ClasseDe<M>> Campo()
{
    using V = ValorDe<M>;
    TCampoRegistro<ClasseDe<M>> c{NomeMembro<M>()};
    if constexpr (std::is_same_v<V, std::string>) {
        c.Tipo = TTipoValor::Texto;
        c.Texto = M;
    } else if constexpr (std::is_same_v<V, TDate>) {
        c.Tipo = TTipoValor::Data;
        c.Data = M;
    } else if constexpr (std::is_same_v<V, Currency>) {
        c.Tipo = TTipoValor::Dinheiro;
        c.Dinheiro = M;
    } else if constexpr (std::is_same_v<V, double>) {
        c.Tipo = TTipoValor::Real;
        c.Real = M;
    } else if constexpr (std::is_same_v<V, int>) {
        c.Tipo = TTipoValor::Inteiro;
        c.Inteiro = M;
    } else {
        static_assert(std::is_same_v<V, TVariante>, "campo de um tipo que o escritor não conhece");
        c.Tipo = TTipoValor::Opcional;
        c.Opcional = M;
    }
    return c;
}

// An enumeration written as its position (the first enumerator is 0).
template <auto M>
constexpr TCampoRegistro<ClasseDe<M>> Posicao()
{
    using C = ClasseDe<M>;
    TCampoRegistro<C> c{NomeMembro<M>(), TTipoValor::Inteiro};
    c.Numero = [](const C& r) -> int64_t { return static_cast<int64_t>(r.*M); };
    return c;
}

// An enumeration written as the code a function gives for it.
template <auto M, auto F>
constexpr TCampoRegistro<ClasseDe<M>> Codigo()
{
    using C = ClasseDe<M>;
    TCampoRegistro<C> c{NomeMembro<M>(), TTipoValor::Texto};
    c.Codigo = [](const C& r, const TSPED&) -> std::string_view { return F(r.*M); };
    return c;
}

// The same, for codes that changed with the period (the function takes DT_INI of the block).
template <auto M, auto F>
constexpr TCampoRegistro<ClasseDe<M>> CodigoDoPeriodo()
{
    using C = ClasseDe<M>;
    TCampoRegistro<C> c{NomeMembro<M>(), TTipoValor::Texto};
    c.Codigo = [](const C& r, const TSPED& b) -> std::string_view { return F(r.*M, b.DT_INI()); };
    return c;
}

// A description as the binding sees it, whatever its register class: the register and the names of
// its described members, in order.
struct TDescricaoCampos {
    std::string_view REG;
    std::vector<std::string_view> Nomes;
};
using TDescricoes = std::vector<TDescricaoCampos>;

// A child list (or single child) written below each register of a class.
template <class T>
struct TFilhoRegistro {
    void (*Escreve)(TSPED&, T&) = nullptr;
    void (*Descricoes)(TDescricoes&) = nullptr; // the child's description and those below it
    void (*Esvazia)(T&) = nullptr; // root lists of a block written in instalments
    void (*UmDeCada)(T&) = nullptr;  // adds one child holding one of each of its own children
};

template <class T>
struct TDescritorRegistro {
    std::string_view REG;
    std::span<const TCampoRegistro<T>> Campos;      // every layout field but REG, in layout order
    std::span<const TFilhoRegistro<T>> Filhos = {}; // written after its line, in this order
    bool (*Escreve)(const TSPED&) = nullptr;        // a condition of its own beyond layout and period
    void (*Ajusta)(const T&, TLinhaRegistro&, TSPED&) = nullptr; // checks and rules acting on the line
    std::string (*Descreve)(const T&) = nullptr;    // names the document for the checks below it
    bool (*Presente)(const T&) = nullptr;           // a condition on the register's own content
};

// How a register class's fields sit on its layout, checked once per register code.
struct TLigacaoLayout {
    const TRegistroLayout* Layout = nullptr;
    std::vector<int> Indice; // per layout field (REG included, -1), the described field holding it
};
// Binds the described members, by name, to the layout's fields in order (a field whose type changed
// between layouts has a row per layout and one member). A missing, extra, misspelt or misplaced
// member is a fault of the tables: std::logic_error naming the register and the field.
TLigacaoLayout LigaLayout(std::span<const TRegistroLayout> tabela, std::string_view reg,
                          std::span<const std::string_view> nomes);
// Whether a member of this name holds a layout field of that name (equal, or one of the few members
// whose name differs from the layout's).
bool MesmoCampo(std::string_view membro, std::string_view campo);

// The described members' names of a register.
template <const auto& D>
std::vector<std::string_view> NomesDe()
{
    std::vector<std::string_view> nomes;
    nomes.reserve(D.Campos.size());
    for (const auto& c : D.Campos)
        nomes.push_back(c.Nome);
    return nomes;
}

// A description and every one below it, through its children.
template <const auto& D>
void ColetaDescricoes(TDescricoes& d)
{
    d.push_back({D.REG, NomesDe<D>()});
    for (const auto& f : D.Filhos)
        f.Descricoes(d);
}
// The same for a block's opening register, which is written by hand: only what is below it.
template <const auto& D>
void ColetaDescricoesFilhos(TDescricoes& d)
{
    for (const auto& f : D.Filhos)
        f.Descricoes(d);
}

// The text of one field, delimiter first.
std::string FormataCampo(const TSPED& b, const TValorCampo& v);
// The same, appended to a line.
void AcrescentaCampo(std::string& linha, const TSPED& b, const TValorCampo& v);
std::string_view MascaraDecimais(int decimais);
// The register's empty required codes, reported when the line belongs to a document.
void ConfereCodigosObrigatorios(TSPED& b, std::string_view reg, TLinhaRegistro& linha);

// Whether a text longer than its layout field may be cut to the field's size: free text (names,
// descriptions, addresses). Codes, numbers and fixed-size fields would change meaning.
bool TextoCortavel(const TCampoLayout& c);
// Makes every text of the line fit its layout, whatever the ERP holds: the delimiter and control
// characters become blanks (the delimiter is dropped when the writer is set to remove it), the
// blanks around it go when the writer trims, a free text longer than its field is cut, and a code
// or number longer than its field stops the run (ESPEDException naming the document and field).
void AjustaTextos(TSPED& b, std::string_view reg, TLinhaRegistro& linha, const TSPED::TDocumentoAtual& documento);

template <const auto& D>
const TLigacaoLayout& LigacaoDe(const TSPED& b)
{
    static const TLigacaoLayout l = LigaLayout(b.TabelaLayout(), D.REG, NomesDe<D>());
    return l;
}

// Whether a descriptor sets a hook (tested through a parameter: on the constant itself the
// compiler warns that a function's address is never null).
template <class F>
constexpr bool Definido(F f)
{
    return f != nullptr;
}

template <class T>
void LeValor(const TCampoRegistro<T>& c, const T& r, const TSPED& b, TValorCampo& v)
{
    v.Tipo = c.Tipo;
    switch (c.Tipo) {
    case TTipoValor::Texto: v.Texto = c.Codigo ? c.Codigo(r, b) : std::string_view(r.*c.Texto); break;
    case TTipoValor::Data: v.Data = r.*c.Data; break;
    case TTipoValor::Dinheiro: v.Dinheiro = r.*c.Dinheiro; break;
    case TTipoValor::Real: v.Real = r.*c.Real; break;
    case TTipoValor::Inteiro: v.Inteiro = c.Numero ? c.Numero(r) : r.*c.Inteiro; break;
    case TTipoValor::Opcional: v.Opcional = &(r.*c.Opcional); break;
    }
}

// The register as the document named in the messages of the checks on it and below it.
template <const auto& D, class T>
TSPED::TDocumentoAtual DocumentoDe(const T& r)
{
    return {&r, [](const void* p) { return D.Descreve(*static_cast<const T*>(p)); }};
}

// The text of a register's line, without the closing delimiter.
template <const auto& D, class T>
std::string MontaLinha(TSPED& b, const T& r)
{
    const TLigacaoLayout& l = LigacaoDe<D>(b);
    const int versao = b.VersaoLeiaute();
    const int inicio = b.InicioNumerico();
    // One line is built at a time (children are written after it), so the fields' storage is reused.
    thread_local TLinhaRegistro linha;
    linha.Reinicia();
    const auto campos = l.Layout->Campos;
    for (size_t i = 1; i < campos.size(); ++i) {
        if (!campos[i].Escrito(versao, inicio))
            continue;
        LeValor(D.Campos[static_cast<size_t>(l.Indice[i])], r, b, linha.Adiciona(campos[i]));
    }
    if (Definido(D.Ajusta))
        D.Ajusta(r, linha, b);
    // A register that names a document names it also for its own fields.
    const TSPED::TDocumentoAtual documento = Definido(D.Descreve) ? DocumentoDe<D>(r) : b.DocumentoAtual();
    AjustaTextos(b, D.REG, linha, documento);
    ConfereCodigosObrigatorios(b, D.REG, linha);
    std::string texto;
    texto.reserve(256);
    texto += b.LFill(D.REG);
    for (const TValorCampo& v : linha.Campos())
        AcrescentaCampo(texto, b, v);
    return texto;
}

// The register's line (through its hooks, counted in `contador`), then its children.
template <const auto& D, class T>
void EscreveRegistro(TSPED& b, T& r, int& contador, const TWriteHooks* hooks)
{
    if (Definido(D.Presente) && !D.Presente(r))
        return;
    std::string texto = MontaLinha<D>(b, r);
    b.AdicionaLinhaRegistro(std::move(texto), hooks);
    ++contador;
    if (D.Filhos.empty())
        return;
    // The document named below it is put back also when a child stops the run.
    struct TRestauraDocumento {
        TSPED& Bloco;
        TSPED::TDocumentoAtual Anterior;
        ~TRestauraDocumento() { Bloco.TrocaDocumento(Anterior); }
    };
    if (!Definido(D.Descreve)) {
        for (const TFilhoRegistro<T>& f : D.Filhos)
            f.Escreve(b, r);
        return;
    }
    const TRestauraDocumento restaura{
        b, b.TrocaDocumento(DocumentoDe<D>(r))};
    for (const TFilhoRegistro<T>& f : D.Filhos)
        f.Escreve(b, r);
}

// Whether registers of this description are written in the block's layout and period.
template <const auto& D>
bool RegistroEscrito(const TSPED& b)
{
    const TRegistroLayout& l = *LigacaoDe<D>(b).Layout;
    return l.Escrito(b.VersaoLeiaute(), b.InicioNumerico()) && (!Definido(D.Escreve) || D.Escreve(b));
}

// One register: held by the block itself (0000, 0001, 0002) or the single child of another.
template <const auto& D, class T>
void EscreveUnico(TSPED& b, T& r)
{
    if (!RegistroEscrito<D>(b))
        return;
    const TWriteHooks* hooks = b.HooksDoRegistro(D.REG);
    b.HookAntes(hooks);
    EscreveRegistro<D>(b, r, b.ContadorLinhas(D.REG), hooks);
    b.HookDepois(hooks);
}

// Every register of a list (or the single one), between the hooks called before and after it.
template <const auto& D, class Lista>
void EscreveLista(TSPED& b, Lista& lista)
{
    if constexpr (requires { lista.get(); }) {
        if (lista)
            EscreveUnico<D>(b, *lista);
    } else {
        if (lista.Empty() || !RegistroEscrito<D>(b))
            return;
        const TWriteHooks* hooks = b.HooksDoRegistro(D.REG);
        int& contador = b.ContadorLinhas(D.REG);
        b.HookAntes(hooks);
        for (const auto& r : lista)
            EscreveRegistro<D>(b, *r, contador, hooks);
        b.HookDepois(hooks);
    }
}

// The children of a register, without its own line (the block's opening register).
template <const auto& D, class T>
void EscreveFilhos(TSPED& b, T& r)
{
    for (const TFilhoRegistro<T>& f : D.Filhos)
        f.Escreve(b, r);
}

// Empties the lists of a register's children once written (block C in instalments).
template <const auto& D, class T>
void EsvaziaFilhos(T& r)
{
    for (const TFilhoRegistro<T>& f : D.Filhos)
        if (f.Esvazia)
            f.Esvazia(r);
}

// One register of every kind below r, each with its own children: the whole layout below it, as a
// test of every register's writing fills it.
template <const auto& D, class T>
void UmDeCadaFilho(T& r)
{
    for (const TFilhoRegistro<T>& f : D.Filhos)
        f.UmDeCada(r);
}

// The child list `Lista` of a parent class, described by D.
template <auto Lista, const auto& D>
constexpr TFilhoRegistro<ClasseDe<Lista>> Filho()
{
    using P = ClasseDe<Lista>;
    TFilhoRegistro<P> f;
    f.Escreve = [](TSPED& b, P& p) { EscreveLista<D>(b, p.*Lista); };
    f.Descricoes = ColetaDescricoes<D>;
    if constexpr (requires(P& p) { (p.*Lista).Clear(); })
        f.Esvazia = [](P& p) { (p.*Lista).Clear(); };
    f.UmDeCada = [](P& p) {
        auto& lista = p.*Lista;
        if constexpr (requires { lista.get(); }) {
            if (!lista)
                lista = std::make_unique<typename std::remove_reference_t<decltype(lista)>::element_type>();
            UmDeCadaFilho<D>(*lista);
        } else {
            UmDeCadaFilho<D>(*lista.New());
        }
    };
    return f;
}
