// Block H of the EFD ICMS/IPI run: the stock inventory at the chosen date, valued by the chosen
// basis, with a log of the items whose recorded stock differs from the stock their movements give.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "CamposConsulta.h"
#include "GeracaoFiscal.h"
#include "Numeros.h"
#include "PeriodoFiscal.h"
#include "Plataforma.h"

namespace {
using namespace efd;

// The unit value column of each valuation basis, by the index of "Valor do Inventário por".
constexpr const char* ColunasValor[] = {"VL_UNIT_ITEM_PV", "CUSTO_MEDIO", "PRECO_UNITARIO", "CUSTO_CONTABIL",
                                        "ULTIMA_COMPRA"};
// The motives of "Motivo do Inventário", in the order of the combo (codes 01 to 06).
constexpr TMotInv Motivos[] = {miFinalPeriodo, miMudancaTributacao, miBaixaCadastral, miRegimePagamento,
                               miDeterminacaoFiscos, miControleMercadoriaSujeitaST};

// Quantity times unit value as the file carries it: two decimals, half away from zero, rounded
// once from the exact product. The inventory total is the sum of these, so it equals the sum of
// the H010 values the validator adds up.
Currency ValorItem(Currency quantidade, Currency unitario)
{
    const __int128 produto = static_cast<__int128>(quantidade.Raw()) * unitario.Raw(); // 8 decimals
    constexpr __int128 Passo = 1000000;                                                // down to 2
    const __int128 metade = produto < 0 ? -Passo / 2 : Passo / 2;
    const __int128 centavos = (produto + metade) / Passo;
    return Currency::FromRaw(static_cast<int64_t>(centavos * 100));
}

// A stock as the log writes it: comma, at most four decimals, no trailing zeros.
std::string Quantidade(Currency v)
{
    std::string s = FormataFixo(v, 4);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == ',')
        s.pop_back();
    return s;
}

std::string Agora()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d/%m/%Y %H:%M:%S", &tm);
    return buf;
}
} // namespace

TDate TGeracaoFiscal::DataInventario(const TOpcoesFiscal& opcoes)
{
    if (opcoes.DataInventario.empty())
        throw EPeriodoInvalido("Gerar Inventário: informe a data do inventário (dd/mm/aaaa).");
    try {
        return TDate::FromText(opcoes.DataInventario);
    } catch (const std::invalid_argument&) {
        throw EPeriodoInvalido("Gerar Inventário: a data do inventário \"" + opcoes.DataInventario +
                               "\" não é uma data válida (dd/mm/aaaa).");
    }
}

std::string TGeracaoFiscal::ArquivoLogInventario() const
{
    const std::string pasta = FOpcoes.PastaLog.empty() ? PastaExecutavel() : FOpcoes.PastaLog;
    return JuntaCaminho(JuntaCaminho(pasta, "logs"), "Registro_H.log");
}

void TGeracaoFiscal::Bloco_H()
{
    if (!FOpcoes.Inventario)
        return;
    Etapa("Bloco H");
    const TDate data = DataInventario(FOpcoes);
    const bool comBase = FOpcoes.ValorInventario >= 0 && FOpcoes.ValorInventario < int(std::size(ColunasValor));
    const char* colunaValor = comBase ? ColunasValor[FOpcoes.ValorInventario] : nullptr;
    const bool comMotivo = FOpcoes.MotivoInventario >= 0 && FOpcoes.MotivoInventario < int(std::size(Motivos));

    TBloco_H& bloco = FSped.Bloco_H();
    bloco.RegistroH001New()->IND_MOV = imComDados;
    TConsulta& q = FDm.RegistroH010_CadCds;
    AbreNaData(q, data);
    const TCampo codItem = q.FieldByName("COD_ITEM");
    const TCampo unidade = q.FieldByName("UNIDADE");
    const TCampo calculado = q.FieldByName("ESTOQUE_CALCULADO");
    const TCampo gravado = q.FieldByName("ESTOQUE_GRAVADO");
    const TCampo conta = q.FieldByName("COD_CTA");
    const TCampo cst = q.FieldByName("CST_ICMS");
    const TCampo base = q.FieldByName("BC_ICMS");
    const TCampo icms = q.FieldByName("VLR_ICMS");
    const std::optional<TCampo> valor = colunaValor ? std::optional(q.FieldByName(colunaValor)) : std::nullopt;
    // An item below zero is held in no quantity.
    auto quantidade = [&] {
        const Currency c = calculado.AsCurrency();
        return c < Currency() ? Currency() : c;
    };

    // First pass: the inventory total, and what the user must know of each item: a stock below zero
    // (held in no quantity), a recorded stock other than the computed one (the log; below zero too).
    TRegistroH005* h005 = bloco.RegistroH005New();
    h005->DT_INV = data;
    if (comMotivo)
        h005->MOT_INV = Motivos[FOpcoes.MotivoInventario];
    std::ofstream log;
    std::string anterior;
    for (int i = 0, total = q.RecordCount(); i < total; ++i, q.Next()) {
        std::string item = codItem.AsString();
        if (item == anterior)
            continue;
        anterior = std::move(item);
        const Currency estoque = calculado.AsCurrency();
        const Currency registrado = gravado.AsCurrency();
        if (estoque < Currency())
            Aviso("Inventário: item " + anterior + " com estoque calculado negativo (" + Quantidade(estoque) +
                  "); escrito com quantidade 0 e valor 0,00 (registro H010).");
        if (registrado != estoque) {
            if (!log.is_open()) {
                const std::string arquivo = ArquivoLogInventario();
                std::filesystem::create_directories(CaminhoUtf8(arquivo).parent_path());
                log.open(CaminhoUtf8(arquivo), std::ios::app | std::ios::binary);
                if (!log)
                    throw std::runtime_error("Não foi possível gravar o log do inventário \"" + arquivo + "\".");
            }
            log << "[ " << Agora() << " ] : Codigo do Item: " << anterior
                << " | Estoque Calculada: " << Quantidade(estoque) << " | Estoque Gravado: " << Quantidade(registrado)
                << "\r\n";
            // Not only in the log: the run's findings count it too (a stock below zero is told above).
            if (estoque >= Currency())
                Aviso("Inventário: o estoque calculado do item " + anterior + " (" + Quantidade(estoque) +
                      ") difere do gravado no ERP (" + Quantidade(registrado) + "); o H010 leva o calculado");
        }
        try {
            if (valor)
                h005->VL_INV += ValorItem(quantidade(), valor->AsCurrency());
        } catch (const ECurrencyOverflow& e) {
            throw std::runtime_error("Inventário: o valor do item " + anterior + " somado ao total (VL_INV do "
                                     "registro H005) passa do limite que o programa comporta (" + e.what() + ").");
        }
    }
    if (log.is_open() && !log.flush())
        throw std::runtime_error("Não foi possível gravar o log do inventário \"" + ArquivoLogInventario() + "\".");
    if (h005->VL_INV <= Currency()) {
        if (q.RecordCount() > 0)
            Aviso("Inventário: o valor total dos itens é zero; nenhum item foi escrito (registro H010).");
        return;
    }

    // Second pass: the items, over the rows already held (the query reads every item's movements).
    q.First();
    anterior.clear();
    for (int i = 0, total = q.RecordCount(); i < total; ++i, q.Next()) {
        const std::string item = codItem.AsString();
        if (item == anterior)
            continue;
        anterior = item;
        TRegistroH010* h010 = bloco.RegistroH010New();
        h010->COD_ITEM = item;
        h010->UNID = Codigo(unidade);
        const Currency qtd = quantidade();
        h010->QTD = qtd.ToDouble();
        if (valor) {
            const Currency unitario = valor->AsCurrency();
            h010->VL_UNIT = unitario.ToDouble();
            h010->VL_ITEM = ValorItem(qtd, unitario);
        }
        h010->IND_PROP = piInformante;
        h010->COD_CTA = Codigo(conta);
        if (FOpcoes.MotivoInventario != 0) {
            TRegistroH020* h020 = bloco.RegistroH020New();
            h020->CST_ICMS = Codigo(cst);
            h020->BC_ICMS = base.AsCurrency();
            h020->VL_ICMS = icms.AsCurrency();
        }
    }
}
