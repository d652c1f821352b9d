/*
 * Test fixtures work on a file kept as a vector of pipe-delimited lines, with fields addressed by
 * name through the version 19 layout. The usual order is MesCorreto, then edits to the n-th line
 * of a register, then Completa to fill the X990 counts and append block 9. Verifica then runs the
 * checker on views into the lines, and Lista formats what it found for failure messages. Unknown
 * registers, fields or occurrences throw invalid_argument, so a typo in a test fails loudly.
 */
#pragma once
// Small EFD ICMS/IPI files for the checker's tests: lines built by field name from the layout, block
// totals and block 9 filled in, and a correct month to break one rule at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "LayoutEFD.h"
#include "Relatorio.h"
#include "Verificador.h"

namespace verificacao_teste {

using TLinhas = std::vector<std::string>;
using TCampos = std::vector<std::pair<std::string, std::string>>;

inline const TRegistroLayout& LayoutDe(std::string_view reg)
{
    // Throwing here makes an unknown register fail the test instead of dereferencing a null
    // layout.
    const TRegistroLayout* r = ProcuraLayout(efd::LayoutEFD(), reg);
    if (!r)
        throw std::invalid_argument("registro " + std::string(reg));
    return *r;
}

// Positions count only the fields that exist in the given version, so a layout field absent in 19
// shifts every later field one place left. Index 0 is the register name.
inline int Posicao(std::string_view reg, std::string_view campo, int versao = 19)
{
    int i = 0;
    for (const TCampoLayout& c : LayoutDe(reg).Campos) {
        if (!c.Existe(versao))
            continue;
        if (c.Nome == campo)
            return i;
        ++i;
    }
    throw std::invalid_argument(std::string(reg) + "." + std::string(campo));
}

// The line must start and end with '|'. "|A|B||" splits into {"A","B",""}: the leading bar is
// skipped and nothing follows the final bar.
inline std::vector<std::string> Partes(const std::string& linha)
{
    std::vector<std::string> p;
    for (size_t i = 1; i < linha.size();) {
        const size_t f = linha.find('|', i);
        p.push_back(linha.substr(i, f - i));
        i = f + 1;
    }
    return p;
}

// Inverse of Partes: {"A","B",""} becomes "|A|B||".
inline std::string Junta(const std::vector<std::string>& partes)
{
    std::string s = "|";
    for (const auto& p : partes)
        s += p + "|";
    return s;
}

// A line of `reg` with the named fields filled and the others empty (layout 019).
inline std::string R(std::string_view reg, const TCampos& campos = {})
{
    // One empty string per field that exists in version 19, so the line always has that layout's
    // field count.
    std::vector<std::string> p;
    for (const TCampoLayout& c : LayoutDe(reg).Campos)
        if (c.Existe(19))
            p.emplace_back();
    p[0] = reg;
    for (const auto& [nome, valor] : campos)
        p[Posicao(reg, nome)] = valor;
    return Junta(p);
}

// Assumes a four-character register right after the leading bar.
inline std::string Reg(const std::string& linha) { return linha.substr(1, 4); }

// The line index of the n-th line of `reg`.
inline size_t Indice(const TLinhas& l, std::string_view reg, int n = 0)
{
    // n is counted down only on matching lines, so n = 1 returns the second line of that register.
    // If there are fewer matches, it throws.
    for (size_t i = 0; i < l.size(); ++i)
        if (Reg(l[i]) == reg && n-- == 0)
            return i;
    throw std::invalid_argument("sem " + std::string(reg));
}

inline void Troca(TLinhas& l, std::string_view reg, std::string_view campo, std::string valor, int n = 0)
{
    const size_t i = Indice(l, reg, n);
    auto p = Partes(l[i]);
    p[Posicao(reg, campo)] = std::move(valor);
    l[i] = Junta(p);
}

inline void InsereDepois(TLinhas& l, std::string_view reg, const TLinhas& novas, int n = 0)
{
    // The index is taken before inserting, and the new lines are copied in, so a line of `l`
    // itself can be passed to duplicate it.
    l.insert(l.begin() + static_cast<long>(Indice(l, reg, n)) + 1, novas.begin(), novas.end());
}

inline void Remove(TLinhas& l, std::string_view reg, int n = 0) { l.erase(l.begin() + static_cast<long>(Indice(l, reg, n))); }

// Fills every "|X990|?|" with its block's line count and appends block 9.
inline TLinhas Completa(TLinhas l)
{
    // inicio marks the start of the current block: it is set at 0000 and at each X001 except 0001,
    // so block 0 is counted from 0000.
    int inicio = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        if (Reg(l[i]).substr(1) == "001" || Reg(l[i]) == "0000") {
            if (Reg(l[i]) != "0001")
                inicio = static_cast<int>(i);
        }
        // Only an exact "|X990|?|" placeholder is replaced. In MesCorreto, 0000 is at index 0 and
        // 0990 at index 5, giving 5 - 0 + 1 = 6 lines.
        if (l[i] == "|" + Reg(l[i]).substr(0, 1) + "990|?|")
            l[i] = "|" + Reg(l[i]) + "|" + std::to_string(static_cast<int>(i) - inicio + 1) + "|";
    }
    // Counts each register and records registers in order of first appearance, so the 9900 lines
    // follow the file's order.
    std::map<std::string, int> contagem;
    std::vector<std::string> ordem;
    for (const auto& linha : l)
        if (contagem[Reg(linha)]++ == 0)
            ordem.push_back(Reg(linha));
    // One 9900 line per distinct register before block 9, plus the lines for 9001, 9990, 9999 and
    // 9900 itself.
    const int registros9900 = static_cast<int>(ordem.size()) + 4;
    l.push_back("|9001|0|");
    for (const auto& reg : ordem)
        l.push_back("|9900|" + reg + "|" + std::to_string(contagem[reg]) + "|");
    for (const char* reg : {"9001", "9990", "9999"})
        l.push_back("|9900|" + std::string(reg) + "|1|");
    l.push_back("|9900|9900|" + std::to_string(registros9900) + "|");
    // Block 9 holds 9001, the 9900 lines, 9990 and 9999, hence three more than the 9900 count.
    l.push_back("|9990|" + std::to_string(registros9900 + 3) + "|");
    // The total counts 9999 itself, which is not pushed yet, hence size + 1.
    l.push_back("|9999|" + std::to_string(l.size() + 1) + "|");
    return l;
}

// March 2025 of a company in São Paulo: one entry NF-e of a supplier with its item, one own exit NF-e
// without items, and the ICMS apuração they give. Blocks before 9, X990 still to be filled.
inline TLinhas MesCorreto()
{
    // The amounts agree across records: the entry's 18,00 ICMS is the E110 credit, the exit's
    // 36,00 is the debit, and the 18,00 balance is both the amount to pay and the E116 VL_OR.
    return {
        R("0000", {{"COD_VER", "019"}, {"COD_FIN", "0"}, {"DT_INI", "01032025"}, {"DT_FIN", "31032025"},
                   {"NOME", "EMPRESA TESTE"}, {"CNPJ", "11222333000181"}, {"UF", "SP"}, {"IE", "110042490114"},
                   {"COD_MUN", "3550308"}, {"IND_PERFIL", "A"}, {"IND_ATIV", "1"}}),
        "|0001|0|",
        R("0150", {{"COD_PART", "F1"}, {"NOME", "FORNECEDOR"}, {"COD_PAIS", "01058"}, {"CNPJ", "11444777000161"},
                   {"COD_MUN", "3550308"}, {"END", "RUA B"}}),
        R("0190", {{"UNID", "UN"}, {"DESCR", "UNIDADE"}}),
        R("0200", {{"COD_ITEM", "P1"}, {"DESCR_ITEM", "PRODUTO"}, {"UNID_INV", "UN"}, {"TIPO_ITEM", "00"}}),
        "|0990|?|",
        "|B001|1|",
        "|B990|?|",
        "|C001|0|",
        R("C100", {{"IND_OPER", "0"}, {"IND_EMIT", "1"}, {"COD_PART", "F1"}, {"COD_MOD", "55"}, {"COD_SIT", "00"},
                   {"SER", "1"}, {"NUM_DOC", "123"}, {"CHV_NFE", "35250311444777000161550010000001231123456780"},
                   {"DT_DOC", "10032025"}, {"DT_E_S", "11032025"}, {"VL_DOC", "100,00"}, {"IND_PGTO", "0"},
                   {"VL_MERC", "100,00"}, {"IND_FRT", "9"}, {"VL_BC_ICMS", "100,00"}, {"VL_ICMS", "18,00"},
                   {"VL_BC_ICMS_ST", "0,00"}, {"VL_ICMS_ST", "0,00"}, {"VL_IPI", "0,00"}}),
        R("C170", {{"NUM_ITEM", "1"}, {"COD_ITEM", "P1"}, {"QTD", "1,00000"}, {"UNID", "UN"}, {"VL_ITEM", "100,00"},
                   {"IND_MOV", "0"}, {"CST_ICMS", "000"}, {"CFOP", "1102"}, {"VL_BC_ICMS", "100,00"},
                   {"ALIQ_ICMS", "18,00"}, {"VL_ICMS", "18,00"}}),
        R("C190", {{"CST_ICMS", "000"}, {"CFOP", "1102"}, {"ALIQ_ICMS", "18,00"}, {"VL_OPR", "100,00"},
                   {"VL_BC_ICMS", "100,00"}, {"VL_ICMS", "18,00"}, {"VL_BC_ICMS_ST", "0,00"}, {"VL_ICMS_ST", "0,00"},
                   {"VL_RED_BC", "0,00"}, {"VL_IPI", "0,00"}}),
        R("C100", {{"IND_OPER", "1"}, {"IND_EMIT", "0"}, {"COD_PART", "F1"}, {"COD_MOD", "55"}, {"COD_SIT", "00"},
                   {"SER", "1"}, {"NUM_DOC", "456"}, {"CHV_NFE", "35250311222333000181550010000004561123456787"},
                   {"DT_DOC", "12032025"}, {"DT_E_S", "12032025"}, {"VL_DOC", "200,00"}, {"IND_PGTO", "0"},
                   {"IND_FRT", "0"}, {"VL_BC_ICMS", "200,00"}, {"VL_ICMS", "36,00"}}),
        R("C190", {{"CST_ICMS", "000"}, {"CFOP", "5102"}, {"ALIQ_ICMS", "18,00"}, {"VL_OPR", "200,00"},
                   {"VL_BC_ICMS", "200,00"}, {"VL_ICMS", "36,00"}, {"VL_BC_ICMS_ST", "0,00"}, {"VL_ICMS_ST", "0,00"},
                   {"VL_RED_BC", "0,00"}, {"VL_IPI", "0,00"}}),
        "|C990|?|",
        "|D001|1|",
        "|D990|?|",
        "|E001|0|",
        "|E100|01032025|31032025|",
        R("E110", {{"VL_TOT_DEBITOS", "36,00"}, {"VL_AJ_DEBITOS", "0,00"}, {"VL_TOT_AJ_DEBITOS", "0,00"},
                   {"VL_ESTORNOS_CRED", "0,00"}, {"VL_TOT_CREDITOS", "18,00"}, {"VL_AJ_CREDITOS", "0,00"},
                   {"VL_TOT_AJ_CREDITOS", "0,00"}, {"VL_ESTORNOS_DEB", "0,00"}, {"VL_SLD_CREDOR_ANT", "0,00"},
                   {"VL_SLD_APURADO", "18,00"}, {"VL_TOT_DED", "0,00"}, {"VL_ICMS_RECOLHER", "18,00"},
                   {"VL_SLD_CREDOR_TRANSPORTAR", "0,00"}, {"DEB_ESP", "0,00"}}),
        R("E116", {{"COD_OR", "000"}, {"VL_OR", "18,00"}, {"DT_VCTO", "09042025"}, {"COD_REC", "046-2"},
                   {"MES_REF", "032025"}}),
        "|E990|?|",
        "|G001|1|",
        "|G990|?|",
        "|H001|1|",
        "|H990|?|",
        "|K001|1|",
        "|K990|?|",
        "|1001|1|",
        "|1990|?|",
    };
}

inline std::vector<verificacao::TProblema> Verifica(const TLinhas& linhas)
{
    // The views point into `linhas`, which must outlive the call. The file is checked as the
    // Fiscal kind.
    const std::vector<std::string_view> vistas(linhas.begin(), linhas.end());
    return verificacao::Verifica(vistas, verificacao::TArquivo::Fiscal);
}

// One line per problem with its rule id and description, for the test's failure message.
inline std::string Lista(const std::vector<verificacao::TProblema>& problemas)
{
    std::string s;
    for (const auto& p : problemas)
        s += "  [" + p.Regra + "] " + verificacao::DescreveProblema(p) + "\n";
    return s;
}

} // namespace verificacao_teste
