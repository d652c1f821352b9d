#pragma once
// The findings of a run in the window: one row per rule with its count and what to fix in the ERP,
// expanding into the documents it names (one row each, with its count) and, under each, its findings
// (line, register); a finding that names no document sits right under its rule. Filtered by register
// or document; a double-click or Enter on a finding (or a document: its first line) asks for its line.
// No cap: rows are made only when shown.
#include <QAbstractItemModel>
#include <QWidget>
#include <vector>

#include "GruposAchados.h"

class QLineEdit;
class QTreeView;
class QLabel;

class TModeloAchados : public QAbstractItemModel {
    Q_OBJECT
public:
    enum TColuna { colAchado, colQuantidade, colLinha, colRegistro, colDocumento, colCorrecao, colTotal };

    void Define(std::vector<verificacao::TProblema> achados);
    // Keeps the findings whose register starts with, or whose document contains, `texto`.
    void Filtra(const QString& texto);
    const std::vector<verificacao::TProblema>& Achados() const { return FAchados; }
    // The finding of a row, or nullptr for a rule's or a document's row.
    const verificacao::TProblema* Achado(const QModelIndex& indice) const;
    // The line of the file a row leads to: its finding's, or a document's first; 0 when none.
    int Linha(const QModelIndex& indice) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A row under a rule: a document with its findings, or one finding that names no document.
    struct TFilho {
        std::string Documento;       // empty: Achados holds the one finding
        std::vector<size_t> Achados; // positions in FAchados
    };
    struct TGrupoVisivel {
        const TGrupoAchados* Grupo;
        std::vector<TFilho> Filhos; // of the findings the filter keeps
        size_t Quantidade = 0;
    };
    void Reagrupa();
    const TFilho* Filho(const QModelIndex& indice) const;
    QVariant DadosGrupo(const TGrupoVisivel& v, int coluna, int role) const;
    QVariant DadosDocumento(const TFilho& f, int coluna, int role) const;
    QVariant DadosAchado(const verificacao::TProblema& p, const TGrupoAchados& g, int coluna, int role) const;

    std::vector<verificacao::TProblema> FAchados;
    std::vector<TGrupoAchados> FGrupos;
    std::vector<TGrupoVisivel> FVisiveis;
    QString FFiltro;
};

class TListaAchados : public QWidget {
    Q_OBJECT
public:
    explicit TListaAchados(QWidget* parent = nullptr);
    void Define(std::vector<verificacao::TProblema> achados);
    const std::vector<verificacao::TProblema>& Achados() const { return FModelo.Achados(); }
    TModeloAchados& Modelo() { return FModelo; }
    QTreeView* Arvore() const { return FArvore; }

signals:
    // A finding was chosen: its line of the file (0 when it has none).
    void LinhaEscolhida(int linha);

private:
    TModeloAchados FModelo;
    QLineEdit* FFiltro;
    QTreeView* FArvore;
};
