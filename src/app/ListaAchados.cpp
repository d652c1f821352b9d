#include "ListaAchados.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "Relatorio.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A child row's internal id is its group's position plus one; a rule's row has 0.
constexpr quintptr IdGrupo = 0;
} // namespace

void TModeloAchados::Define(std::vector<verificacao::TProblema> achados)
{
    beginResetModel();
    FAchados = std::move(achados);
    FGrupos = AgrupaAchados(FAchados);
    Reagrupa();
    endResetModel();
}

void TModeloAchados::Filtra(const QString& texto)
{
    beginResetModel();
    FFiltro = texto.trimmed();
    Reagrupa();
    endResetModel();
}

void TModeloAchados::Reagrupa()
{
    FVisiveis.clear();
    const std::string filtro = FFiltro.toUpper().toStdString();
    for (const TGrupoAchados& g : FGrupos) {
        TGrupoVisivel v{&g, {}};
        if (filtro.empty())
            v.Achados = g.Achados;
        else
            for (size_t i : g.Achados) {
                const auto& p = FAchados[i];
                if (p.Registro.starts_with(filtro) || QString::fromStdString(p.Documento).contains(FFiltro, Qt::CaseInsensitive))
                    v.Achados.push_back(i);
            }
        if (!v.Achados.empty())
            FVisiveis.push_back(std::move(v));
    }
}

const verificacao::TProblema* TModeloAchados::Achado(const QModelIndex& indice) const
{
    if (!indice.isValid() || indice.internalId() == IdGrupo)
        return nullptr;
    const TGrupoVisivel& g = FVisiveis[indice.internalId() - 1];
    return &FAchados[g.Achados[static_cast<size_t>(indice.row())]];
}

QModelIndex TModeloAchados::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= colTotal)
        return {};
    if (!parent.isValid())
        return row < static_cast<int>(FVisiveis.size()) ? createIndex(row, column, IdGrupo) : QModelIndex();
    if (parent.internalId() != IdGrupo || row >= static_cast<int>(FVisiveis[parent.row()].Achados.size()))
        return {};
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex TModeloAchados::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == IdGrupo)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, IdGrupo);
}

int TModeloAchados::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(FVisiveis.size());
    if (parent.internalId() == IdGrupo && parent.column() == 0)
        return static_cast<int>(FVisiveis[parent.row()].Achados.size());
    return 0;
}

int TModeloAchados::columnCount(const QModelIndex&) const { return colTotal; }

QVariant TModeloAchados::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const Titulos[colTotal] = {"Achado", "Qtd.", "Linha", "Registro", "Documento",
                                                  "O que corrigir no ERP"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < colTotal)
        return QString(Titulos[section]);
    return {};
}

QVariant TModeloAchados::data(const QModelIndex& indice, int role) const
{
    if (!indice.isValid())
        return {};
    if (indice.internalId() == IdGrupo) {
        const TGrupoVisivel& v = FVisiveis[indice.row()];
        const TGrupoAchados& g = *v.Grupo;
        const bool erro = g.Nivel == verificacao::TNivel::Erro;
        switch (role) {
        case Qt::DisplayRole:
            switch (indice.column()) {
            case colAchado:
                return Q(g.Titulo);
            case colQuantidade:
                return Q(Milhares(static_cast<long long>(v.Achados.size())));
            case colCorrecao:
                return Q(g.Correcao);
            default:
                return {};
            }
        case Qt::ToolTipRole:
            return QString("%1: %2\n%3 ocorrência(s)\nO que corrigir: %4")
                .arg(erro ? "Erro" : "Aviso", Q(g.Titulo), Q(Milhares(static_cast<long long>(v.Achados.size()))),
                     Q(g.Correcao));
        case Qt::DecorationRole:
            if (indice.column() == colAchado)
                return QApplication::style()->standardIcon(erro ? QStyle::SP_MessageBoxCritical
                                                                : QStyle::SP_MessageBoxWarning);
            return {};
        case Qt::TextAlignmentRole:
            return indice.column() == colQuantidade ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default:
            return {};
        }
    }
    const verificacao::TProblema& p = *Achado(indice);
    switch (role) {
    case Qt::DisplayRole:
        switch (indice.column()) {
        case colAchado: {
            // Under its rule's row a finding shows what it adds: the values found.
            const std::string& titulo = FVisiveis[indice.internalId() - 1].Grupo->Titulo;
            if (p.Texto.size() > titulo.size() + 2 && p.Texto.starts_with(titulo + " ("))
                return Q(p.Texto.substr(titulo.size() + 2, p.Texto.size() - titulo.size() - 3));
            return Q(p.Texto);
        }
        case colLinha:
            return p.Linha > 0 ? QVariant(p.Linha) : QVariant(p.Regra == "leitura" ? "leitura" : "arquivo");
        case colRegistro:
            return Q(p.Registro);
        case colDocumento:
            return Q(p.Documento);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return Q(verificacao::DescreveProblema(p));
    default:
        return {};
    }
}

TListaAchados::TListaAchados(QWidget* parent) : QWidget(parent)
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* linha = new QHBoxLayout();
    auto* rotulo = new QLabel("Filtrar por registro ou documento:", this);
    FFiltro = new QLineEdit(this);
    FFiltro->setObjectName("edtFiltroAchados");
    FFiltro->setPlaceholderText("C170, 0150, NF-e 123...");
    FFiltro->setClearButtonEnabled(true);
    rotulo->setBuddy(FFiltro);
    linha->addWidget(rotulo);
    linha->addWidget(FFiltro, 1);
    raiz->addLayout(linha);
    FArvore = new QTreeView(this);
    FArvore->setObjectName("arvAchados");
    FArvore->setModel(&FModelo);
    FArvore->setUniformRowHeights(true);
    FArvore->setAlternatingRowColors(true);
    FArvore->header()->setStretchLastSection(true);
    FArvore->setColumnWidth(TModeloAchados::colAchado, 420);
    FArvore->setColumnWidth(TModeloAchados::colQuantidade, 60);
    FArvore->setColumnWidth(TModeloAchados::colLinha, 70);
    FArvore->setColumnWidth(TModeloAchados::colRegistro, 70);
    FArvore->setColumnWidth(TModeloAchados::colDocumento, 170);
    raiz->addWidget(FArvore, 1);
    connect(FFiltro, &QLineEdit::textChanged, this, [this](const QString& t) {
        FModelo.Filtra(t);
        if (!t.trimmed().isEmpty())
            FArvore->expandAll();
    });
    connect(FArvore, &QTreeView::activated, this, [this](const QModelIndex& i) {
        if (const verificacao::TProblema* p = FModelo.Achado(i))
            emit LinhaEscolhida(p->Linha);
    });
}

void TListaAchados::Define(std::vector<verificacao::TProblema> achados)
{
    FModelo.Define(std::move(achados));
    FFiltro->clear();
}
