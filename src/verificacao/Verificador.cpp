/*
 * Checks a SPED file line by line in one TVerificador. Each line is split at its pipes, placed in
 * its block, looked up in the layout, tied to the document its leader started, and checked field
 * by field before the kind's own rules see it. Counts per register, per block and for the whole
 * file build up along the way. Conclui then compares them with what the closing registers and
 * block 9 declare, and sorts the problems by line. The 0000 line sets the layout code and period
 * start, which rebuild the field lists that later lines are read with.
 */
#include "Verificador.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

#include "Formato.h"
#include "Utf8.h"
#include "Valores.h"

namespace verificacao {
namespace {

constexpr TRegra RegraDelimitador{"linha.delimitador", TNivel::Erro, "A linha deve começar e terminar com \"|\""};
constexpr TRegra RegraFimLinha{"linha.fim", TNivel::Erro, "A linha deve terminar com CR LF"};
constexpr TRegra RegraPrimeira{"arquivo.0000", TNivel::Erro, "O arquivo deve começar pelo registro 0000"};
constexpr TRegra RegraUltima{"arquivo.9999", TNivel::Erro, "O arquivo deve terminar pelo registro 9999"};
constexpr TRegra RegraCodVer{"arquivo.cod_ver", TNivel::Erro, "COD_VER deve ser o leiaute do ano do período"};
constexpr TRegra RegraDesconhecido{"registro.desconhecido", TNivel::Erro, "Registro inexistente no leiaute"};
constexpr TRegra RegraQtdCampos{"registro.campos", TNivel::Erro, "Quantidade de campos diferente da do leiaute"};
constexpr TRegra RegraNumerico{"campo.numerico", TNivel::Erro, "Campo numérico com caracteres que não são algarismos"};
constexpr TRegra RegraNegativo{"campo.negativo", TNivel::Erro, "Número negativo: o leiaute não admite sinal"};
constexpr TRegra RegraDecimais{"campo.decimais", TNivel::Erro,
                               "Campo numérico com número de casas decimais diferente do leiaute"};
constexpr TRegra RegraTamanho{"campo.tamanho", TNivel::Erro, "Campo maior que o tamanho do leiaute"};
constexpr TRegra RegraTamanhoExato{"campo.tamanho_exato", TNivel::Erro,
                                   "Campo com tamanho diferente do tamanho fixo do leiaute"};
// The validator refuses a line with an empty required field.
constexpr TRegra RegraObrigatorio{"campo.obrigatorio", TNivel::Erro, "Campo obrigatório não preenchido"};
constexpr TRegra RegraOrdemBloco{"bloco.ordem", TNivel::Erro, "Bloco fora da ordem do leiaute ou repetido"};
constexpr TRegra RegraAbertura{"bloco.abertura", TNivel::Erro,
                               "O bloco deve começar pelo seu registro de abertura (X001; 0000 no bloco 0)"};
constexpr TRegra RegraEncerramento{"bloco.encerramento", TNivel::Erro,
                                   "O bloco deve terminar pelo seu registro de encerramento (X990)"};
constexpr TRegra RegraBlocoAusente{"bloco.ausente", TNivel::Erro, "Bloco obrigatório ausente"};
constexpr TRegra RegraIndMov{"bloco.ind_mov", TNivel::Erro,
                             "IND_MOV da abertura do bloco não corresponde ao conteúdo (0 com dados, 1 sem dados)"};
constexpr TRegra RegraQtdLinBloco{"bloco.qtd_lin", TNivel::Erro,
                                  "Quantidade de linhas do bloco diferente da informada no encerramento"};
constexpr TRegra Regra9900Qtd{"9900.qtd", TNivel::Erro, "QTD_REG_BLC diferente da quantidade de linhas do registro"};
constexpr TRegra Regra9900Ausente{"9900.ausente", TNivel::Erro, "Registro presente no arquivo sem o seu 9900"};
constexpr TRegra Regra9900Repetido{"9900.repetido", TNivel::Erro, "Registro com mais de um 9900"};
constexpr TRegra Regra9999Qtd{"9999.qtd", TNivel::Erro, "QTD_LIN diferente da quantidade de linhas do arquivo"};

struct TModelo {
    std::string_view Codigo, Nome;
};
constexpr TModelo Modelos[] = {
    {"01", "NF"},          {"1B", "NF avulsa"},       {"02", "NF de venda a consumidor"}, {"2D", "cupom fiscal"},
    {"04", "NF de produtor"}, {"06", "NF de energia elétrica"}, {"07", "NF de transporte"}, {"08", "CTRC"},
    {"21", "NF de comunicação"}, {"22", "NF de telecomunicação"}, {"28", "NF de gás"}, {"29", "NF de água"},
    {"55", "NF-e"},        {"57", "CT-e"},            {"59", "CF-e SAT"},  {"60", "cupom fiscal eletrônico"},
    {"62", "NFCom"},       {"63", "BP-e"},            {"65", "NFC-e"},     {"66", "NF3e"},
    {"67", "CT-e OS"},
};

// Builds a fiscal document's label from its model, number and series, as in "NF-e 123 série 1". An
// unlisted COD_MOD is shown as "documento modelo" followed by its code, and an empty SER leaves
// the series out.
std::string NomeDocumento(const TLinhaLida& l)
{
    const std::string_view modelo = l["COD_MOD"];
    const auto it = std::ranges::find(Modelos, modelo, &TModelo::Codigo);
    std::string texto = it != std::end(Modelos) ? std::string(it->Nome) : "documento modelo " + std::string(modelo);
    texto += " " + Cp1252ToUtf8(l["NUM_DOC"]);
    if (const std::string_view serie = l["SER"]; !serie.empty())
        texto += " série " + Cp1252ToUtf8(serie);
    return texto;
}

// Whether reg starts with any of the blank-separated prefixes. With "C10 C11", C110 is a member
// and C190 is not; an empty list has no members.
bool Membro(std::string_view membros, std::string_view reg)
{
    size_t i = 0;
    while (i < membros.size()) {
        size_t fim = membros.find(' ', i);
        if (fim == std::string_view::npos)
            fim = membros.size();
        if (reg.starts_with(membros.substr(i, fim - i)))
            return true;
        i = fim + 1;
    }
    return false;
}

std::string Detalhe(std::string_view nome, std::string_view valor)
{
    return std::string(nome) + " = \"" + Cp1252ToUtf8(valor) + "\"";
}

// A field is required when its flag for the line's direction is "O" or "S". A line with no known
// direction ('0' or '1') needs the field to be required in both.
bool Obrigatorio(const TCampoLayout& c, char direcao)
{
    auto obrigatorio = [](std::string_view o) { return o == "O" || o == "S"; };
    if (direcao == '0')
        return obrigatorio(c.ObrigEntrada);
    if (direcao == '1')
        return obrigatorio(c.ObrigSaida);
    return obrigatorio(c.ObrigEntrada) && obrigatorio(c.ObrigSaida);
}

// The code of the layout in force on the period's end (yyyymmdd); none before the first listed layout
// or after the last listed year, where the table does not know.
std::optional<int> VersaoEsperada(std::span<const TVersaoAno> versoes, int fim)
{
    // fim / 100 turns yyyymmdd into yyyymm, which is compared with each entry's year * 100 +
    // month. With entries (2019, 1, 5) and (2020, 1, 6), a period ending 30/06/2019 gives 201906
    // and so version 5.
    const int mes = fim / 100;
    if (versoes.empty() || mes / 100 > versoes.back().Ano)
        return std::nullopt;
    std::optional<int> versao;
    for (const TVersaoAno& v : versoes)
        if (mes >= v.Ano * 100 + v.Mes)
            versao = v.Versao;
    return versao;
}
} // namespace

// FIndice keys view the layout's REG texts, so the layout must outlive the checker. Versao(0, 0)
// always rebuilds, because FVersao starts at -1, so field lists exist for the first line, 0000
// included, before any COD_VER is read.
TVerificador::TVerificador(const TTipoArquivo& tipo) : FTipo(tipo), FRegras(tipo.CriaRegras ? tipo.CriaRegras() : nullptr)
{
    FCampos.resize(tipo.Layout.size());
    FNomes.resize(tipo.Layout.size());
    FLider.assign(tipo.Layout.size(), -1);
    FContagem.assign(tipo.Layout.size(), 0);
    for (size_t i = 0; i < tipo.Layout.size(); ++i)
        FIndice.emplace(tipo.Layout[i].REG, static_cast<int>(i));
    for (size_t d = 0; d < tipo.Documentos.size(); ++d)
        if (const auto it = FIndice.find(tipo.Documentos[d].REG); it != FIndice.end())
            FLider[it->second] = static_cast<int>(d);
    Versao(0, 0);
}

TVerificador::~TVerificador() = default;

void TVerificador::Versao(int versao, int inicio)
{
    // An unchanged code and start keep the lists. Otherwise every register's field pointers, which
    // point into FTipo.Layout, and its name positions are rebuilt.
    if (versao == FVersao && inicio == FInicio)
        return;
    FVersao = versao;
    FInicio = inicio;
    // Some fields exist only from a period on (M210's base adjustments from 2019), whatever the layout code.
    for (size_t i = 0; i < FTipo.Layout.size(); ++i) {
        FCampos[i].clear();
        FNomes[i].clear();
        for (const TCampoLayout& c : FTipo.Layout[i].Campos)
            if (c.Escrito(versao, inicio)) {
                FNomes[i].emplace(c.Nome, static_cast<int>(FCampos[i].size()));
                FCampos[i].push_back(&c);
            }
    }
}

bool TVerificador::BlocoExiste(char letra) const
{
    // A block exists in the layouts and periods its opening register is written in (B from 2019, K from 2016).
    const auto it = FIndice.find(std::string(1, letra) + "001");
    // A letter with no X001 in the layout counts as existing.
    return it == FIndice.end() || FTipo.Layout[it->second].Escrito(FVersao, FInicio);
}

void TVerificador::Reporta(const TRegra& regra, int linha, std::string_view reg, std::string_view detalhe)
{
    FRelato.Reporta(regra, linha, Cp1252ToUtf8(reg), linha == FLinhas ? FTextoDocumento : std::string(), detalhe);
}

void TVerificador::Linha(std::string_view texto, bool crlf)
{
    // The count rises before any check, so malformed lines still count toward QTD_LIN and keep the
    // line numbers in reports right.
    const int n = ++FLinhas;
    if (FDepoisDo9999) {
        Reporta(RegraUltima, n, {}, "linha depois do 9999");
        FDepoisDo9999 = false; // once
    }
    // A line without both delimiters is not parsed. It still counts as a line of the open block,
    // but not for any register.
    if (texto.size() < 2 || texto.front() != '|' || texto.back() != '|') {
        Reporta(RegraDelimitador, n, {});
        if (FBloco && !FFechado)
            ++FLinhasBloco;
        return;
    }
    if (!crlf)
        Reporta(RegraFimLinha, n, {});
    FPartes.clear();
    const std::string_view interior = texto.substr(1, texto.size() - 2);
    // Fields are short: a plain walk beats a library search per field.
    size_t inicio = 0;
    // Splitting keeps empty fields: "|C100|0||55|" gives C100, 0, an empty field and 55. The
    // register is therefore always FPartes[0], which may be empty.
    for (size_t i = 0; i < interior.size(); ++i)
        if (interior[i] == '|') {
            FPartes.push_back(interior.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    FPartes.push_back(interior.substr(inicio));
    const std::string_view reg = FPartes[0];
    if (n == 1 && reg != "0000")
        Reporta(RegraPrimeira, n, reg);
    // Block tracking runs before the layout lookup, so an unknown register still opens a block,
    // counts in one or breaks one.
    Bloco(reg);

    const auto it = FIndice.find(reg);
    if (it == FIndice.end()) {
        Reporta(RegraDesconhecido, n, reg);
        FDocumento = -1;
        FTextoDocumento.clear();
        return;
    }
    const int indice = it->second;
    ++FContagem[indice];
    if (reg == "0000") {
        // The layout version decides which fields the lines carry.
        const TLinhaLida abertura{n, reg, FPartes, FCampos[indice], &FNomes[indice]};
        // The 0000 line is first read with the fields of the current version (code 0 on the first
        // line), only to get COD_VER and the dates. After Versao, the same line is checked against
        // the fields of its own code.
        const auto versao = LeInteiroCampo(abertura["COD_VER"]);
        const auto fim = LeData(abertura["DT_FIN"]);
        Versao(versao ? static_cast<int>(*versao) : 0, LeData(abertura["DT_INI"]).value_or(0));
        // There is no report when no code is expected, which happens for an unreadable DT_FIN or a
        // period outside the table. The detail reads like "COD_VER 005; 06/2019 pede 006".
        if (const auto esperada = fim ? VersaoEsperada(FTipo.VersoesPorAno, *fim) : std::nullopt;
            esperada && *esperada != FVersao) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "COD_VER %03d; %02d/%d pede %03d", FVersao, *fim / 100 % 100, *fim / 10000,
                          *esperada);
            Reporta(RegraCodVer, n, reg, buf);
        }
    }
    const auto& campos = FCampos[indice];
    // A wrong field count skips the field checks and the file's own rules for the line, and drops
    // the document context.
    if (FPartes.size() != campos.size()) {
        Reporta(RegraQtdCampos, n, reg,
                "esperados " + std::to_string(campos.size()) + ", encontrados " + std::to_string(FPartes.size()));
        FDocumento = -1;
        FTextoDocumento.clear();
        return;
    }
    TLinhaLida linha{n, reg, FPartes, campos, &FNomes[indice]};
    // Documento runs before the direction is set. A leader's IND_OPER therefore becomes the
    // direction that its member lines inherit when they carry no one-character IND_OPER of their
    // own.
    Documento(FLider[indice], linha);
    const std::string_view operacao = linha["IND_OPER"];
    linha.Direcao = operacao.size() == 1 ? operacao[0] : FDirecao;
    linha.Documento = &FTextoDocumento;
    Campos(linha);
    Totais(linha);
    if (FRegras)
        FRegras->Linha(linha, FRelato);
}

void TVerificador::Bloco(std::string_view reg)
{
    // The 9999 is kept out of block counting, and Totais adds it back to block 9. A repeated 9999
    // is reported, and the latest one's line is kept.
    if (reg == "9999") {
        if (FLinha9999)
            Reporta(RegraUltima, FLinhas, reg, "9999 repetido");
        FLinha9999 = FLinhas;
        FDepoisDo9999 = true;
        return;
    }
    const char letra = reg.empty() ? '?' : reg[0];
    if (letra == FBloco && !FFechado) {
        ++FLinhasBloco;
        if (reg.substr(1) == "001")
            FIndMov = 0; // a second opening: IND_MOV is judged on the first
        return;
    }
    // Another letter, or the same letter after its X990, starts a new block. The previous block is
    // reported if it is still open, and a letter seen before is reported as repeated.
    if (FBloco && !FFechado)
        Reporta(RegraEncerramento, FLinhas, reg, std::string("bloco ") + FBloco + " sem " + FBloco + "990");
    const size_t posicao = FTipo.Blocos.find(letra);
    // Order is compared with the last block seen. With blocks "0BCDEGHK19", a C after an E gives
    // position 2 before 4 and is reported, as is a letter that is not listed at all.
    const size_t anterior = FBlocosVistos.empty() ? std::string_view::npos : FTipo.Blocos.find(FBlocosVistos.back());
    if (FBlocosVistos.find(letra) != std::string::npos)
        Reporta(RegraOrdemBloco, FLinhas, reg, std::string("bloco ") + letra + " repetido");
    else if (posicao == std::string_view::npos || (anterior != std::string_view::npos && posicao < anterior))
        Reporta(RegraOrdemBloco, FLinhas, reg, std::string("bloco ") + letra);
    FBlocosVistos += letra;
    FBloco = letra;
    FFechado = false;
    FLinhasBloco = 1;
    FIndMov = 0;
    const std::string abertura = letra == '0' ? "0000" : std::string(1, letra) + "001";
    if (reg != abertura)
        Reporta(RegraAbertura, FLinhas, reg, "primeiro registro " + Cp1252ToUtf8(reg) + ", esperado " + abertura);
}

void TVerificador::Documento(int indice, const TLinhaLida& linha)
{
    // A leader sets the label and the direction from its IND_OPER. A later line whose register
    // matches the leader's member prefixes keeps them, and any other line clears them.
    if (indice >= 0) {
        const TDocumentoLider& d = FTipo.Documentos[indice];
        FDocumento = indice;
        if (d.Rotulo.empty()) {
            FTextoDocumento = NomeDocumento(linha);
        } else {
            FTextoDocumento = d.Rotulo;
            if (!d.Campo.empty()) {
                const std::string_view valor = linha[d.Campo];
                FTextoDocumento += " ";
                FTextoDocumento += d.Campo.starts_with("DT_") ? DataTexto(valor) : Cp1252ToUtf8(valor);
            }
        }
        const std::string_view operacao = linha["IND_OPER"];
        FDirecao = operacao.size() == 1 ? operacao[0] : 0;
        return;
    }
    if (FDocumento >= 0 && Membro(FTipo.Documentos[FDocumento].Membros, linha.REG))
        return;
    FDocumento = -1;
    FTextoDocumento.clear();
    FDirecao = 0;
}

void TVerificador::Campos(const TLinhaLida& linha)
{
    // Position 0 is REG itself, so checks start at 1. An empty field is only checked for being
    // required, which the file's own rules may waive for this line.
    for (size_t i = 1; i < linha.Campos.size(); ++i) {
        const TCampoLayout& c = *linha.Layout[i];
        const std::string_view valor = linha.Campos[i];
        if (valor.empty()) {
            if (Obrigatorio(c, linha.Direcao) && !(FRegras && FRegras->Dispensa(linha, c.Nome)))
                Reporta(RegraObrigatorio, linha.Numero, linha.REG, std::string(c.Nome));
            continue;
        }
        switch (ConfereCampo(c, valor)) {
        case TFalhaCampo::Nenhuma:
            break;
        case TFalhaCampo::NaoNumerico:
            Reporta(RegraNumerico, linha.Numero, linha.REG, Detalhe(c.Nome, valor));
            break;
        case TFalhaCampo::Negativo:
            Reporta(RegraNegativo, linha.Numero, linha.REG, Detalhe(c.Nome, valor));
            break;
        case TFalhaCampo::Decimais:
            Reporta(RegraDecimais, linha.Numero, linha.REG,
                    Detalhe(c.Nome, valor) + ", " + std::to_string(std::max(c.Decimais, 0)) + " casas");
            break;
        case TFalhaCampo::Tamanho:
            Reporta(RegraTamanho, linha.Numero, linha.REG,
                    Detalhe(c.Nome, valor) + ", máximo " + std::to_string(c.Tamanho));
            break;
        case TFalhaCampo::TamanhoExato:
            Reporta(RegraTamanhoExato, linha.Numero, linha.REG,
                    Detalhe(c.Nome, valor) + ", tamanho " + std::to_string(c.Tamanho));
            break;
        }
    }
}

void TVerificador::Totais(const TLinhaLida& linha)
{
    const std::string_view reg = linha.REG;
    // Only the X001 and X990 of the open block count. The IND_MOV of its X001 is kept for the
    // check at the close.
    if (reg.size() == 4 && reg.substr(1) == "001" && reg[0] == FBloco)
        FIndMov = linha["IND_MOV"].size() == 1 ? linha["IND_MOV"][0] : 0;
    // Bloco has already counted this X990 in FLinhasBloco, so a block holding only X001 and X990
    // counts 2.
    if (reg.size() == 4 && reg.substr(1) == "990" && reg[0] == FBloco && !FFechado) {
        FFechado = true;
        // Block 9 counts its 9999, which comes after 9990.
        const int linhas = FLinhasBloco + (FBloco == '9' ? 1 : 0);
        const auto informada = LeInteiroCampo(linha.Campos[1]);
        if (!informada || *informada != linhas)
            Reporta(RegraQtdLinBloco, linha.Numero, reg,
                    "informadas " + Cp1252ToUtf8(linha.Campos[1]) + ", contadas " + std::to_string(linhas));
        // Two lines means the opening and closing only. IND_MOV 1 with more lines, or 0 with just
        // those two, is reported; any other IND_MOV value is not judged.
        if ((FIndMov == '1' && FLinhasBloco > 2) || (FIndMov == '0' && FLinhasBloco <= 2))
            Reporta(RegraIndMov, linha.Numero, reg,
                    std::string("IND_MOV ") + FIndMov + ", " + std::to_string(FLinhasBloco) + " linhas");
    }
    if (reg == "9900") {
        const std::string codigo(linha["REG_BLC"]);
        const auto qtd = LeInteiroCampo(linha["QTD_REG_BLC"]);
        // The first 9900 of a register is kept and later ones are reported. A missing or non-digit
        // QTD_REG_BLC is stored as -1, so the comparison with the counted lines in Conclui reports
        // it.
        if (!FDeclarados.emplace(codigo, TDeclarado{linha.Numero, qtd.value_or(-1)}).second)
            Reporta(Regra9900Repetido, linha.Numero, reg, Detalhe("REG_BLC", codigo));
    }
    if (reg == "9999")
        FQtdLin = LeInteiroCampo(linha["QTD_LIN"]).value_or(-1);
}

std::vector<TProblema> TVerificador::Conclui()
{
    if (FBloco && !FFechado)
        Reporta(RegraEncerramento, 0, {}, std::string("bloco ") + FBloco + " sem " + FBloco + "990");
    // A block is required unless it was seen, is listed as optional, or does not exist in this
    // layout code and period.
    for (const char letra : FTipo.Blocos)
        if (FBlocosVistos.find(letra) == std::string::npos && FTipo.BlocosOpcionais.find(letra) == std::string_view::npos &&
            BlocoExiste(letra))
            Reporta(RegraBlocoAusente, 0, {}, std::string("bloco ") + letra);
    if (!FLinha9999)
        Reporta(RegraUltima, 0, {}, "9999 ausente");
    else if (FQtdLin != FLinhas)
        FRelato.Reporta(Regra9999Qtd, FLinha9999, "9999", {},
                        "informadas " + std::to_string(FQtdLin) + ", contadas " + std::to_string(FLinhas));
    // The 9900 comparison runs only when the file has a 9999 or any 9900, so a file with neither
    // gets no missing-9900 reports.
    if (FLinha9999 || !FDeclarados.empty()) {
        for (size_t i = 0; i < FContagem.size(); ++i) {
            const std::string reg(FTipo.Layout[i].REG);
            const auto it = FDeclarados.find(reg);
            // A layout register with lines but no 9900 is reported. A register declared with a
            // count different from its lines, zero lines included, is reported on its 9900 line.
            if (it == FDeclarados.end()) {
                if (FContagem[i] > 0)
                    FRelato.Reporta(Regra9900Ausente, 0, reg, {}, std::to_string(FContagem[i]) + " linhas");
            } else if (it->second.Quantidade != FContagem[i]) {
                FRelato.Reporta(Regra9900Qtd, it->second.Linha, "9900", {},
                                reg + ": informadas " + std::to_string(it->second.Quantidade) + ", contadas " +
                                    std::to_string(FContagem[i]));
            }
        }
        // Declared codes that the layout does not know are reported as well.
        for (const auto& [reg, declarado] : FDeclarados)
            if (!FIndice.contains(reg))
                FRelato.Reporta(Regra9900Qtd, declarado.Linha, "9900", {},
                                Cp1252ToUtf8(reg) + ": registro inexistente no leiaute");
    }
    if (FRegras)
        FRegras->Conclui(FRelato);
    auto problemas = std::move(FRelato.Problemas());
    std::ranges::stable_sort(problemas, [](const TProblema& a, const TProblema& b) {
        const unsigned la = static_cast<unsigned>(a.Linha - 1); // 0, the whole file, goes last
        const unsigned lb = static_cast<unsigned>(b.Linha - 1);
        return la < lb;
    });
    return problemas;
}

std::vector<TProblema> Verifica(std::span<const std::string_view> linhas, TArquivo arquivo)
{
    // Each line is taken as ending with CR LF, which is the default of Linha.
    TVerificador v(TipoArquivo(arquivo));
    for (const std::string_view l : linhas)
        v.Linha(l);
    return v.Conclui();
}

std::vector<TProblema> VerificaTexto(std::string_view texto, TArquivo arquivo)
{
    TVerificador v(TipoArquivo(arquivo));
    // A line counts as ending in CR LF only when an LF follows it and a CR precedes that LF. A
    // text ending in LF yields no extra empty line.
    while (!texto.empty()) {
        const size_t lf = texto.find('\n');
        std::string_view linha = texto.substr(0, lf);
        const bool crlf = lf != std::string_view::npos && linha.ends_with('\r');
        if (crlf)
            linha.remove_suffix(1);
        v.Linha(linha, crlf);
        texto = lf == std::string_view::npos ? std::string_view() : texto.substr(lf + 1);
    }
    return v.Conclui();
}

} // namespace verificacao
