#pragma once
// What the checker needs to know of one kind of SPED file: its layout table, its blocks, the layout code of
// each year, how its lines name their document, and its own cross-record rules.
#include <memory>
#include <span>
#include <string_view>

#include "Layout.h"
#include "LinhaLida.h"
#include "Relato.h"

namespace verificacao {

// The cross-record rules of one kind of file.
class IRegrasArquivo {
public:
    virtual ~IRegrasArquivo() = default;
    // Each line whose register is known and whose field count is right, in file order.
    virtual void Linha(const TLinhaLida& linha, TRelato& relato) = 0;
    // After the last line.
    virtual void Conclui(TRelato& relato) = 0;
    // An obligatory field this line leaves empty by a rule of its own (the reduced form of a cancelled
    // document, the participant of an NFC-e).
    virtual bool Dispensa(const TLinhaLida&, std::string_view /*campo*/) const { return false; }
};

// A register that starts a document (or names a block 0 code) and the registers that belong to it.
struct TDocumentoLider {
    std::string_view REG;
    std::string_view Membros; // prefixes of the codes of its children, separated by blanks
    std::string_view Rotulo;  // "item", "participante"...; empty: a fiscal document named by model, number and series
    std::string_view Campo;   // the field that names it after the label (a DT_ field is shown as a date)
};

// A layout code and the month from which it holds (until the next entry's month).
struct TVersaoAno {
    int Ano;
    int Mes;
    int Versao; // 19 for "019"
};

struct TTipoArquivo {
    std::string_view Nome;
    std::span<const TRegistroLayout> Layout;
    std::string_view Blocos;          // block letters in file order
    std::string_view BlocosOpcionais; // those of them a file may leave out
    std::span<const TVersaoAno> VersoesPorAno;
    std::span<const TDocumentoLider> Documentos;
    std::unique_ptr<IRegrasArquivo> (*CriaRegras)();
};

enum class TArquivo { Fiscal, Contribuicoes };

const TTipoArquivo& TipoArquivo(TArquivo arquivo);

} // namespace verificacao
