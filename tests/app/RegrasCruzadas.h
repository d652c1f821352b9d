/*
 * Checks a written fiscal file against cross-record rules and returns one text per violation, in
 * the form "rule: where". A first pass over the lines counts the codes block 0 defines, and
 * records each 0200 item's unit and its 0220 conversions. A second pass groups each C100 with the
 * C lines after it and checks it against those tables. DefinidosSemUso looks the other way: it
 * gathers every code a register uses and returns the block 0 lines whose code nothing uses. Both
 * split lines with Campos, where field 0 is the register name.
 */
#pragma once
// The validator's cross-record rules that the data decides, checked on a written file: every code a
// register uses is defined once in block 0, conversions are usable, reduced documents are reduced,
// and a document's totals (and a regular one's VL_DOC) are the sums of its totals by tax code. Returns
// one text per violation.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Currency.h"
#include "ExecucaoFiscal.h"

namespace app_teste {

inline std::vector<std::string> RegrasCruzadas(const Execucao& e)
{
    std::vector<std::string> erros;
    // Every violation goes through this lambda, so each entry reads "rule: where", e.g. "0220
    // repetido: item UN".
    auto erro = [&](const std::string& regra, const std::string& onde) { erros.push_back(regra + ": " + onde); };
    std::map<std::string, std::map<std::string, int>> definidos; // register -> code -> count
    std::map<std::string, std::string> unidadeDoItem;
    std::map<std::string, std::set<std::string>> conversoes;
    // The most recent 0200 item. A 0220 belongs to the item above it, so this depends on file
    // order.
    std::string item;
    for (const auto& l : e.linhas) {
        const auto c = Campos(l);
        if (c[0] == "0150" || c[0] == "0190" || c[0] == "0200" || c[0] == "0400" || c[0] == "0450")
            ++definidos[c[0]][c[1]];
        if (c[0] == "0200") {
            item = c[1];
            unidadeDoItem[item] = c[5];
        }
        if (c[0] == "0220") {
            // A conversion to the item's own unit is redundant and is reported.
            if (c[1] == unidadeDoItem[item])
                erro("0220 da unidade do próprio item", item);
            // A factor with no nonzero digit, such as "0" or "0,000", is not a usable factor.
            if (c[2].find_first_of("123456789") == std::string::npos)
                erro("0220 sem fator", item + " " + c[1]);
            // insert returns false on a second conversion to the same unit for the same item.
            if (!conversoes[item].insert(c[1]).second)
                erro("0220 repetido", item + " " + c[1]);
        }
    }
    for (const auto& [reg, codigos] : definidos)
        for (const auto& [codigo, vezes] : codigos)
            if (vezes > 1)
                erro(reg + " repetido", codigo);
    // Reports a code that is used although the register meant to define it never did.
    auto usa = [&](const std::string& reg, const std::string& codigo, const std::string& onde) {
        if (!definidos[reg].contains(codigo))
            erro(reg + " não definido", codigo + " em " + onde);
    };
    for (const auto& [it, unidade] : unidadeDoItem)
        usa("0190", unidade, "0200 " + it);
    for (const auto& [it, unidades] : conversoes)
        for (const auto& u : unidades)
            usa("0190", u, "0220 " + it);

    // A C100 together with the C lines that follow it, up to the next C100.
    struct TDoc {
        std::vector<std::string> c100;
        std::vector<std::vector<std::string>> filhos;
    };
    std::vector<TDoc> docs;
    for (const auto& l : e.linhas) {
        const auto c = Campos(l);
        if (c[0] == "C100")
            docs.push_back({c, {}});
        else if (c[0][0] == 'C' && c[0] != "C990" && c[0] != "C001" && !docs.empty())
            docs.back().filhos.push_back(c);
    }
    for (const auto& d : docs) {
        const auto& c = d.c100;
        const std::string nome = c[1] + "/" + c[4] + "/" + c[7];
        // Situations 02 to 05 are the reduced documents. They must have no values from field 9 on,
        // no participant and no children, and 05 must also have no key.
        if (c[5] == "02" || c[5] == "03" || c[5] == "04" || c[5] == "05") {
            for (size_t i = 9; i < c.size(); ++i)
                if (!c[i].empty())
                    erro("C100 reduzido com valores", nome);
            if (!c[3].empty() || !d.filhos.empty())
                erro("C100 reduzido com participante ou filhos", nome);
            if (c[5] == "05" && !c[8].empty())
                erro("C100 inutilizado com chave", nome);
            // Reduced documents skip the checks below, which would otherwise report them for
            // lacking a C190.
            continue;
        }
        if (!c[3].empty())
            usa("0150", c[3], "C100 " + nome);
        else if (c[4] != "65")
            erro("C100 sem participante", nome);
        Currency bc, icms, bcSt, st, ipi, operacao;
        std::set<std::string> combinacoes;
        std::map<std::string, std::set<std::string>> naturezasDoC170;
        int c190 = 0;
        for (const auto& f : d.filhos) {
            if (f[0] == "C110")
                usa("0450", f[1], "C110 " + nome);
            if (f[0] == "C113")
                usa("0150", f[3], "C113 " + nome);
            if (f[0] == "C170") {
                if (c[4] == "65")
                    erro("C170 em NFC-e", nome);
                usa("0200", f[2], "C170 " + nome);
                usa("0190", f[5], "C170 " + nome);
                if (!f[11].empty())
                    usa("0400", f[11], "C170 " + nome);
                // An item recorded in a unit other than its own needs a 0220 converting it. Items
                // unknown to block 0 are left to the 0200 check above.
                if (unidadeDoItem.contains(f[2]) && f[5] != unidadeDoItem[f[2]] && !conversoes[f[2]].contains(f[5]))
                    erro("C170 em unidade sem 0220", nome + " item " + f[2]);
            }
            if (f[0] == "C190") {
                ++c190;
                // Two C190 with the same first three fields would split one total in two.
                if (!combinacoes.insert(f[1] + "|" + f[2] + "|" + f[3]).second)
                    erro("C190 repetido", nome);
                bc = bc + Currency::FromString(f[5]);
                icms = icms + Currency::FromString(f[6]);
                bcSt = bcSt + Currency::FromString(f[7]);
                st = st + Currency::FromString(f[8]);
                ipi = ipi + Currency::FromString(f[10]);
                operacao = operacao + Currency::FromString(f[4]);
            }
        }
        if (c190 == 0)
            erro("C100 sem C190", nome);
        // An empty field counts as zero, so an absent total equals an empty sum.
        auto valor = [&](size_t i) { return c[i].empty() ? Currency() : Currency::FromString(c[i]); };
        // Each C100 total must equal its C190 sum. For example, C190 bases of 100,00 and 50,00
        // require 150,00 in field 20.
        if (valor(20) != bc || valor(21) != icms || valor(22) != bcSt || valor(23) != st || valor(24) != ipi)
            erro("C100 diferente da soma dos C190", nome);
        // A regular document's value is the sum of its operations by tax code.
        if ((c[5] == "00" || c[5] == "01") && valor(11) != operacao)
            erro("VL_DOC diferente da soma de VL_OPR dos C190", nome + " (" + c[11] + ", soma " + operacao.ToString() + ")");
    }
    return erros;
}

// Units, items, natures and texts block 0 defines that no register uses (an item with conversions
// counts as used).
inline std::vector<std::string> DefinidosSemUso(const Execucao& e)
{
    // Maps a register to the codes used for it anywhere in the file.
    std::map<std::string, std::set<std::string>> usados;
    std::string item;
    for (const auto& l : e.linhas) {
        const auto c = Campos(l);
        if (c[0] == "0200") {
            item = c[1];
            usados["0190"].insert(c[5]);
        } else if (c[0] == "0220") {
            // A 0220 marks its item as used even when no document names it.
            usados["0200"].insert(item);
            usados["0190"].insert(c[1]);
        } else if (c[0] == "C170") {
            usados["0200"].insert(c[2]);
            usados["0190"].insert(c[5]);
            usados["0400"].insert(c[11]);
        } else if (c[0] == "C110") {
            usados["0450"].insert(c[1]);
        } else if (c[0] == "K200") {
            usados["0200"].insert(c[2]);
        } else if (c[0] == "H010") {
            usados["0200"].insert(c[1]);
        }
    }
    std::vector<std::string> semUso;
    for (const auto& l : e.linhas) {
        const auto c = Campos(l);
        // Whole lines are returned, so the caller sees which definition is unused.
        if ((c[0] == "0190" || c[0] == "0200" || c[0] == "0400" || c[0] == "0450") && !usados[c[0]].contains(c[1]))
            semUso.push_back(l);
    }
    return semUso;
}

} // namespace app_teste
