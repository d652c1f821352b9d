/*
 * Turns a Firebird client exception into an EErroBanco that tells the user, in Portuguese, what
 * happened. LeCodigos walks the status vector, collecting the engine's error codes and the first
 * system error. TraduzErroFb searches the Traducoes table in order for the first entry that
 * matches, and Preenche fills the chosen template with the Database setting or its server. The
 * client's own formatted text is kept as the detail on every path. TraduzErroAnexo adds one rule
 * for attaching, then falls back to the general translation.
 */
#include "ErroFirebird.h"

#include "EnderecoBanco.h"

#include <cerrno>
#include <string_view>
#include <vector>

namespace {

struct TCodigosErro {
    std::vector<intptr_t> Codigos; // the engine's error codes, outermost first
    intptr_t ErroSistema = 0;      // the operating system's error number the engine reported, if any
};

// A server or client on Windows reports the system's error as a Windows code: the same meanings.
intptr_t ErroPosixDoWindows(intptr_t codigo)
{
    struct TEquivalente {
        intptr_t Windows;
        int Posix;
    };
    // ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT
    static constexpr TEquivalente Equivalentes[] = {{2, ENOENT}, {3, ENOENT}, {5, EACCES}, {19, EROFS}};
    // A Windows code missing from the table gives 0, which matches only the table entries that
    // accept any system error.
    for (const TEquivalente& e : Equivalentes)
        if (e.Windows == codigo)
            return e.Posix;
    return 0;
}

TCodigosErro LeCodigos(const fb::FbException& erro)
{
    TCodigosErro c;
    const intptr_t* v = erro.getStatus()->getErrors();
    // The vector is a run of (type, value) clusters ended by isc_arg_end; a null vector yields no
    // codes.
    while (v && *v != isc_arg_end) {
        const intptr_t tipo = v[0];
        if (tipo == isc_arg_gds)
            c.Codigos.push_back(v[1]);
        else if (tipo == isc_arg_unix && c.ErroSistema == 0)
            c.ErroSistema = v[1];
        else if (tipo == isc_arg_win32 && c.ErroSistema == 0)
            c.ErroSistema = ErroPosixDoWindows(v[1]);
        // An isc_arg_cstring cluster carries a length and a pointer, so it takes three slots;
        // every other type takes two.
        v += tipo == isc_arg_cstring ? 3 : 2;
    }
    return c;
}

// One translation: the first entry whose code (and system error, when given) the failure carries
// wins, so the specific entries come before the general ones. "%b" is replaced by the Database
// setting, "%s" by its server.
struct TTraducao {
    intptr_t Codigo;
    intptr_t ErroSistema; // 0: any
    const char* Texto;
};

constexpr const char* NumeroGrande =
    "Um número do banco de dados passa do limite do campo que deveria recebê-lo. Confira no ZelvarEmpresarial os "
    "valores e quantidades do período e tente de novo.";
// The embedded engine opens the database file for writing even to read it.
constexpr const char* SomenteLeitura =
    "O banco de dados \"%b\" não pode ser gravado (arquivo ou pasta somente leitura, ou sem permissão de gravação "
    "para este usuário), e o Firebird embutido precisa gravar no arquivo mesmo só para lê-lo. Dê permissão de "
    "gravação no arquivo, use uma cópia dele numa pasta sua, ou acesse-o por um servidor Firebird "
    "(servidor:caminho em Database, no arquivo dbxconnections.ini).";
constexpr const char* Bloqueio = "Os dados estão bloqueados por outro usuário. Tente de novo em instantes.";

// Order decides: the isc_io_error entries for ENOENT, EACCES, EROFS and EPERM must come before the
// plain isc_io_error entry, or a missing file would get the generic read-error text.
constexpr TTraducao Traducoes[] = {
    {isc_login, 0,
     "O banco de dados recusou o usuário ou a senha. Confira User_Name e Password no arquivo dbxconnections.ini."},
    {isc_network_error, 0,
     "Não foi possível conectar ao servidor do banco de dados \"%s\". Verifique se o servidor Firebird está "
     "ligado e acessível e se o endereço em Database (arquivo dbxconnections.ini) está correto."},
    {isc_io_error, ENOENT,
     "O banco de dados \"%b\" não foi encontrado. Confira o caminho em Database, no arquivo dbxconnections.ini."},
    {isc_io_error, EACCES, SomenteLeitura},
    {isc_io_error, EROFS, SomenteLeitura},
    {isc_io_error, EPERM, SomenteLeitura},
    {isc_lock_dir_access, 0,
     "Sem permissão na pasta de travas do Firebird. Execute o programa com um usuário que possa gravar nela."},
    {isc_already_opened, 0,
     "O banco de dados \"%b\" está aberto por outro programa que não permite o acesso compartilhado. Feche esse "
     "programa, ou acesse o banco pelo servidor Firebird (servidor:caminho em Database), e tente de novo."},
    {isc_bad_db_format, 0,
     "O arquivo \"%b\" não é um banco de dados Firebird que este programa consiga abrir. Confira o caminho em "
     "Database, no arquivo dbxconnections.ini."},
    {isc_io_error, 0, "Erro de leitura do arquivo do banco de dados \"%b\". Confira o caminho e o disco e tente de novo."},
    {isc_shutdown, 0, "O banco de dados \"%b\" está fechado para manutenção (shutdown). Tente de novo quando ele for liberado."},
    {isc_att_shutdown, 0,
     "A conexão com o banco de dados foi encerrada (servidor desligado ou programa interrompido). Tente de novo."},
    {isc_conn_lost, 0, "A conexão com o servidor do banco de dados caiu. Verifique a rede e o servidor e tente de novo."},
    {isc_cancelled, 0, "A leitura do banco de dados foi cancelada."},
    {isc_string_truncation, 0,
     "Um texto do banco de dados é maior do que o campo que deveria recebê-lo. Confira no ZelvarEmpresarial os "
     "cadastros e documentos do período (textos longos demais) e tente de novo."},
    {isc_numeric_out_of_range, 0, NumeroGrande},
    {isc_exception_integer_overflow, 0, NumeroGrande},
    {isc_arith_except, 0,
     "Um valor do banco de dados não cabe no campo que deveria recebê-lo (número ou texto grande demais). Confira no "
     "ZelvarEmpresarial os cadastros e documentos do período e tente de novo."},
    {isc_no_priv, 0,
     "O usuário do banco de dados não tem permissão para ler estes dados. Peça ao administrador acesso de leitura "
     "para o usuário de User_Name (arquivo dbxconnections.ini)."},
    {isc_dsql_relation_err, 0,
     "O banco de dados não tem uma tabela que o programa lê: ele não parece ser do ZelvarEmpresarial ou é de outra "
     "versão. Confira o caminho em Database."},
    {isc_dsql_field_err, 0,
     "O banco de dados não tem uma coluna que o programa lê: ele não parece ser do ZelvarEmpresarial ou é de outra "
     "versão. Confira o caminho em Database."},
    {isc_lock_conflict, 0, Bloqueio},
    {isc_deadlock, 0, Bloqueio},
};

std::string Preenche(std::string_view modelo, const std::string& banco)
{
    std::string texto;
    for (size_t i = 0; i < modelo.size(); ++i) {
        // A '%' before any other character, or at the end, is copied as is; ++i below skips the
        // placeholder letter.
        if (modelo[i] == '%' && i + 1 < modelo.size() && (modelo[i + 1] == 'b' || modelo[i + 1] == 's')) {
            const std::string servidor = ServidorDoBanco(banco);
            // "%s" on a local file reads "local", since ServidorDoBanco returns empty for it.
            texto += modelo[i + 1] == 'b' ? banco : (servidor.empty() ? std::string("local") : servidor);
            ++i;
        } else {
            texto += modelo[i];
        }
    }
    return texto;
}

} // namespace

std::string ServidorDoBanco(const std::string& banco)
{
    // For "db/3051:/dados/erp.fdb" the result is "db/3051"; for "C:\DADOS.FDB" it is empty.
    const TEnderecoBanco endereco = TEnderecoBanco::Le(banco);
    if (!endereco.Servidor)
        return {};
    return endereco.Porta.empty() ? endereco.Host : endereco.Host + "/" + endereco.Porta;
}

EErroBanco TraduzErroAnexo(const fb::FbException& erro, const std::string& banco)
{
    // Refused on attaching, "no permission for read-write access" is the file, not the user's rights.
    for (intptr_t codigo : LeCodigos(erro).Codigos)
        if (codigo == isc_no_priv)
            return EErroBanco(Preenche(SomenteLeitura, banco), fb::TextoDoErro(erro));
    return TraduzErroFb(erro, banco);
}

EErroBanco TraduzErroFb(const fb::FbException& erro, const std::string& banco)
{
    const std::string detalhe = fb::TextoDoErro(erro);
    const TCodigosErro c = LeCodigos(erro);
    // The outer loop runs over the table, so table order wins over the order the engine listed its
    // codes in. For example, a failure carrying both isc_io_error and isc_network_error gets the
    // network message.
    for (const TTraducao& t : Traducoes)
        for (intptr_t codigo : c.Codigos)
            if (codigo == t.Codigo && (t.ErroSistema == 0 || t.ErroSistema == c.ErroSistema))
                return EErroBanco(Preenche(t.Texto, banco), detalhe, {}, t.Codigo == isc_login);
    // With no matching entry, a generic title is shown and the client text stays as the detail.
    return EErroBanco("Erro do banco de dados", detalhe);
}
