/*
 * Editors for single rows of the agent's link lists: sales region, product line, payment species,
 * order category and substitute. Each one binds its controls straight to the query of its list in
 * F_Entidade2_Representante, so that form and its lists must exist before an editor is built.
 * Leaving a code field fills the description columns of the row, and in four of the five a
 * beforePost hook on the list's query makes the final checks. The first three share a base class
 * that applies the cached changes and asks on closing; the last two leave the saving to the
 * framework.
 */
#include "entities/salesagent/U_Entidade2_Representante_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Verificacoes.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

TF_Entidade2_Representante& agente() { return *F_Entidade2_Representante; }

QVariant codigoAgente() {
  const QVariant c = agente().Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  return c.isNull() ? QVariant(0) : c;
}

// The agent's code as a whole number, 0 when it is not one.
qlonglong codigoInteiro() {
  // A text such as "15" gives 15, while "15.5" or an empty code fails the conversion and gives 0.
  bool ok = false;
  const qlonglong n = codigoAgente().toString().trimmed().toLongLong(&ok);
  return ok ? n : 0;
}

bool emEdicao(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

// Another link of the agent (not the row being edited) to the same master row.
bool outroVinculo(const TListaAgente& l, const char* coluna, const QVariant& valor) {
  // Table, column and key names come from the list and the calling code, since names cannot be
  // bound; the values are bound. With row 8 being edited, a link of the same agent to the same
  // master under key 5 is found, while row 8 itself is not. Rows that are only in the list's cache
  // do not count.
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT 1 FROM %1 WHERE CODIGO_REPRESENTANTE = :C AND %2 = :V AND %3 <> :K")
                      .arg(l.Tabela, QLatin1String(coluna), l.Chave));
  q.paramByName(QStringLiteral("C")).setValue(codigoAgente());
  q.paramByName(QStringLiteral("V")).setValue(valor);
  q.paramByName(QStringLiteral("K")).setValue(l.Q.fieldByName(l.Chave).value());
  q.open();
  return !q.isEmpty();
}

// True for a new row, or when the column differs from its old value. It keeps an edit that touches
// just another column, such as a discount, from repeating the check on the link.
bool novoOuMudou(const DataSet& ds, const char* coluna) {
  const auto& f = ds.fieldByName(QLatin1String(coluna));
  return ds.state() == DataSetState::Insert || f.value() != f.oldValue();
}

// Abort ends the operation by exception, so a beforePost that calls this stops the post and the
// row stays in edit. The message comes first because the abort itself is silent.
[[noreturn]] void recusa(const char* texto, TMsgDlgType tipo, QWidget* foco = nullptr) {
  MessageDlg(t(texto), tipo, TMsgDlgBtn::mbOK);
  TCampoCodigo::Foca(foco);
  Abort();
}

// The second-series lookup with the agent's code bound as :C.
QVariant pesquisa2(const QString& sql, int resultado) {
  // resultado counts columns from 1 and picks the one returned: the line lookup lists its code
  // second and passes 2, the species lookup lists it first and passes 1.
  return F_PesquisaGlobal2->Open(sql, {{QStringLiteral("C"), codigoAgente()}}, resultado, 1, 1, pgWordSearch);
}

// The first-series lookup (F_PesquisaGlobal) with its values bound.
QVariant pesquisa1(const QString& sql, int resultado, bool palavras, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  // The dialog and its query are shared: the old result is closed before the text is replaced, and
  // both settings are written each time so that none is left over from an earlier lookup.
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(sql);
  for (const auto& [n, v] : valores)
    F_PesquisaGlobal->Query.paramByName(QLatin1String(n)).setValue(v);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavras;
  return F_PesquisaGlobal->Open();
}

// A code field on an editor's grid: its label, edit, lookup button and the description beside it.
struct Linha {
  TDBEdit* edit;
  TSpeedButton* botao;
};
// Fills grid columns 0 to 3 with label, edit, button and description. The description edit shows
// another column of the same row, which the exit handlers fill, so it is read only and out of the
// tab order. A null descricao leaves it out.
Linha linhaCodigo(TForm* f, QWidget* pai, QGridLayout* g, int linha, zorda::data::DataSource* ds, const char* rotulo,
                  const char* edit, const char* coluna, const char* botao, const char* descricao) {
  auto* e = new TDBEdit(f, pai, QLatin1String(edit));
  e->setDataSource(ds);
  e->setDataField(QLatin1String(coluna));
  auto* b = new TSpeedButton(f, pai, QLatin1String(botao), QStringLiteral("..."));
  g->addWidget(new TLabel(f, pai, QString(), t(rotulo)), linha, 0);
  g->addWidget(e, linha, 1);
  g->addWidget(b, linha, 2);
  if (descricao) {
    auto* d = new TDBEdit(f, pai, QStringLiteral("txt") + QLatin1String(coluna));
    d->setDataSource(ds);
    d->setDataField(QLatin1String(descricao));
    d->setReadOnly(true);
    d->setFocusPolicy(Qt::NoFocus);
    g->addWidget(d, linha, 3);
  }
  return {e, b};
}

TDBEdit* linhaValor(TForm* f, QWidget* pai, QGridLayout* g, int linha, zorda::data::DataSource* ds, const char* rotulo,
                    const char* edit, const char* coluna, bool leitura = false) {
  auto* e = new TDBEdit(f, pai, QLatin1String(edit));
  e->setDataSource(ds);
  e->setDataField(QLatin1String(coluna));
  if (leitura) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  g->addWidget(new TLabel(f, pai, QString(), t(rotulo)), linha, 0);
  g->addWidget(e, linha, 1);
  return e;
}

// campos must be a list: the addresses of its entries stay valid as more are added, where a vector
// could move them. The data set, the edit and the button are held by pointer and have to outlive
// the entry. Liga is called last, once every field is filled.
TCampoCodigo& liga(std::list<TCampoCodigo>& campos, DataSet& ds, const Linha& l, const char* coluna,
                   std::function<QVariant()> abre, std::function<void()> saida) {
  TCampoCodigo& c = campos.emplace_back();
  c.DataSet = &ds;
  c.CampoCodigo = QLatin1String(coluna);
  c.Edit = l.edit;
  c.Botao = l.botao;
  c.AbrePesquisa = [abre](const QString&, int, int, int) { return abre(); };
  c.Saida = std::move(saida);
  c.Liga();
  return c;
}

}  // namespace

// ---- the editors that save their list themselves

TEditorListaAgente::TEditorListaAgente(TComponent* owner, const QString& name, const QString& lista)
    : TF_DetailGrid2(owner, name), lista_(lista) {}

TListaAgente& TEditorListaAgente::Lista() const { return *agente().Lista(lista_); }

bool TEditorListaAgente::editando() const { return emEdicao(Lista().Q); }

void TEditorListaAgente::SalvaLista() {
  auto& q = Lista().Q;
  try {
    q.applyUpdates();
  } catch (...) {
    // An error after the post leaves the query in Browse, where editando would answer no. Edit is
    // opened again so that the row can be corrected and closing still asks; a row refused by
    // beforePost is still in edit and needs nothing.
    if (q.state() == DataSetState::Browse && !q.isEmpty())
      q.edit();
    throw;
  }
  // Reached only when the changes were written: it drops them from the cache, so a failed save
  // keeps them for another try.
  q.commitUpdates();
}

void TEditorListaAgente::B_GravaClick(TComponent*) {
  // An exception here skips the modal result, so the editor stays open on the row that was
  // refused.
  SalvaLista();
  setModalResult(mrOk);
}

void TEditorListaAgente::B_NovoClick(TComponent*) {
  // The row in progress is saved before the insert. If that fails, the exception leaves here and
  // no new row is started over it.
  if (editando())
    SalvaLista();
  Lista().Q.insert();
  TCampoCodigo::Foca(primeiro_);
}

void TEditorListaAgente::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TEditorListaAgente::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!editando())
    return;
  switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      // Set before saving, so that an exception leaves the form open; it turns true only once the
      // save has gone through.
      CanClose = false;
      try {
        SalvaLista();
      } catch (...) {
        // A refusal has already shown its message, so it ends here quietly; other errors go on to
        // the caller.
        if (isSilentAbort(std::current_exception()))
          return;  // a check said why
        throw;
      }
      CanClose = true;
      break;
    // The form closes with the row still in edit: this handler does not cancel it, and the species
    // editor does so later, in its FormClose.
    case IDNO:
      break;
    default:
      CanClose = false;
  }
}

// ---- sales region

TF_Entidade2_Representante_Detalhe_Regiao::TF_Entidade2_Representante_Detalhe_Regiao(TComponent* owner)
    : TEditorListaAgente(owner, QStringLiteral("F_Entidade2_Representante_Detalhe_Regiao"), t("Regiões de Venda")) {
  setCaption(t("Detalhes Entidade Região Venda"));
  resize(520, 160);
  TListaAgente& l = Lista();
  auto* g = new QGridLayout(ClientArea);
  const Linha setor = linhaCodigo(this, ClientArea, g, 0, &l.DS, "Setor", "edtSetor", "SEQUENCIAL_SETOR_VENDA", "sbSetor", "NOME_SETOR");
  const Linha regiao =
      linhaCodigo(this, ClientArea, g, 1, &l.DS, "Região", "edtRegiao", "SEQUENCIAL_REGIAO_VENDA", "sbRegiao", "NOME_REGIAO");
  edtSetor = setor.edit;
  sbSetor = setor.botao;
  edtRegiao = regiao.edit;
  sbRegiao = regiao.botao;
  FirstTabField = primeiro_ = edtSetor;
  // Leaving a field names its sector or region (empty when there is none, without a message).
  const auto nome = [&l](const char* coluna, const char* tabela, const char* chave, const char* destino) {
    return [&l, coluna, tabela, chave, destino] {
      if (!emEdicao(l.Q))
        return;
      const QVariant v = l.Q.fieldByName(QLatin1String(coluna)).value();
      l.Q.fieldByName(QLatin1String(destino))
          .setValue(v.isNull() ? QVariant()
                               : RetornaValor(QLatin1String(tabela), QStringLiteral("NOME"), QLatin1String(chave), QString(), v));
    };
  };
  // Sectors with a region the agent lacks, and every sector without regions.
  liga(campos_, l.Q, setor, "SEQUENCIAL_SETOR_VENDA",
       [] {
         // Sector 3 with regions 30 and 31 is offered while the agent has just region 30 and
         // disappears once it has both. The test for numbers above 0 belongs to the first
         // alternative alone, so a sector without regions is offered whatever its number. The code
         // is the second column, hence result 2.
         return pesquisa1(t("SELECT S.NOME \"Descrição\", S.SEQUENCIAL_SETOR_VENDA \"Código\" FROM ZORDA_FIN.SETOR_VENDA S"
                            " WHERE (S.SEQUENCIAL_SETOR_VENDA > 0 AND EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_VENDA R"
                            " WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA AND NOT EXISTS (SELECT 1"
                            " FROM ZORDA_FIN.REGIAO_REPRESENTANTE X WHERE X.CODIGO_REPRESENTANTE = :C"
                            " AND X.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA)))"
                            " OR NOT EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA)"
                            " ORDER BY S.NOME"),
                          2, false, {{"C", codigoAgente()}});
       },
       nome("SEQUENCIAL_SETOR_VENDA", "ZORDA_FIN.SETOR_VENDA", "SEQUENCIAL_SETOR_VENDA", "NOME_SETOR"));
  liga(campos_, l.Q, regiao, "SEQUENCIAL_REGIAO_VENDA",
       [&l] {
         // The sector is read from the row when the lookup opens. With none chosen yet, the
         // comparison with null matches nothing and the list is empty.
         return pesquisa1(t("SELECT R.NOME \"Descrição\", R.SEQUENCIAL_REGIAO_VENDA \"Código\" FROM ZORDA_FIN.REGIAO_VENDA R"
                            " WHERE R.SEQUENCIAL_SETOR_VENDA = :S AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_REPRESENTANTE X"
                            " WHERE X.CODIGO_REPRESENTANTE = :C AND X.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA)"
                            " ORDER BY R.NOME"),
                          2, false, {{"S", l.Q.fieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).value()}, {"C", codigoAgente()}});
       },
       nome("SEQUENCIAL_REGIAO_VENDA", "ZORDA_FIN.REGIAO_VENDA", "SEQUENCIAL_REGIAO_VENDA", "NOME_REGIAO"));
  // The code may be typed past the lookup's filter, so the link is looked for again when the row
  // is posted.
  l.Q.beforePost = [](DataSet& ds) {
    zorda::data::Query q(&DataModule_Library->Database1);
    q.sql().setText(QStringLiteral("SELECT 1 FROM ZORDA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :C"
                                   " AND SEQUENCIAL_REGIAO_VENDA = :R"));
    q.paramByName(QStringLiteral("C")).setValue(codigoAgente());
    q.paramByName(QStringLiteral("R")).setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value());
    q.open();
    if (!q.isEmpty())
      recusa("Região de venda já cadastrada!", TMsgDlgType::mtInformation);
  };
}

void TF_Entidade2_Representante_Detalhe_Regiao::B_GravaClick(TComponent* Sender) {
  // The save comes first: if it raises, the reopening is skipped and the row being corrected is
  // kept. Reopening then reads the sectors and the regions again, so a region in a sector new to
  // the agent shows up.
  TEditorListaAgente::B_GravaClick(Sender);
  agente().AbreLista(Lista());
}

// ---- product line

TF_Entidade2_Representante_Detalhe_Linha::TF_Entidade2_Representante_Detalhe_Linha(TComponent* owner)
    : TEditorListaAgente(owner, QStringLiteral("F_Entidade2_Representante_Detalhe_Linha"), QStringLiteral("Linhas")) {
  setCaption(t("Detalhes Linha Entidade Representante"));
  resize(520, 200);
  TListaAgente& l = Lista();
  auto* g = new QGridLayout(ClientArea);
  // The user works with CODIGO_LINHA, while the link stores SEQUENCIAL_LINHA; the exit handler
  // below translates one into the other.
  const Linha linha = linhaCodigo(this, ClientArea, g, 0, &l.DS, "Código", "edtLinha", "CODIGO_LINHA", "sbLinha", "DESCRICAO_LINHA");
  edtLinha = linha.edit;
  sbLinha = linha.botao;
  edtDesconto = linhaValor(this, ClientArea, g, 1, &l.DS, "Desconto %", "edtDesconto", "DESCONTO");
  edtAcrescimo = linhaValor(this, ClientArea, g, 2, &l.DS, "Acréscimo %", "edtAcrescimo", "ACRESCIMO");
  cbPrincipal = new TDBCheckBox(this, ClientArea, QStringLiteral("cbPrincipal"), QStringLiteral("Principal"));
  cbPrincipal->setDataSource(&l.DS);
  cbPrincipal->setDataField(QStringLiteral("PRINCIPAL"));
  cbPrincipal->ValueChecked = QStringLiteral("1");
  cbPrincipal->ValueUnchecked = QStringLiteral("0");
  g->addWidget(cbPrincipal, 3, 1);
  FirstTabField = primeiro_ = edtLinha;
  liga(campos_, l.Q, linha, "CODIGO_LINHA",
       [] {
         return pesquisa2(t("SELECT L.DESCRICAO \"Descrição\", L.CODIGO_LINHA \"Código\", L.SIGLA \"Sigla\","
                            " L.SEQUENCIAL_LINHA \"Sequencial\" FROM ZORDA_VEN.LINHA L WHERE NOT EXISTS (SELECT 1"
                            " FROM ZORDA_VEN.LINHA_REPRESENTANTE X WHERE X.CODIGO_REPRESENTANTE = :C"
                            " AND X.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA)"),
                          2);
       },
       [this, &l] {
         const QVariant codigo = l.Q.fieldByName(QStringLiteral("CODIGO_LINHA")).value();
         if (!emEdicao(l.Q) || codigo.isNull() || codigo.toString().trimmed().isEmpty())
           return;
         // The row's own link does not count: its line may be kept while its values change.
         zorda::data::Query q(&DataModule_Library->Database1);
         q.sql().setText(QStringLiteral("SELECT L.SEQUENCIAL_LINHA, L.DESCRICAO FROM ZORDA_VEN.LINHA L WHERE L.CODIGO_LINHA = :V"
                                        " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.LINHA_REPRESENTANTE X"
                                        " WHERE X.CODIGO_REPRESENTANTE = :C AND X.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA"
                                        " AND X.SEQUENCIAL_LINHA_REPRESENTANTE <> :K)"));
         q.paramByName(QStringLiteral("V")).setValue(codigo);
         q.paramByName(QStringLiteral("C")).setValue(codigoAgente());
         q.paramByName(QStringLiteral("K")).setValue(l.Q.fieldByName(l.Chave).value());
         q.open();
         // One message covers two cases: an unknown code, or a line the agent already has under
         // another key. If row 8 holds the line, typing its code again in row 8 passes; if row 5
         // holds it, row 8 gets the message.
         if (q.isEmpty()) {
           MessageDlg(t("Linha não cadastrada ou já vinculada ao agente!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
           TCampoCodigo::Foca(edtLinha);
           return;
         }
         // SEQUENCIAL_LINHA is the value that beforePost compares, so it has to be set here and
         // not just the name.
         l.Q.fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).setValue(q.field(0).value());
         l.Q.fieldByName(QStringLiteral("DESCRICAO_LINHA")).setValue(q.field(1).value());
       });
  TListaAgente* lp = &l;
  l.Q.beforePost = [lp](DataSet& ds) {
    // "Principal" not ticked is stored empty.
    if (ds.fieldByName(QStringLiteral("PRINCIPAL")).asString() != u"1")
      ds.fieldByName(QStringLiteral("PRINCIPAL")).clear();
    // Needed besides the exit check, which just warns and returns the focus. It runs only if the
    // line is new or changed, so editing the discount alone costs no query.
    if (novoOuMudou(ds, "SEQUENCIAL_LINHA") &&
        outroVinculo(*lp, "SEQUENCIAL_LINHA", ds.fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).value()))
      recusa("Linha já cadastrada!", TMsgDlgType::mtInformation);
  };
}

// ---- payment species

TF_Entidade2_Representante_Detalhe_Especie_Cobranca::TF_Entidade2_Representante_Detalhe_Especie_Cobranca(TComponent* owner)
    : TEditorListaAgente(owner, QStringLiteral("F_Entidade2_Representante_Detalhe_Especie_Cobranca"), t("Espécie Pagamento")) {
  setCaption(t("Detalhe Cobrança Entidade Representante"));
  resize(520, 140);
  TListaAgente& l = Lista();
  auto* g = new QGridLayout(ClientArea);
  const Linha especie =
      linhaCodigo(this, ClientArea, g, 0, &l.DS, "Código", "edtEspecie", "ID_ESPECIE_COBRANCA", "sbEspecie", "DESCRICAO");
  edtEspecie = especie.edit;
  sbEspecie = especie.botao;
  edtPedidoMinimo = linhaValor(this, ClientArea, g, 1, &l.DS, "Pedido Mínimo", "edtPedidoMinimo", "PEDIDO_MINIMO");
  FirstTabField = primeiro_ = edtEspecie;
  liga(campos_, l.Q, especie, "ID_ESPECIE_COBRANCA",
       [] {
         return pesquisa2(t("SELECT E.ID_ESPECIE_COBRANCA \"Código\", E.DESCRICAO \"Descrição\", E.TIPO \"Tipo\""
                            " FROM ZORDA_FIN.ESPECIE_COBRANCA E WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES X"
                            " WHERE X.CODIGO_REPRESENTANTE = :C AND X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA)"),
                          1);
       },
       [this, &l] {
         const QVariant codigo = l.Q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value();
         if (!emEdicao(l.Q) || codigo.isNull() || codigo.toString().trimmed().isEmpty())
           return;
         // A species without a description is treated like an unknown one, as both come back null.
         // A duplicate is not tested here but in beforePost.
         const QVariant d = RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), codigo);
         if (d.isNull()) {
           MessageDlg(t("Espécie Cobrança não Cadastrada !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
           TCampoCodigo::Foca(edtEspecie);
           return;
         }
         l.Q.fieldByName(QStringLiteral("DESCRICAO")).setValue(d);
       });
  TListaAgente* lp = &l;
  l.Q.beforePost = [lp](DataSet& ds) {
    if (novoOuMudou(ds, "ID_ESPECIE_COBRANCA") &&
        outroVinculo(*lp, "ID_ESPECIE_COBRANCA", ds.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value()))
      recusa("Espécie pagamento já cadastrada!", TMsgDlgType::mtInformation);
  };
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::B_GravaClick(TComponent* Sender) {
  // No reopening here, unlike the region editor: FormClose does it on each way out, saved or not.
  TEditorListaAgente::B_GravaClick(Sender);
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::FormClose(TComponent*, TCloseAction&) {
  auto& q = Lista().Q;
  // The order matters: the row in edit is cancelled first, then the cached changes are dropped,
  // then the list is read again. After a save commitUpdates has already emptied the cache, so this
  // discards only what was not saved.
  if (emEdicao(q))
    q.cancel();
  q.cancelUpdates();
  agente().AbreLista(Lista());
}

// ---- order category

TF_Entidade2_RepresentanteCateg::TF_Entidade2_RepresentanteCateg(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_RepresentanteCateg")) {
  setCaption(QStringLiteral("Categorias do Representante"));
  resize(520, 140);
  // Not based on TEditorListaAgente, so the list is fetched by its caption directly.
  TListaAgente& l = *agente().Lista(QStringLiteral("Categoria Pedido"));
  auto* g = new QGridLayout(ClientArea);
  const Linha categoria =
      linhaCodigo(this, ClientArea, g, 0, &l.DS, "Código", "edtCategoria", "SEQUENCIAL_CATEGORIA_PEDIDO", "sbCategoria", "DESCRICAO");
  edtCategoria = categoria.edit;
  sbCategoria = categoria.botao;
  cbPadrao = new TDBCheckBox(this, ClientArea, QStringLiteral("cbPadrao"), t("Categoria Padrão"));
  cbPadrao->setDataSource(&l.DS);
  cbPadrao->setDataField(QStringLiteral("DEFAULT"));
  cbPadrao->ValueChecked = QStringLiteral("1");
  cbPadrao->ValueUnchecked = QStringLiteral("0");
  g->addWidget(cbPadrao, 1, 1);
  FirstTabField = edtCategoria;
  liga(campos_, l.Q, categoria, "SEQUENCIAL_CATEGORIA_PEDIDO",
       [] {
         // Offers active categories the agent does not have yet. The agent's code goes in as a
         // whole number here, not as the raw field value used by the other lookups.
         return F_PesquisaGlobal5->Open(
             t("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\" FROM ZORDA_VEN.CATEGORIA_PEDIDO C"
               " WHERE C.ATIVA = 1 AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X"
               " WHERE X.CODIGO_REPRESENTANTE = :C AND X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO)"),
             {{QStringLiteral("C"), codigoInteiro()}}, 1, 2, 3, pgWordSearch);
       },
       [&l] {
         const QVariant codigo = l.Q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value();
         if (!emEdicao(l.Q))
           return;
         // An empty code clears the description, and so does an inactive or unknown one, because
         // of the ATIVA = 1 filter; no message is shown at this point.
         l.Q.fieldByName(QStringLiteral("DESCRICAO"))
             .setValue(codigo.isNull() || codigo.toString().trimmed().isEmpty()
                           ? QVariant()
                           : RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ATIVA = 1"), codigo));
       });
  l.Q.beforePost = [this](DataSet& ds) {
    auto& categoria = ds.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // A null category is tested as 0. A row whose category has since become inactive can still be
    // saved with a new default flag, because the test is skipped while the category is unchanged.
    if (novoOuMudou(ds, "SEQUENCIAL_CATEGORIA_PEDIDO") && !CategoriaPedidoAtiva(categoria.isNull() ? 0 : categoria.asFloat())) {
      TCampoCodigo::Foca(edtCategoria);
      Abort();
    }
    // DESCRICAO_DEFAULT is derived from the tick at each post: "1" gives Sim, anything else leaves
    // it empty.
    ds.fieldByName(QStringLiteral("DESCRICAO_DEFAULT"))
        .setValue(ds.fieldByName(QStringLiteral("DEFAULT")).asString() == u"1" ? QVariant(QStringLiteral("Sim")) : QVariant());
  };
}

// ---- substitute

TF_Entidade2_Representante_Detalhe_Suplente::TF_Entidade2_Representante_Detalhe_Suplente(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Representante_Detalhe_Suplente")) {
  setCaption(QStringLiteral("Detalhes Suplente"));
  resize(560, 240);
  TListaAgente& l = *agente().Lista(QStringLiteral("Suplente"));
  auto* g = new QGridLayout(ClientArea);
  const Linha suplente =
      linhaCodigo(this, ClientArea, g, 0, &l.DS, "Suplente", "edtSuplente", "CODIGO_SUPLENTE", "sbSuplente", "RAZAO_SOCIAL");
  edtSuplente = suplente.edit;
  sbSuplente = suplente.botao;
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Período")), 1, 0);
  edtDataInicial = linhaValor(this, ClientArea, g, 2, &l.DS, "Data Inicial", "edtDataInicial", "DATA_INICIAL");
  edtDataFinal = linhaValor(this, ClientArea, g, 3, &l.DS, "Data Final", "edtDataFinal", "DATA_FINAL");
  linhaValor(this, ClientArea, g, 4, &l.DS, "Telefone", "edtFone", "FONE", true);
  linhaValor(this, ClientArea, g, 5, &l.DS, "Celular", "edtCelular", "FONE_CELULAR", true);
  linhaValor(this, ClientArea, g, 6, &l.DS, "E-Mail", "edtEMail", "E_MAIL", true);
  FirstTabField = edtSuplente;
  // Agents of kind "P" with an entity row, not yet substitutes of this agent; by name.
  liga(campos_, l.Q, suplente, "CODIGO_SUPLENTE",
       [] {
         // The word search flag is on because the statement has a :WordSearch parameter, which is
         // not among the values bound here and is left to the dialog.
         return pesquisa1(t("SELECT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Descrição\" FROM ZORDA_FIN.REPRESENTANTE R"
                            " WHERE R.RAZAO_SOCIAL LIKE :WordSearch AND R.TIPO_AGENTE = 'P'"
                            " AND EXISTS (SELECT 1 FROM ZORDA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE)"
                            " AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.SUPLENTE X WHERE X.CODIGO_REPRESENTANTE = :C"
                            " AND X.CODIGO_SUPLENTE = R.CODIGO_REPRESENTANTE) ORDER BY R.RAZAO_SOCIAL"),
                          1, true, {{"C", codigoAgente()}});
       },
       [this, &l] {
         const QVariant codigo = l.Q.fieldByName(QStringLiteral("CODIGO_SUPLENTE")).value();
         if (!emEdicao(l.Q) || codigo.isNull() || codigo.toString().trimmed().isEmpty())
           return;
         zorda::data::Query q(&DataModule_Library->Database1);
         // A typed code must meet the lookup's conditions on kind and entity row; the join returns
         // nothing when the agent has no entity.
         q.sql().setText(QStringLiteral("SELECT R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL FROM ZORDA_FIN.REPRESENTANTE R"
                                        " JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
                                        " WHERE R.CODIGO_REPRESENTANTE = :C AND R.TIPO_AGENTE = 'P'"));
         q.paramByName(QStringLiteral("C")).setValue(codigo);
         q.open();
         if (q.isEmpty()) {
           MessageDlg(t("Suplente Inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
           TCampoCodigo::Foca(edtSuplente);
           return;
         }
         for (const char* c : {"RAZAO_SOCIAL", "FONE", "FONE_CELULAR", "E_MAIL"})
           l.Q.fieldByName(QLatin1String(c)).setValue(q.fieldByName(QLatin1String(c)).value());
       });
}

}  // namespace zorda::entities
