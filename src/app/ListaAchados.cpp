/*
 * Shows grouped findings as a three-level Qt tree with a filter box. Define takes the findings and
 * groups them with AgrupaAchados. Reagrupa then builds FVisiveis, the filtered view of each group
 * split into rows per document. Define and Filtra both run inside a model reset so that attached
 * views rebuild. Each row's position is packed into its index's internal id, which index, parent,
 * rowCount and data decode without keeping an object per row. TListaAchados connects the edit box
 * to Filtra and tree activation to LinhaEscolhida.
 */
#include "ListaAchados.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <unordered_map>

#include "Relatorio.h"

namespace {
// Converts using the explicit size rather than a terminator.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A row's internal id: 0 for a rule; for a row under rule g, (g + 1) in the high half; for a finding under
// the document k of rule g, also (k + 1) in the low half.
static_assert(sizeof(quintptr) >= 8, "the ids of the rows take 64 bits");
constexpr quintptr IdGrupo = 0;
constexpr int Deslocamento = 32;
// The high half holds the group plus one and the low half the child plus one. A finding under
// document 2 of group 3 has id (4 << 32) | 3.
constexpr quintptr MascaraFilho = (quintptr(1) << Deslocamento) - 1;

quintptr IdSobGrupo(size_t grupo) { return quintptr(grupo + 1) << Deslocamento; }
size_t GrupoDe(quintptr id) { return size_t(id >> Deslocamento) - 1; }
// 0: a rule's row; 1: a row under a rule; 2: a finding under a document.
int Nivel(quintptr id) { return id == IdGrupo ? 0 : (id & MascaraFilho) == 0 ? 1 : 2; }
} // namespace

// The reset brackets the swap so views never read through FVisiveis while it points into a
// replaced FGrupos. FGrupos must be rebuilt before Reagrupa because TGrupoVisivel keeps pointers
// into it.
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
    // Surrounding blanks are ignored, so " C170 " filters the same as "C170".
    FFiltro = texto.trimmed();
    Reagrupa();
    endResetModel();
}

void TModeloAchados::Reagrupa()
{
    FVisiveis.clear();
    // The register test uses the upper-cased filter and is case-sensitive, so "c170" still matches
    // register "C170". The document test is case-insensitive on the filter as typed.
    const std::string filtro = FFiltro.toUpper().toStdString();
    for (const TGrupoAchados& g : FGrupos) {
        // Quantidade counts the findings the filter keeps. A group with none is left out, so the
        // top-level rows skip filtered-out groups.
        TGrupoVisivel v{&g, {}, 0};
        // The documents in the order of their first finding (the order of the file).
        std::unordered_map<std::string, size_t> documentos;
        for (size_t i : g.Achados) {
            const auto& p = FAchados[i];
            if (!filtro.empty() && !p.Registro.starts_with(filtro) &&
                !Q(p.Documento).contains(FFiltro, Qt::CaseInsensitive))
                continue;
            ++v.Quantidade;
            // A finding with no document gets its own child row, holding just its index.
            if (p.Documento.empty()) {
                v.Filhos.push_back({{}, {i}});
                continue;
            }
            // The map gives the child's position by document text, so later findings of the same
            // document join the row made for the first.
            auto [it, novo] = documentos.try_emplace(p.Documento, v.Filhos.size());
            if (novo)
                v.Filhos.push_back({p.Documento, {}});
            v.Filhos[it->second].Achados.push_back(i);
        }
        if (v.Quantidade > 0)
            FVisiveis.push_back(std::move(v));
    }
}

const TModeloAchados::TFilho* TModeloAchados::Filho(const QModelIndex& indice) const
{
    if (!indice.isValid() || Nivel(indice.internalId()) != 1)
        return nullptr;
    // Returns null for anything not on level 1; Achado, Linha and rowCount depend on that.
    return &FVisiveis[GrupoDe(indice.internalId())].Filhos[static_cast<size_t>(indice.row())];
}

const verificacao::TProblema* TModeloAchados::Achado(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return nullptr;
    const quintptr id = indice.internalId();
    switch (Nivel(id)) {
    case 1: {
        const TFilho* f = Filho(indice);
        // A level 1 row is a finding only when it names no document; a document's row has no
        // single finding.
        return f->Documento.empty() ? &FAchados[f->Achados.front()] : nullptr;
    }
    case 2: {
        // For level 2, the low half of the id minus one gives the document's position, and the row
        // picks the finding within it.
        const TFilho& f = FVisiveis[GrupoDe(id)].Filhos[(id & MascaraFilho) - 1];
        return &FAchados[f.Achados[static_cast<size_t>(indice.row())]];
    }
    default:
        return nullptr;
    }
}

int TModeloAchados::Linha(const QModelIndex& indice) const
{
    if (const verificacao::TProblema* p = Achado(indice))
        return p->Linha;
    // For a document row this gives the first of its findings with a positive line. A rule row
    // gives 0.
    if (const TFilho* f = Filho(indice))
        for (size_t i : f->Achados)
            if (FAchados[i].Linha > 0)
                return FAchados[i].Linha;
    return 0;
}

QModelIndex TModeloAchados::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= colTotal)
        return {};
    if (!parent.isValid())
        return row < static_cast<int>(FVisiveis.size()) ? createIndex(row, column, IdGrupo) : QModelIndex();
    // Rejecting rows past rowCount keeps ids from pointing beyond Filhos or Achados.
    if (row >= rowCount(parent))
        return {};
    const quintptr id = parent.internalId();
    // A rule's children carry the rule's row in the high half. A document's children add the
    // document's row plus one to the parent's id.
    if (Nivel(id) == 0)
        return createIndex(row, column, IdSobGrupo(static_cast<size_t>(parent.row())));
    return createIndex(row, column, id | quintptr(parent.row() + 1));
}

QModelIndex TModeloAchados::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const quintptr id = child.internalId();
    switch (Nivel(id)) {
    case 1:
        // A level 1 row's parent is the rule at its group's position. A level 2 row's parent is
        // the document row, whose id is the child's id with the low half cleared.
        return createIndex(static_cast<int>(GrupoDe(id)), 0, IdGrupo);
    case 2:
        return createIndex(static_cast<int>((id & MascaraFilho) - 1), 0, id & ~MascaraFilho);
    default:
        return {};
    }
}

int TModeloAchados::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(FVisiveis.size());
    // Only column 0 has children.
    if (parent.column() != 0)
        return 0;
    if (Nivel(parent.internalId()) == 0)
        return static_cast<int>(FVisiveis[static_cast<size_t>(parent.row())].Filhos.size());
    // A child with no document is a leaf; a document's row has one child per finding.
    if (const TFilho* f = Filho(parent); f && !f->Documento.empty())
        return static_cast<int>(f->Achados.size());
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

QVariant TModeloAchados::DadosGrupo(const TGrupoVisivel& v, int coluna, int role) const
{
    const TGrupoAchados& g = *v.Grupo;
    const bool erro = g.Nivel == verificacao::TNivel::Erro;
    // The count shown is the filtered one, not the full size of the group.
    const QString quantidade = Q(Milhares(static_cast<long long>(v.Quantidade)));
    switch (role) {
    case Qt::DisplayRole:
        switch (coluna) {
        case colAchado:
            return Q(g.Titulo);
        case colQuantidade:
            return quantidade;
        case colCorrecao:
            return Q(g.Correcao);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return QString("%1: %2\n%3 ocorrência(s)\nO que corrigir: %4")
            .arg(erro ? "Erro" : "Aviso", Q(g.Titulo), quantidade, Q(g.Correcao));
    case Qt::DecorationRole:
        if (coluna == colAchado)
            return QApplication::style()->standardIcon(erro ? QStyle::SP_MessageBoxCritical
                                                            : QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::TextAlignmentRole:
        return coluna == colQuantidade ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant TModeloAchados::DadosDocumento(const TFilho& f, int coluna, int role) const
{
    // The same first-positive-line scan as Linha; when none of the document's findings has a line,
    // the cell stays empty.
    const int linha = [&] {
        for (size_t i : f.Achados)
            if (FAchados[i].Linha > 0)
                return FAchados[i].Linha;
        return 0;
    }();
    switch (role) {
    case Qt::DisplayRole:
        switch (coluna) {
        case colAchado:
            return Q(f.Documento);
        case colQuantidade:
            return Q(Milhares(static_cast<long long>(f.Achados.size())));
        case colLinha:
            return linha > 0 ? QVariant(linha) : QVariant();
        case colRegistro:
            // The register shown is the one of the document's first finding.
            return Q(FAchados[f.Achados.front()].Registro);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return QString("%1\n%2 ocorrência(s) desta regra").arg(Q(f.Documento), Q(Milhares(static_cast<long long>(f.Achados.size()))));
    case Qt::DecorationRole:
        return coluna == colAchado ? QVariant(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) : QVariant();
    case Qt::TextAlignmentRole:
        return coluna == colQuantidade ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant TModeloAchados::DadosAchado(const verificacao::TProblema& p, const TGrupoAchados& g, int coluna,
                                     int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        switch (coluna) {
        case colAchado:
            // Under its rule's row a finding shows what it adds: the values found.
            if (p.Texto.size() > g.Titulo.size() + 2 && p.Texto.starts_with(g.Titulo + " ("))
                return Q(p.Texto.substr(g.Titulo.size() + 2, p.Texto.size() - g.Titulo.size() - 3));
            return Q(p.Texto);
        case colLinha:
            // A finding with no line shows "leitura" when it came from reading the database, and
            // "arquivo" otherwise.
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

QVariant TModeloAchados::data(const QModelIndex& indice, int role) const
{
    if (!indice.isValid())
        return {};
    const quintptr id = indice.internalId();
    if (Nivel(id) == 0)
        return DadosGrupo(FVisiveis[static_cast<size_t>(indice.row())], indice.column(), role);
    // Rows on levels 1 and 2 both need their group, because DadosAchado trims the title. Achado
    // picks out findings; any other row is a document.
    const TGrupoAchados& g = *FVisiveis[GrupoDe(id)].Grupo;
    if (const verificacao::TProblema* p = Achado(indice))
        return DadosAchado(*p, g, indice.column(), role);
    return DadosDocumento(*Filho(indice), indice.column(), role);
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
    FArvore->setColumnWidth(TModeloAchados::colAchado, 520);
    FArvore->setColumnWidth(TModeloAchados::colQuantidade, 60);
    FArvore->setColumnWidth(TModeloAchados::colLinha, 70);
    FArvore->setColumnWidth(TModeloAchados::colRegistro, 70);
    FArvore->setColumnWidth(TModeloAchados::colDocumento, 150);
    raiz->addWidget(FArvore, 1);
    // A non-empty filter expands every row so the matches show; clearing the filter leaves the
    // tree as the reset left it.
    connect(FFiltro, &QLineEdit::textChanged, this, [this](const QString& t) {
        FModelo.Filtra(t);
        if (!t.trimmed().isEmpty())
            FArvore->expandAll();
    });
    connect(FArvore, &QTreeView::activated, this, [this](const QModelIndex& i) {
        // A finding, or a document (its first line); a rule's row only opens.
        if (i.parent().isValid())
            emit LinhaEscolhida(FModelo.Linha(i));
    });
}

void TListaAchados::Define(std::vector<verificacao::TProblema> achados)
{
    FModelo.Define(std::move(achados));
    // If the edit had text, clearing it fires textChanged, which calls Filtra and reruns Reagrupa
    // over the new findings with an empty filter.
    FFiltro->clear();
}
