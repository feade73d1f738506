/*
 * Converts received titles into new ones: the origin grid shows the settlement screen's titles,
 * the destination grid those that replace them, and OK records the link once both totals agree.
 * Destination rows live in Q_Titulo_Destino, are edited in the detail form, and are filled and
 * checked by the query's insert and post events. Outside returns mode the saved titles are already
 * committed, so closing without OK deletes them again; in returns mode the work stays in the
 * return's transaction and goes back to a savepoint. FormClose chooses the ending by gravado_ and
 * savepoint_.
 */
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"

#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

LibraryGlobal<TF_Recebimento_Titulo_Conversao> F_Recebimento_Titulo_Conversao;
LibraryGlobal<TF_Recebimento_Titulo_Conversao_Detalhe> F_Recebimento_Titulo_Conversao_Detalhe;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// Callers need the data module to exist already, since the pointer is followed without a test.
zorda::data::Connection& conexao() { return DataModule_Library->Database1; }

// False when the settlement screen does not exist. The flag is read anew at each call, so it is
// not fixed when the forms are built.
bool modoDevolucao() { return F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao; }

// Shared by FormShow, which sets the savepoint, and FormClose, which goes back to it. B_OKClick
// uses another name, so its own rollback leaves this savepoint in place.
const char* const kSavepoint = "CONVERSAO_TITULOS";

// The query only supplies the row layout; the rows come from inserts held by the cached updates.
// T.* brings the stored columns, while the joins bring codes and descriptions for display, which
// have to be filled by hand on a new row because no join runs for it. Oracle treats position 0 in
// SUBSTR as 1, so the name is cut at 40 characters.
const char* const kDestino =
    "SELECT T.*, S.CODIGO_ESPECIE,\n"
    "       SUBSTR(ZORDA_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE,0)),0,40) RAZAO_SOCIAL_REPRESENTANTE,\n"
    "       P.DESCRICAO DESCRICAO_EMPENHO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, S.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
    "       I.DESCRICAO DESCRICAO_INDICE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, O.DESCRICAO DESCRICAO_ESPECIE_COBRANCA\n"
    "  FROM ZORDA_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO S ON S.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN ZORDA_GER.EMPENHO P ON P.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
    "  LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZORDA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    "  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA O ON O.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = -1 /* para não trazer nenhum titulo ao abrir a tela */\n";

// One list feeds the insert, the update and their parameters. Each name must also be a field of
// kDestino, because a parameter takes its value from the field of the same name. CODIGO_ESPECIE is
// absent, since antesDeGravarDestino turns it into SEQUENCIAL_ESPECIE_TITULO.
const char* const kColunasDestino =
    "SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,"
    " MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, NUMERO_TITULO_BANCO,"
    " ABATIMENTO, DESPESAS, CODIGO_EMPRESA_ORIGEM, CODIGO_INDICE, CODIGO_BANCO, JUROS, JUROS_BANCO, JUROS_CHEQUE, JUROS_DINHEIRO, OBSERVACAO,"
    " SITUACAO, CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA";

// The default mask groups thousands and keeps two decimals, so 1234.5 is shown with 50 cents.
QString formata(double v, const char* mascara = ",0.00") { return zorda::printing::formatNumber(v, QLatin1String(mascara)); }

}  // namespace

// The origin grid gets its data set only if the settlement screen already exists. The screen is
// built first, then the queries with their generated statements, then the events and the editor.
TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent* owner)
    : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Conversao")) {
  setCaption(QStringLiteral("Detalhes Recebimento"));
  if (F_Recebimento_Titulo)
    dsOrigem_.setDataSet(&F_Recebimento_Titulo->Q_Recebimento_Titulo);
  auto* layout = new QVBoxLayout(ClientArea);
  lblCliente = new TLabel(this, ClientArea, QStringLiteral("lblCliente"), QString());
  layout->addWidget(lblCliente);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblOrigem"), QStringLiteral("Origem")));
  DBGrid_Origem = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid_Origem"));
  DBGrid_Origem->setDataSource(&dsOrigem_);
  std::vector<TColumn> origem = {readOnlyColumn("CODIGO_EMPRESA", "Empresa", 50),  readOnlyColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60),
                                 readOnlyColumn("CODIGO_ESPECIE", "Espécie", 50),  readOnlyColumn("NUMERO_TITULO", "Número Titulo", 90),
                                 readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80), readOnlyColumn("VALOR_BRUTO", "Valor", 90)};
  // Index 5 is the sixth column of the list, VALOR_BRUTO; if columns are moved, the index must
  // follow. The same holds for VALOR in destino.
  origem[5].DisplayFormat = QStringLiteral(",0.00");
  DBGrid_Origem->setColumns(origem);
  DBGrid_Origem->ReadOnly = true;
  layout->addWidget(DBGrid_Origem);
  auto* lo = new QHBoxLayout;
  B_ExcluiOrigem = new TSpeedButton(this, ClientArea, QStringLiteral("B_ExcluiOrigem"), QStringLiteral("E&xclui"));
  lblTotalOrigem = new TLabel(this, ClientArea, QStringLiteral("lblTotalOrigem"), QString());
  lo->addWidget(B_ExcluiOrigem);
  lo->addWidget(lblTotalOrigem);
  layout->addLayout(lo);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDestino"), QStringLiteral("Destino")));
  DBGrid_Destino = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid_Destino"));
  DBGrid_Destino->setDataSource(&DS_Titulo_Destino);
  std::vector<TColumn> destino = {readOnlyColumn("CODIGO_EMPRESA", "Empresa", 50),  readOnlyColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60),
                                  readOnlyColumn("CODIGO_ESPECIE", "Espécie", 50),  readOnlyColumn("NUMERO_TITULO", "Número Título", 90),
                                  readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80), readOnlyColumn("VALOR", "Valor", 90)};
  destino[5].DisplayFormat = QStringLiteral(",0.00");
  DBGrid_Destino->setColumns(destino);
  DBGrid_Destino->ReadOnly = true;
  layout->addWidget(DBGrid_Destino);
  auto* ld = new QHBoxLayout;
  B_Adiciona = new TSpeedButton(this, ClientArea, QStringLiteral("B_Adiciona"), QStringLiteral("&Adiciona"));
  B_Modifica = new TSpeedButton(this, ClientArea, QStringLiteral("B_Modifica"), QStringLiteral("&Modifica"));
  B_ExcluiDestino = new TSpeedButton(this, ClientArea, QStringLiteral("B_ExcluiDestino"), QStringLiteral("&Exclui"));
  B_Imprime = new TSpeedButton(this, ClientArea, QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"));
  B_Imprime->setToolTip(QStringLiteral("Imprime os titulos"));
  lblTotalDestino = new TLabel(this, ClientArea, QStringLiteral("lblTotalDestino"), QString());
  for (QWidget* w : std::initializer_list<QWidget*>{B_Adiciona, B_Modifica, B_ExcluiDestino, B_Imprime, lblTotalDestino})
    ld->addWidget(w);
  layout->addLayout(ld);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Total.setConnection(db);
  Q_Titulo_Destino.setConnection(db);
  Q_Total.sql().setText(QStringLiteral("SELECT /*PRG# 8003*/ SUM(VALOR_BRUTO) VALOR FROM WORK_RECEBIMENTO"));
  Q_Titulo_Destino.sql().setText(QString::fromUtf8(kDestino));
  // A posted row stays in memory until applyUpdates, which then runs the statements of
  // Upd_Titulo_Destino. They are needed because the SELECT joins several tables and only
  // TITULO_RECEBER is to be written.
  Q_Titulo_Destino.setCachedUpdates(true);
  const QStringList colunas = QString::fromLatin1(kColunasDestino).split(QLatin1Char(','));
  QStringList valores, atribuicoes;
  // The list entry " MULTA" gives ":MULTA" for the VALUES part and "MULTA = :MULTA" for the SET
  // part; trimming removes the space that the split leaves in front.
  for (const QString& c : colunas) {
    valores << QLatin1Char(':') + c.trimmed();
    atribuicoes << c.trimmed() + QStringLiteral(" = :") + c.trimmed();
  }
  Upd_Titulo_Destino.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (") + QLatin1String(kColunasDestino) +
                                         QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')'));
  // The OLD_ parameter carries the key as it was before the change, so the row is still found
  // although the SET part writes the key column too.
  Upd_Titulo_Destino.modifySql().setText(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ") + atribuicoes.join(QStringLiteral(", ")) +
                                         QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
  Upd_Titulo_Destino.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
  Q_Titulo_Destino.setUpdateObject(&Upd_Titulo_Destino);
  // Has to run before the insert, because totalDestino() walks through the rows and no new row may
  // be open at that moment. With origins of 1,000.00 and destinations of 400.00 it keeps 600.00
  // for novoDestino. While Q_Total is closed the remainder is zero.
  Q_Titulo_Destino.beforeInsert = [this](zorda::data::DataSet&) {
    // What the origins still hold beyond the destinations, on the decimals.
    valor_novo_titulo = Q_Total.isActive() ? Q_Total.field(0).asCurrency() - totalDestino() : zorda::data::Currency();
  };
  Q_Titulo_Destino.afterInsert = [this](zorda::data::DataSet&) { novoDestino(); };
  Q_Titulo_Destino.beforePost = [this](zorda::data::DataSet&) { antesDeGravarDestino(); };

  // Created with this form as owner, which is where the editor finds Q_Titulo_Destino. The global
  // is a second pointer to the same object, so the destructor clears it before the components are
  // destroyed.
  detalhe_ = zorda::ui::create<TF_Recebimento_Titulo_Conversao_Detalhe>(this);
  F_Recebimento_Titulo_Conversao_Detalhe = detalhe_;
  B_ExcluiOrigem->OnClick = [this](TComponent* s) { B_ExcluiOrigemClick(s); };
  B_Adiciona->OnClick = [this](TComponent* s) { B_AdicionaClick(s); };
  B_Modifica->OnClick = [this](TComponent* s) { B_ModificaClick(s); };
  DBGrid_Destino->OnDblClick = [this](TComponent* s) { B_ModificaClick(s); };
  B_ExcluiDestino->OnClick = [this](TComponent* s) { B_ExcluiDestinoClick(s); };
  B_Imprime->OnClick = [this](TComponent* s) { B_ImprimeClick(s); };
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
  F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
  destroyComponents();
}

// Adds in Currency, so cents do not drift as they can in a sum of doubles. The walk moves the
// cursor, which is then put back on the record it started from; a record number of 0 or less gives
// no place to return to. An inactive query counts as zero.
zorda::data::Currency TF_Recebimento_Titulo_Conversao::totalDestino() {
  zorda::data::Currency total;
  zorda::data::Query& q = Q_Titulo_Destino;
  if (!q.isActive())
    return total;
  const int atual = q.recNo();
  for (q.first(); !q.eof(); q.next())
    total += q.fieldByName(QStringLiteral("VALOR")).asCurrency();
  if (atual > 0)
    q.setRecNo(atual);
  return total;
}

// Closing and opening again runs the SUM afresh, so the figure matches the table as it stands now.
// Q_Total is left open because B_OKClick and the beforeInsert event read it afterwards.
void TF_Recebimento_Titulo_Conversao::totalOrigem() {
  Q_Total.close();
  Q_Total.open();
  lblTotalOrigem->setCaption(formata(Q_Total.field(0).asFloat()));
}

// totalDestino() restores the cursor, but first() then moves it to the top. After a title is
// added, changed or deleted the first row is therefore the current one, and the modify, delete and
// print buttons act on the current row.
void TF_Recebimento_Titulo_Conversao::mostraTotalDestino() {
  const zorda::data::Currency t = totalDestino();
  Q_Titulo_Destino.first();
  lblTotalDestino->setCaption(t.format(QStringLiteral(",0.00")));
}

void TF_Recebimento_Titulo_Conversao::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  // Reset at each opening, so that closing without OK undoes the work even if an earlier
  // conversion was recorded.
  gravado_ = false;
  // The savepoint needs a transaction that is already open and is taken before a destination can
  // be added. Going back to it removes what this dialog wrote and keeps the earlier steps of the
  // return.
  if (modoDevolucao() && conexao().inTransaction()) {
    executa(QStringLiteral("SAVEPOINT ") + QLatin1String(kSavepoint));
    savepoint_ = true;
  }
  if (F_Recebimento_Titulo) {
    const QVariant cliente = F_Recebimento_Titulo->Q_Recebimento_Titulo.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    lblCliente->setCaption(QString::number(cliente.toLongLong()) + QStringLiteral(" - ") +
                           RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                                        cliente)
                               .toString());
  }
  totalOrigem();
  mostraTotalDestino();
}

// Copies from the origin row that is current at that moment. The lambda g writes a field of the
// new row, and origem reads one of the origin, giving null when there is no settlement screen.
void TF_Recebimento_Titulo_Conversao::novoDestino() {
  zorda::data::Query& d = Q_Titulo_Destino;
  auto g = [&d](const char* n, const QVariant& v) { d.fieldByName(QLatin1String(n)).setValue(v); };
  zorda::data::Query* o = F_Recebimento_Titulo ? &F_Recebimento_Titulo->Q_Recebimento_Titulo : nullptr;
  auto origem = [o](const char* n) { return o ? o->fieldByName(QLatin1String(n)).value() : QVariant(); };
  // The key is drawn when the row is created and not when it is saved, so it can also serve as
  // NUMERO_TITULO; a cancelled insert leaves a gap in the sequence. The cast to qint64 keeps all
  // digits: 1234567 becomes "1234567", while a double would be written as "1.23457e+06".
  const double chave = ProximoSequencial(QStringLiteral("zorda_fin.sq_titulo_receber"));
  g("SEQUENCIAL_TITULO_RECEBER", chave);
  g("NUMERO_TITULO", QString::number(qint64(chave)));
  // All three company columns start from the origin's CODIGO_EMPRESA, whatever the origin holds in
  // the other two.
  for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
    g(c, origem("CODIGO_EMPRESA"));
  g("ORIGEM", QStringLiteral("D"));
  for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
    g(c, origem(c));
  g("DATA_EMISSAO", origem("DATA"));
  for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
    g(c, 0);
  g("NUMERO_TITULO_BANCO", QStringLiteral("."));
  // NPR is proposed only if it is registered; otherwise the especie is left for the user to fill
  // in. The matching key is not set here but in antesDeGravarDestino.
  auto e = consulta(QStringLiteral("SELECT /*PRG# 8003*/ descricao FROM zorda_fin.especie_titulo WHERE codigo_especie = 'NPR' "), {});
  if (!e->isEmpty()) {
    g("CODIGO_ESPECIE", QStringLiteral("NPR"));
    g("DESCRICAO_ESPECIE_TITULO", e->field(0).value());
  }
  // Uses the remainder worked out by beforeInsert. If the destinations already exceed the origins,
  // as 1,050.00 against 1,000.00, the title starts at 0 and not at -50.00.
  g("VALOR", valor_novo_titulo > zorda::data::Currency() ? valor_novo_titulo.toDouble() : 0.0);
}

// Last check before a row is posted, for new and changed titles alike; Abort leaves by an
// exception and so stops the post. The especie key is looked up here because the user works with
// CODIGO_ESPECIE while the table stores SEQUENCIAL_ESPECIE_TITULO.
void TF_Recebimento_Titulo_Conversao::antesDeGravarDestino() {
  zorda::data::Query& d = Q_Titulo_Destino;
  d.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                             QString(), d.fieldByName(QStringLiteral("CODIGO_ESPECIE")).value()));
  // The setting is loaded by the editor's FormShow, which has run by the time a row is posted from
  // there.
  const int unificado = detalhe_ ? detalhe_->plano_contas_unificado : 0;
  auto g = consulta(QStringLiteral("select /*PRG# 8003*/ g.tipo from zorda_ger.empenho e, zorda_ger.grupo_empenho g"
                                   " where g.codigo_grupo_empenho = e.codigo_grupo_empenho    and e.codigo_empenho = :codigo_empenho "
                                   "   and g.tipo in ('R','I') "),
                    {{"codigo_empenho", d.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value()}});
  // A null CODIGO_EMPENHO matches no row either, so it is refused here together with groups of a
  // type other than R or I.
  if (g->isEmpty()) {
    MessageDlg(unificado != 0 ? texto("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                              : texto("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (unificado == 1 && !d.fieldByName(QStringLiteral("CODIGO_EMPENHO")).isNull()) {
    // With the unified plan the empenho must have ATIVO and TIPO_EMPENHO_FINANCEIRO at 1 and be an
    // account without children. The account must belong to the title's company, or to a company
    // that has the title's company as a branch.
    auto c = consulta(QStringLiteral("SELECT 1 FROM ZORDA_GER.EMPENHO E, ZORDA_FIS.CONTA_CONTABIL C WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1"
                                     " AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND C.CONTA = E.CODIGO_EMPENHO AND (C.CODIGO_EMPRESA = :EMPRESA"
                                     " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                                     " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"),
                      {{"EMPENHO", d.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value()},
                       {"EMPRESA", d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    if (c->isEmpty()) {
      MessageDlg(texto("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro"
                       " de Plano de Contas! "),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
}

void TF_Recebimento_Titulo_Conversao::B_AdicionaClick(TComponent*) {
  zorda::data::Query* q = &Q_Titulo_Destino;
  detalhe_->NovoRegistro(q);
  mostraTotalDestino();
}

void TF_Recebimento_Titulo_Conversao::B_ModificaClick(TComponent*) {
  // This method also serves the double click on the grid, which can come while there is no row to
  // change.
  if (!Q_Titulo_Destino.isActive() || Q_Titulo_Destino.isEmpty())
    return;
  zorda::data::Query* q = &Q_Titulo_Destino;
  detalhe_->AlteraRegistro(q);
  mostraTotalDestino();
}

void TF_Recebimento_Titulo_Conversao::B_ExcluiDestinoClick(TComponent*) {
  if (!Q_Titulo_Destino.isActive() || Q_Titulo_Destino.isEmpty())
    return;
  zorda::data::Query* q = &Q_Titulo_Destino;
  if (modoDevolucao()) {
    // Nothing commits in returns mode: the title leaves inside the return's transaction.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    // deleteRecord() only marks the row in the cache, and applyUpdates() runs the DELETE.
    // commitUpdates() then empties the cache, so a later cancelUpdates() does not bring the row
    // back.
    q->deleteRecord();
    q->applyUpdates();
    q->commitUpdates();
  } else {
    detalhe_->ExcluiRegistro(q);
  }
  mostraTotalDestino();
}

void TF_Recebimento_Titulo_Conversao::B_ExcluiOrigemClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela || !tela->Q_Recebimento_Titulo.isActive() || tela->Q_Recebimento_Titulo.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  zorda::data::Connection& c = conexao();
  // The deletion joins an open transaction or starts one, since outside returns mode it is
  // committed right here and does not wait for OK.
  if (!c.inTransaction())
    c.startTransaction();
  zorda::data::Query& w = tela->Q_Recebimento_Titulo;
  try {
    w.deleteRecord();
    w.applyUpdates();
    // In returns mode the return's transaction is the wizard's: nothing is committed here.
    if (!tela->devolucao)
      c.commit();
  } catch (...) {
    if (!tela->devolucao && c.inTransaction())
      c.rollback();
    throw;
  }
  // Reached only when the deletion was applied and, outside returns mode, committed. After an
  // error the cache still holds the deletion as pending. The total is read again last, so that it
  // no longer counts the title.
  w.commitUpdates();
  totalOrigem();
}

// Each early return leaves the dialog open with no conversion recorded. From the savepoint on, the
// header and its items are written together or not at all.
void TF_Recebimento_Titulo_Conversao::B_OKClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela)
    return;
  zorda::data::Query& w = tela->Q_Recebimento_Titulo;
  zorda::data::Query& d = Q_Titulo_Destino;
  // Refuses only when both sides are empty; if one side has titles, the comparison of the totals
  // decides.
  if ((!d.isActive() || d.isEmpty()) && (!w.isActive() || w.isEmpty())) {
    MessageDlg(texto("Dados inválidos ! Processo Cancelado."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // The origin total is read again so that the comparison does not use an old sum. A total of
  // 100.004 counts as 100.00 and agrees with 100.00, while 100.005 becomes 100.01 and does not.
  totalOrigem();
  // Equal when both show the same cents (each rounded half away from zero).
  if (totalDestino().rounded(2, zorda::data::Currency::Rounding::HalfUp) !=
      Q_Total.field(0).asCurrency().rounded(2, zorda::data::Currency::Rounding::HalfUp)) {
    MessageDlg(texto("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !") + QLatin1Char('\r') +
                   QStringLiteral("Processamento Cancelado."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  zorda::data::Connection& c = conexao();
  if (!c.inTransaction())
    c.startTransaction();
  // A failure goes back to here, so a second OK records the conversion once.
  executa(QStringLiteral("SAVEPOINT CONVERSAO_OK"));
  try {
    // One key ties the header to its items: 2 origins and 3 destinations give one row in
    // conversao_titulo_receber and five in item_conversao_receber. The header takes its date and
    // client from the first origin, hence the move to the first row.
    const double chave = ProximoSequencial(QStringLiteral("zorda_fin.sq_conversao_titulo_receber"));
    w.first();
    executa(QStringLiteral("INSERT INTO /*PRG# 8003*/ zorda_fin.conversao_titulo_receber(sequencial_conversao, data, codigo_cliente) "
                           "     VALUES(:sequencial_conversao, :data, :codigo_cliente) "),
            {{"sequencial_conversao", chave},
             {"data", w.fieldByName(QStringLiteral("DATA")).asDateTime()},
             {"codigo_cliente", w.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()}});
    // An origin item fills only sequencial_titulo_origem and a destination item only
    // sequencial_titulo_destino, which is how the two sides are told apart in the same table.
    for (w.first(); !w.eof(); w.next())
      executa(QStringLiteral("INSERT INTO /*PRG# 8003*/ zorda_fin.item_conversao_receber(sequencial_item_conversao, sequencial_conversao,"
                             " sequencial_titulo_origem)      VALUES(zorda_fin.sq_item_conversao_receber.nextval, :sequencial_conversao,"
                             " :sequencial_titulo_origem) "),
              {{"sequencial_conversao", chave}, {"sequencial_titulo_origem", w.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value()}});
    for (d.first(); !d.eof(); d.next())
      executa(QStringLiteral("INSERT INTO /*PRG# 8003*/ zorda_fin.item_conversao_receber(sequencial_item_conversao, sequencial_conversao,"
                             " sequencial_titulo_destino)      VALUES(zorda_fin.sq_item_conversao_receber.nextval, :sequencial_conversao,"
                             " :sequencial_titulo_destino) "),
              {{"sequencial_conversao", chave}, {"sequencial_titulo_destino", d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value()}});
    if (!tela->devolucao)
      c.commit();
  } catch (...) {
    // Only the header and items go back. The transaction stays open and the destination titles are
    // kept, so the user can try again.
    if (c.inTransaction())
      executa(QStringLiteral("ROLLBACK TO SAVEPOINT CONVERSAO_OK"));
    throw;
  }
  w.commitUpdates();
  d.commitUpdates();
  // Has to be set before the dialog closes, or FormClose would undo the conversion. The click on
  // b_executa then hands control to the settlement screen while this dialog is still open.
  gravado_ = true;
  tela->b_executa->Click();
  setModalResult(mrOk);
}

// Undoes nothing itself; that is left to FormClose, which finds gravado_ still false.
void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TComponent* Sender) { TFilter::B_CancelaClick(Sender); }

// There are three endings. After OK nothing is undone; with a savepoint the database goes back to
// it and both caches are dropped; otherwise the open transaction is rolled back and the
// destination titles are deleted. The base FormClose runs first in all three.
void TF_Recebimento_Titulo_Conversao::FormClose(TComponent* Sender, TCloseAction& Action) {
  TFilter::FormClose(Sender, Action);
  if (gravado_)
    return;
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  zorda::data::Connection& c = conexao();
  // Returns mode: only the dialog's own work goes back (the destinations it saved with it).
  if (savepoint_) {
    if (c.inTransaction())
      executa(QStringLiteral("ROLLBACK TO SAVEPOINT ") + QLatin1String(kSavepoint));
    if (tela)
      tela->Q_Recebimento_Titulo.cancelUpdates();
    Q_Titulo_Destino.cancelUpdates();
    Q_Titulo_Destino.close();
    return;
  }
  if (c.inTransaction())
    c.rollback();
  if (tela)
    tela->Q_Recebimento_Titulo.cancelUpdates();
  zorda::data::Query& d = Q_Titulo_Destino;
  if (!d.isActive())
    return;
  // The destination titles the editor committed are deleted again.
  try {
    d.first();
    // Each deletion makes a remaining row current, so the loop needs no next() and ends when the
    // set is empty. The rows leave the database only in applyUpdates(); if that fails, the cached
    // deletions are cancelled and the error is passed on.
    while (!d.isEmpty())
      d.deleteRecord();
    d.applyUpdates();
    d.commitUpdates();
  } catch (...) {
    d.cancelUpdates();
    throw;
  }
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(TComponent*) {
  // The destination title must be saved already.
  if (!Q_Titulo_Destino.isActive() || Q_Titulo_Destino.isEmpty())
    return;
  // The list holds only the key of the current destination row, so one click prints one title.
  imprimeNotasPromissorias(this, {Q_Titulo_Destino.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value()});
}

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe")) {
  setCaption(QStringLiteral("Detalhes Recebimento"));
  zorda::data::DataSource* ds = &ds_;
  // Binds the fields to the conversion form's query. With an owner of another type the data source
  // is left without a data set.
  if (auto* pai = dynamic_cast<TF_Recebimento_Titulo_Conversao*>(owner))
    ds->setDataSet(&pai->Q_Titulo_Destino);
  auto* g = new QGridLayout(ClientArea);
  int linha = 0;
  // Both helpers step linha once the field is placed, so whatever joins the same row afterwards
  // has to use linha - 1, as lblEmpenho does.
  auto edit = [&](const char* nome, const char* dado, const char* rotulo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(dado));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(nome)), texto(rotulo)), linha, 0);
    g->addWidget(e, linha++, 1);
    return e;
  };
  auto data = [&](const char* nome, const char* dado, const char* rotulo) {
    auto* d = new TDBDateEdit(this, ClientArea, QLatin1String(nome));
    d->setDataSource(ds);
    d->setDataField(QLatin1String(dado));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(nome)), texto(rotulo)), linha, 0);
    g->addWidget(d, linha++, 1);
    return d;
  };
  lblCliente = new TLabel(this, ClientArea, QStringLiteral("lblCliente"), QString());
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_cliente"), QStringLiteral("Cliente")), linha, 0);
  g->addWidget(lblCliente, linha++, 1);
  edLocal = edit("edLocal", "CODIGO_EMPRESA_LOCAL", "Local");
  edEmpresa = edit("edEmpresa", "CODIGO_EMPRESA", "Empresa");
  edNumero = edit("edNumero", "NUMERO_TITULO", "Número");
  edEspecie = edit("edEspecie", "CODIGO_ESPECIE", "Espécie");
  lblEmpenho = new TLabel(this, ClientArea, QStringLiteral("lblEmpenho"), QStringLiteral("Empenho"));
  // The helper's own label stays blank because lblEmpenho takes its cell; FormShow changes that
  // caption with the setting.
  edEmpenho = edit("edEmpenho", "CODIGO_EMPENHO", "");
  g->addWidget(lblEmpenho, linha - 1, 0);
  edEmissao = data("edEmissao", "DATA_EMISSAO", "Emissão");
  edVencimentoOriginal = data("edVencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL", "Vencimento Original");
  edVencimento = data("edVencimento", "DATA_VENCIMENTO", "Vencimento");
  edValor = edit("edValor", "VALOR", "Valor");
  edMulta = edit("edMulta", "MULTA", "Multa");
  edMora = edit("edMora", "MORA_DIARIA", "Mora Diária");
  edDesconto = edit("edDesconto", "DESCONTO", "Desconto");
  edDataDesconto = data("edDataDesconto", "DATA_DESCONTO", "%  até");
  edDespesas = edit("edDespesas", "DESPESAS", "Despesas");
  edTituloBanco = edit("edTituloBanco", "NUMERO_TITULO_BANCO", "Nº Título Banco");
  edObservacao = edit("edObservacao", "OBSERVACAO", "Observação");
  edObservacao->setMaxLength(1024);
  edBanco = edit("edBanco", "CODIGO_BANCO", "Banco");
  edMoeda = edit("edMoeda", "CODIGO_INDICE", "Moeda");
  edAgente = edit("edAgente", "CODIGO_REPRESENTANTE", "Agente");
  edEspecieCobranca = edit("edEspecieCobranca", "ID_ESPECIE_COBRANCA", "Espécie Cobrança");
  lblEmpresa = new TLabel(this, ClientArea, QStringLiteral("lblEmpresa"), QString());
  g->addWidget(lblEmpresa, 2, 3);  // beside "Empresa"
  lblBanco = new TLabel(this, ClientArea, QStringLiteral("lblBanco"), QString());
  // linha is 21 at this point, so the label lands on row 17. Three fields follow "Banco", and
  // adding or removing one after it changes the offset.
  g->addWidget(lblBanco, linha - 4, 3);  // beside "Banco"
  // Lookups: the rows offered, the result column, the word search, the field.
  struct Pesquisa {
    // Holds the address of the form's button pointer, so the loop can store the new button there
    // and also tell the lookups apart by comparing addresses.
    TSpeedButton** botao;
    TDBEdit* campo;
    const char* nome;
    // Null stands for the company statement in empresas, which b_local and b_empresa share.
    const char* sql;
    // Counted from 1: it is 2 where the description comes first in the SELECT, and 1 for
    // b_especie_cobranca, whose SELECT lists the code first.
    int resultado;
    bool palavra;
  };
  const QString empresas = QStringLiteral("SELECT RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"C\u00f3digo\" FROM ZORDA_FIS.EMPRESA"
                                          " WHERE ZORDA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 AND RAZAO_SOCIAL LIKE :wordsearch ORDER BY RAZAO_SOCIAL");
  const Pesquisa pesquisas[] = {
      {&b_local, edLocal, "b_local", nullptr, 2, true},
      {&b_empresa, edEmpresa, "b_empresa", nullptr, 2, true},
      {&b_especie, edEspecie, "b_especie", "SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ZORDA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO", 2,
       false},
      {&b_empenho, edEmpenho, "b_empenho",
       "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ZORDA_GER.EMPENHO E, ZORDA_GER.GRUPO_EMPENHO G"
       " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R','I') AND E.DESCRICAO LIKE :wordsearch ORDER BY E.DESCRICAO",
       2, true},
      {&b_banco, edBanco, "b_banco", "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO WHERE NOME LIKE :wordsearch ORDER BY NOME", 2,
       true},
      {&b_moeda, edMoeda, "b_moeda", "SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM ZORDA_FIN.INDICE", 2, false},
      {&b_agente, edAgente, "b_agente",
       "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\" FROM ZORDA_FIN.REPRESENTANTE WHERE RAZAO_SOCIAL LIKE :wordsearch"
       " ORDER BY RAZAO_SOCIAL",
       2, true},
      {&b_especie_cobranca, edEspecieCobranca, "b_especie_cobranca",
       "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA WHERE DESCRICAO LIKE :wordsearch"
       " ORDER BY DESCRICAO",
       1, true},
  };
  int linhaPesquisa = 0;
  for (const Pesquisa& p : pesquisas) {
    auto* b = new TSpeedButton(this, ClientArea, QLatin1String(p.nome), QStringLiteral("..."));
    *p.botao = b;
    g->addWidget(b, linhaPesquisa++, 2);
    // The click handler outlives both this loop and the table pesquisas, so what it needs is
    // copied into locals and captured by value.
    const QString sql = p.sql ? QString::fromUtf8(p.sql) : empresas;
    TDBEdit* campo = p.campo;
    const int resultado = p.resultado;
    const bool palavra = p.palavra;
    const bool foca = p.botao != &b_agente;  // the agent lookup leaves the focus where it was
    const bool empenho = p.botao == &b_empenho;
    b->OnClick = [this, sql, campo, resultado, palavra, foca, empenho](TComponent*) {
      // The statement is chosen at the click and not when the form is built, because
      // plano_contas_unificado is loaded in FormShow and the account list depends on the company
      // of the current title.
      F_PesquisaGlobal->Query.sql().setText(empenho && plano_contas_unificado != 0 ? contasDoPlanoUnificado() : sql);
      F_PesquisaGlobal->ResultField = resultado;
      F_PesquisaGlobal->WordSearch = palavra;
      const QVariant v = F_PesquisaGlobal->Open();
      if (foca && campo->isVisible())
        campo->setFocus();
      if (v.isNull() || !MainTable)
        return;
      // A chosen code puts a record that is only being viewed into edit state, since a field
      // accepts values only in Edit or Insert. A null result has already returned, so it does not
      // open the record for change.
      if (MainTable->state() != zorda::data::DataSetState::Edit && MainTable->state() != zorda::data::DataSetState::Insert)
        MainTable->edit();
      MainTable->fieldByName(campo->DataField()).setValue(v);
      // Setting the value in code does not leave the field, so its exit handler is called by hand;
      // the description would otherwise still belong to the old code.
      if (campo->OnExit)
        campo->OnExit(campo);
    };
    campo->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3 && b->isEnabled()) {
        key = 0;
        b->Click();
      }
    };
  }
  edEspecie->OnExit = [this](TComponent*) { especieExit(); };
  edVencimentoOriginal->OnExit = [this](TComponent*) { vencimentoOriginalExit(); };
  edLocal->OnExit = [this](TComponent*) { localExit(); };
  edEmpresa->OnExit = [this](TComponent*) { empresaExit(); };
  edAgente->OnExit = [this](TComponent*) { agenteExit(); };
  edEmpenho->OnExit = [this](TComponent*) { empenhoExit(); };
  edEspecieCobranca->OnExit = [this](TComponent*) { especieCobrancaExit(); };
  edBanco->OnExit = [this](TComponent*) { bancoExit(); };
  edMoeda->OnExit = [this](TComponent*) { moedaExit(); };
  edDesconto->OnEnter = [this](TComponent*) { descontoEnter(); };
  edDataDesconto->OnEnter = [this](TComponent*) { dataDescontoEnter(); };
}

// Shares with antesDeGravarDestino the tests on group type, company and child accounts, so a
// change to these rules belongs in both places. arg() replaces both %1 marks at once: for company
// 7 each becomes 7. Without a MainTable the company is 0. The :wordsearch parameter stays in the
// text for the search form.
QString TF_Recebimento_Titulo_Conversao_Detalhe::contasDoPlanoUnificado() const {
  // The title's company is a key read from the database, written as a number.
  const qint64 empresa = MainTable ? qint64(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()) : 0;
  return texto("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ZORDA_GER.EMPENHO E, ZORDA_GER.GRUPO_EMPENHO G"
               " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R','I') AND E.DESCRICAO LIKE :wordsearch"
               " AND E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM ZORDA_FIS.CONTA_CONTABIL C WHERE (C.CODIGO_EMPRESA = %1"
               " OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))"
               " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0) ORDER BY E.CODIGO_EMPENHO")
      .arg(empresa);
}

// Guards the handlers that write descriptions into the record, because leaving a field can also
// happen while the record is only being viewed.
bool TF_Recebimento_Titulo_Conversao_Detalhe::editando() const {
  return MainTable && (MainTable->state() == zorda::data::DataSetState::Edit || MainTable->state() == zorda::data::DataSetState::Insert);
}

namespace {
// The description of `chave` in `tabela`, by the field's value.
QVariant descricao(zorda::data::Query& q, const char* tabela, const char* coluna, const char* chave, const char* campo) {
  // campo is the field of the record that holds the code, chave the column searched in tabela.
  // They differ for CODIGO_EMPRESA_LOCAL, which is searched as CODIGO_EMPRESA.
  return RetornaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave), QString(), q.fieldByName(QLatin1String(campo)).value());
}
}  // namespace

// The description fields come from the joins of kDestino and are not in kColunasDestino, so
// writing them changes what is shown and not what is saved. The agent, empenho, currency and
// especie handlers rely on this too.
void TF_Recebimento_Titulo_Conversao_Detalhe::localExit() {
  if (editando())
    MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
        .setValue(descricao(*MainTable, "ZORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL"));
}

// Writes to a label and not to the record, so it needs no edit state.
void TF_Recebimento_Titulo_Conversao_Detalhe::empresaExit() {
  if (MainTable)
    lblEmpresa->setCaption(descricao(*MainTable, "ZORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "CODIGO_EMPRESA").toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::agenteExit() {
  if (editando())
    MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"))
        .setValue(descricao(*MainTable, "ZORDA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", "CODIGO_REPRESENTANTE"));
}

// With a null code no search is made and the description keeps its text; especieCobrancaExit
// follows the same rule.
void TF_Recebimento_Titulo_Conversao_Detalhe::empenhoExit() {
  if (editando() && !MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).isNull())
    MainTable->fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .setValue(descricao(*MainTable, "ZORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "CODIGO_EMPENHO"));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::especieCobrancaExit() {
  if (editando() && !MainTable->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).isNull()) {
    MainTable->fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .setValue(descricao(*MainTable, "ZORDA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA"));
  }
}

// A null code clears the label without a search. As in empresaExit, the record itself is not
// changed.
void TF_Recebimento_Titulo_Conversao_Detalhe::bancoExit() {
  if (!MainTable)
    return;
  lblBanco->setCaption(MainTable->fieldByName(QStringLiteral("CODIGO_BANCO")).isNull()
                           ? QString()
                           : descricao(*MainTable, "ZORDA_FIN.BANCO", "NOME", "CODIGO_BANCO", "CODIGO_BANCO").toString());
}

// Takes the display mask of the title's currency from INDICE.MASCARA and gives it to VALOR, then
// from there to MULTA and DESPESAS, so the three amounts look alike. Only the description needs
// edit state, since a display format does not alter the record.
void TF_Recebimento_Titulo_Conversao_Detalhe::moedaExit() {
  if (!MainTable)
    return;
  if (editando())
    MainTable->fieldByName(QStringLiteral("DESCRICAO_INDICE"))
        .setValue(descricao(*MainTable, "ZORDA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "CODIGO_INDICE"));
  const QString mascara = descricao(*MainTable, "ZORDA_FIN.INDICE", "MASCARA", "CODIGO_INDICE", "CODIGO_INDICE").toString();
  zorda::data::Field& valor = MainTable->fieldByName(QStringLiteral("VALOR"));
  valor.setDisplayFormat(mascara);
  MainTable->fieldByName(QStringLiteral("MULTA")).setDisplayFormat(valor.displayFormat());
  MainTable->fieldByName(QStringLiteral("DESPESAS")).setDisplayFormat(valor.displayFormat());
}

// Opens the discount date again, which dataDescontoEnter may have disabled on an earlier pass.
void TF_Recebimento_Titulo_Conversao_Detalhe::descontoEnter() { edDataDesconto->setEnabled(true); }

// Keeps a date from standing without a discount: with DESCONTO at 0 the date is emptied and
// disabled and the focus moves on to edDespesas. With DESCONTO at 5 the method returns at once and
// the date can be typed.
void TF_Recebimento_Titulo_Conversao_Detalhe::dataDescontoEnter() {
  if (!MainTable || MainTable->fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0)
    return;
  if (editando())
    MainTable->fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
  edDataDesconto->setEnabled(false);
  if (edDespesas->isVisible())
    edDespesas->setFocus();
}

TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe() { destroyComponents(); }

bool TF_Recebimento_Titulo_Conversao_Detalhe::devolucao() const { return modoDevolucao(); }

// The setting read here governs the caption, the statement of the empenho lookup and the account
// check in antesDeGravarDestino. It is read again at each showing.
void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TComponent* Sender) {
  FirstTabField = edLocal;
  TF_DetailGrid2::FormShow(Sender);
  if (MainTable)
    lblCliente->setCaption(RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                                        MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value())
                               .toString());
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  lblEmpenho->setCaption(plano_contas_unificado != 0 ? texto("Conta Contábil") : QStringLiteral("Empenho"));
}

// Refreshes only the description after the code is typed or looked up; the especie key follows
// when the row is posted.
void TF_Recebimento_Titulo_Conversao_Detalhe::especieExit() {
  if (!MainTable || (MainTable->state() != zorda::data::DataSetState::Edit && MainTable->state() != zorda::data::DataSetState::Insert))
    return;
  MainTable->fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"), QString(),
                             MainTable->fieldByName(QStringLiteral("CODIGO_ESPECIE")).value()));
}

// On a new title the due date is tied to the original one, so it is copied, its field is disabled
// and the focus jumps to edMoeda. On an existing title both dates are left as they are.
void TF_Recebimento_Titulo_Conversao_Detalhe::vencimentoOriginalExit() {
  if (!MainTable || MainTable->state() != zorda::data::DataSetState::Insert)
    return;
  MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).value());
  edVencimento->setEnabled(false);
  if (edMoeda->isVisible())
    edMoeda->setFocus();
}

// The post fires antesDeGravarDestino. If that aborts, the exception skips the lines after it, so
// nothing is applied and Close() is not reached.
void TF_Recebimento_Titulo_Conversao_Detalhe::B_GravaClick(TComponent* Sender) {
  if (devolucao()) {
    // Written inside the return's transaction; the wizard commits or rolls it back.
    ExecutaOnExit();
    if (MainTable->state() == zorda::data::DataSetState::Edit || MainTable->state() == zorda::data::DataSetState::Insert)
      MainTable->post();
    MainTable->applyUpdates();
    MainTable->commitUpdates();
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// In returns mode only the record still being edited is dropped. Titles already applied stay in
// the transaction until the conversion form is closed without OK and goes back to its savepoint.
void TF_Recebimento_Titulo_Conversao_Detalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  if (!devolucao()) {
    TF_DetailGrid2::FormClose(Sender, Action);
    return;
  }
  if (MainTable && (MainTable->state() == zorda::data::DataSetState::Edit || MainTable->state() == zorda::data::DataSetState::Insert))
    MainTable->cancel();
}

}  // namespace zorda::finance::receivables
