#pragma once
// A contributions file written from a small model, and the checks every written file must pass.
#include <gtest/gtest.h>

#include "../efd/ArquivoTeste.h"
#include "../efd/TotaisArquivo.h"
#include "SpedPisCofins.h"
#include "VerificaArquivo.h"

namespace epc_teste {

// The company of every test file: valid registry numbers, São Paulo.
inline void PreencheEmpresa(epc::TSPEDPisCofins& s, TDate inicio, epc::TVersaoLeiauteSPEDContribuicoes versao)
{
    s.SetDT_INI(inicio);
    s.SetDT_FIN(inicio.EndOfMonth());
    s.SetHoje(TDate::Encode(2026, 6, 30));
    epc::TRegistro0000& r = *s.Bloco_0().Registro0000New();
    r.COD_VER = versao;
    r.NOME = "EMPRESA EXEMPLO LTDA";
    r.CNPJ = "11222333000181";
    r.UF = "SP";
    r.COD_MUN = 3550308;
    r.IND_NAT_PJ = epc::indNatPJSocEmpresariaGeral;
    r.IND_ATIV = epc::indAtivComercio;
    epc::TRegistro0100& c = *s.Bloco_0().Registro0100New();
    c.NOME = "CONTADOR";
    c.CPF = "52998224725";
    c.CRC = "SP123456";
    c.EMAIL = "contador@exemplo.com.br";
    c.COD_MUN = 3550308;
    epc::TRegistro0140& e = *s.Bloco_0().Registro0140New();
    e.NOME = "EMPRESA EXEMPLO LTDA";
    e.CNPJ = "11222333000181";
    e.UF = "SP";
    e.COD_MUN = 3550308;
}

// Whether a rule of the check is about the file's structure (lines, fields, blocks, block 9) rather than
// what its registers hold.
inline bool RegraDeEstrutura(std::string_view regra)
{
    for (std::string_view p : {"linha.", "arquivo.", "registro.desconhecido", "registro.campos", "registro.periodo",
                               "campo.", "bloco.", "9900.", "9999."})
        if (regra.starts_with(p))
            return true;
    return false;
}

// The lines of the written file; its block 9 agrees with them and the file check finds no error. With
// `soEstrutura` the registers were filled only where the test looks, so only the structure's rules apply
// (their empty required fields and their content are not its subject).
inline std::vector<std::string> Confere(const std::filesystem::path& arquivo, bool soEstrutura = false)
{
    const auto linhas = efd_teste::LeLinhas(arquivo);
    efd_teste::ConfereTotais(linhas);
    for (const auto& p : verificacao::VerificaArquivo(arquivo, verificacao::TArquivo::Contribuicoes)) {
        if (soEstrutura && (p.Regra == "campo.obrigatorio" || !RegraDeEstrutura(p.Regra)))
            continue;
        EXPECT_NE(p.Nivel, verificacao::TNivel::Erro) << p.Linha << " " << p.Registro << ": " << p.Texto;
    }
    return linhas;
}

// The lines of one register code, in file order.
inline std::vector<std::string> Linhas(const std::vector<std::string>& linhas, std::string_view reg)
{
    std::vector<std::string> r;
    for (const auto& l : linhas)
        if (l.compare(1, 4, reg) == 0)
            r.push_back(l);
    return r;
}

} // namespace epc_teste
