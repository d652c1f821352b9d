#pragma once
// The block base of both SPED files and the pieces every block writer is made of.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Date.h"
#include "Layout.h"
#include "TXTClass.h"

class ESPEDException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using TWriteRegistroEvent = std::function<void(std::string& ALinha)>;
template <class TRegistro>
using TCheckRegistroEvent = std::function<void(TRegistro& ARegistro, bool& AAbortar)>;

// The three write hooks a block offers for some of its registers.
struct TWriteHooks {
    TWriteRegistroEvent OnBeforeWrite;
    TWriteRegistroEvent OnWrite;
    TWriteRegistroEvent OnAfterWrite;
};

// A list of registers that owns its items.
template <class T>
class TRegistroList {
public:
    T* New()
    {
        FItems.push_back(std::make_unique<T>());
        return FItems.back().get();
    }
    T& Items(size_t Index) { return *FItems.at(Index); }
    const T& Items(size_t Index) const { return *FItems.at(Index); }
    void SetItems(size_t Index, std::unique_ptr<T> Item) { FItems.at(Index) = std::move(Item); }
    size_t Count() const { return FItems.size(); }
    bool Empty() const { return FItems.empty(); }
    T* Last() { return FItems.empty() ? nullptr : FItems.back().get(); }
    void Clear() { FItems.clear(); }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

class TSPED : public TTXTClass {
public:
    TDate DT_INI() const { return FDT_INI; }
    virtual void SetDT_INI(TDate v);
    TDate DT_FIN() const { return FDT_FIN; }
    virtual void SetDT_FIN(TDate v) { FDT_FIN = v; }
    bool Gravado() const { return FGravado; }
    void SetGravado(bool v) { FGravado = v; }

    // Builds the block's register objects; each block calls its own from its constructor.
    virtual void MontaRegistros() {}
    // Frees every register object; each block calls its own from its destructor.
    virtual void DescartaRegistros() {}
    // Back to a freshly built block, keeping its settings and Gravado.
    void LimpaRegistros();

    // The published layouts of the file this block belongs to, and the layout code (19 for "019")
    // and period start (yyyymmdd) its registers are written for; 0 when not known.
    virtual std::span<const TRegistroLayout> TabelaLayout() const { return {}; }
    virtual int VersaoLeiaute() const { return 0; }
    int InicioNumerico() const { return FInicioNumerico; }

    // Lines written, by register code: every register line the block adds counts under its code.
    int LinhasDoRegistro(std::string_view reg) const;
    int& ContadorLinhas(std::string_view reg);
    const std::map<std::string, int, std::less<>>& LinhasPorRegistro() const { return FLinhasPorRegistro; }
    void ZeraLinhasPorRegistro() { FLinhasPorRegistro.clear(); }

    // The write hooks of a register code, or nullptr; blocks with hooks override it.
    virtual const TWriteHooks* HooksDoRegistro(std::string_view) const { return nullptr; }

    // The document being written, for the messages of the checks of the registers below it.
    struct TDocumentoAtual {
        const void* Registro = nullptr;
        std::string (*Descreve)(const void*) = nullptr;
    };
    TDocumentoAtual DocumentoAtual() const { return FDocumento; }
    TDocumentoAtual TrocaDocumento(TDocumentoAtual d) { std::swap(d, FDocumento); return d; }

    // Adds a register line (built without the closing delimiter) through its hooks; a block that
    // counts its lines counts it.
    virtual void AdicionaLinhaRegistro(std::string Linha, const TWriteHooks* Hooks) { AddRegistro(std::move(Linha), Hooks); }
    // The hook called before or after a register (or a whole list of them) is written.
    void HookAntes(const TWriteHooks* Hooks);
    void HookDepois(const TWriteHooks* Hooks);

protected:
    // Adds a register line (built without the closing delimiter) through its hooks.
    void AddRegistro(std::string Linha, const TWriteHooks* Hooks = nullptr);

private:
    std::map<std::string, int, std::less<>> FLinhasPorRegistro;
    TDocumentoAtual FDocumento;
    TDate FDT_INI;
    int FInicioNumerico = 0;
    TDate FDT_FIN;
    bool FGravado = false;
};

// The parent-missing message of the child factories.
std::string MensagemSemPai(const std::string& Filho, const std::string& Pai);
