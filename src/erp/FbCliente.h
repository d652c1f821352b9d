#pragma once
// Thin RAII layer over the Firebird object-oriented client API: every interface obtained here is
// released (or closed, detached, rolled back) on every path, including exceptions.
#include <firebird/Interface.h>
#include <memory>
#include <string>

namespace fb {

using namespace Firebird;

IMaster* Master();
IUtil* Util();

// Before attaching or creating: the engine turns the UTF-8 file name ("/.../São/Cópia.fdb") into the
// system's character set for the file system, which it takes from LC_CTYPE; a program that never chose
// its locale runs in "C" (ASCII) and the name cannot be converted. Every text here is UTF-8.
void NomesDeArquivoUtf8();

// A status vector that throws FbException on error and is disposed of with its owner.
class TStatus {
public:
    TStatus();
    ~TStatus();
    TStatus(const TStatus&) = delete;
    TStatus& operator=(const TStatus&) = delete;
    ThrowStatusWrapper* operator->() { return &FWrapper; }
    ThrowStatusWrapper* get() { return &FWrapper; }

private:
    ThrowStatusWrapper FWrapper;
};

// The client's own text for a failed call.
std::string TextoDoErro(const FbException& erro);

template <class T>
struct Libera {
    void operator()(T* p) const noexcept
    {
        // Reference-counted interfaces are released, disposable ones (builders) disposed of.
        if constexpr (requires { p->release(); })
            p->release();
        else
            p->dispose();
    }
};
template <class T>
using Ptr = std::unique_ptr<T, Libera<T>>;

// Ends an attachment cleanly; falls back to releasing the handle when the engine refuses.
struct DesanexaBanco {
    void operator()(IAttachment* p) const noexcept;
};
using TAnexo = std::unique_ptr<IAttachment, DesanexaBanco>;

// A transaction never committed by its owner is rolled back.
struct DesfazTransacao {
    void operator()(ITransaction* p) const noexcept;
};
using TTransacao = std::unique_ptr<ITransaction, DesfazTransacao>;

struct LiberaComando {
    void operator()(IStatement* p) const noexcept;
};
using TComando = std::unique_ptr<IStatement, LiberaComando>;

struct FechaCursor {
    void operator()(IResultSet* p) const noexcept;
};
using TCursor = std::unique_ptr<IResultSet, FechaCursor>;

// Commits and gives up ownership: after a successful commit the interface is gone.
void Confirma(TTransacao& transacao);

} // namespace fb
