/*
 * Implements the RAII helpers of the client layer. The master interface is loaded once and shared,
 * and TStatus takes its status vector from it. Each deleter closes its handle through
 * FechaOuLibera, which releases the handle instead when the closing call throws. Confirma commits
 * and then drops ownership, so the rollback deleter never runs on a committed transaction.
 */
#include "FbCliente.h"

#include <clocale>
#include <cstring>
#ifndef _WIN32
#include <langinfo.h>
#endif

#include "ClienteFirebird.h"

namespace fb {

IMaster* Master()
{
    // A function-local static, so CarregaMaster runs once, on the first call, with the
    // initialisation made thread-safe by the language.
    static IMaster* const master = CarregaMaster();
    return master;
}

void NomesDeArquivoUtf8()
{
#ifndef _WIN32
    const char* conjunto = nl_langinfo(CODESET);
    // The result of setlocale is not checked; where C.UTF-8 does not exist, the locale stays as it
    // was.
    if (conjunto && std::strcmp(conjunto, "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
#endif
}

IUtil* Util()
{
    return Master()->getUtilInterface();
}

TStatus::TStatus() : FWrapper(Master()->getStatus()) {}

TStatus::~TStatus()
{
    FWrapper.dispose();
}

std::string TextoDoErro(const FbException& erro)
{
    // The client's formatted text is limited to this 2048-byte buffer.
    char texto[2048];
    Util()->formatStatus(texto, sizeof texto, erro.getStatus());
    return texto;
}

namespace {

// Runs a closing call; when it fails the handle is released instead so nothing leaks.
template <class T, class Fechamento>
void FechaOuLibera(T* p, Fechamento fecha) noexcept
{
    if (!p)
        return;
    try {
        // A fresh status per call makes a failed close throw FbException, which is caught below;
        // noexcept lets nothing escape a deleter.
        TStatus status;
        fecha(p, status.get());
    } catch (...) {
        // Only on failure is the handle released here; after a successful close it is not touched
        // again.
        p->release();
    }
}

} // namespace

void DesanexaBanco::operator()(IAttachment* p) const noexcept
{
    FechaOuLibera(p, [](IAttachment* a, ThrowStatusWrapper* s) { a->detach(s); });
}

void DesfazTransacao::operator()(ITransaction* p) const noexcept
{
    FechaOuLibera(p, [](ITransaction* t, ThrowStatusWrapper* s) { t->rollback(s); });
}

void LiberaComando::operator()(IStatement* p) const noexcept
{
    FechaOuLibera(p, [](IStatement* c, ThrowStatusWrapper* s) { c->free(s); });
}

void FechaCursor::operator()(IResultSet* p) const noexcept
{
    FechaOuLibera(p, [](IResultSet* r, ThrowStatusWrapper* s) { r->close(s); });
}

void Confirma(TTransacao& transacao)
{
    TStatus status;
    // If commit throws, release is never reached, so the TTransacao still owns the handle and
    // rolls it back when destroyed.
    transacao->commit(status.get());
    // unique_ptr::release gives up ownership without calling the deleter, so no rollback follows
    // the commit.
    transacao.release();
}

} // namespace fb
