#include "chooser.h"

#include "platform/data/connection.h"
#include "platform/data/query.h"

#include <QDialogButtonBox>
#include <QHash>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zorda::launcher {

namespace {

// The editors the user opens from a list of the same subsystem.
const QHash<QString, QString> kLists = {
    {QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), QStringLiteral("TF_Titulo_Receber_Novo")},
    {QStringLiteral("TF_Titulo_Pagar_Detalhe"), QStringLiteral("TF_Titulo_Pagar")},
    {QStringLiteral("TF_DigitacaoPedidoDetalhe"), QStringLiteral("TF_DigitacaoPedido")},
    {QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), QStringLiteral("TF_Nota_Entrada_Novo")},
    {QStringLiteral("TF_Entidade2_Detalhe"), QStringLiteral("TF_Entidade2")},
    {QStringLiteral("TF_LiberacaoPrecoDetalhe"), QStringLiteral("TF_LiberacaoPreco")},
};

// The lists that stand on the row of their key.
const QStringList kListsOnARow = {QStringLiteral("TF_Faturamento"), QStringLiteral("TF_Nota_Entrada_Novo")};

// The lookups, by the screen's key names joined with ",".
const QHash<QString, Lookup> kLookups = {
    {QStringLiteral("SEQUENCIAL_ROMANEIO"),
     {QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, TO_CHAR(R.DATA, 'DD/MM/YYYY'), R.PLACA_VEICULO, R.SITUACAO"
                     " FROM ZORDA_VEN.ROMANEIO R ORDER BY R.SEQUENCIAL_ROMANEIO"),
      {QStringLiteral("Romaneio"), QStringLiteral("Empresa"), QStringLiteral("Data"), QStringLiteral("Placa"), QStringLiteral("Situação")}}},
    {QStringLiteral("SEQUENCIAL_ROMANEIO,SEQUENCIAL_NOTA_SAIDA"),
     {QStringLiteral("SELECT N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, N.NOTA_SAIDA, N.SERIE,"
                     " TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY'), C.RAZAO_SOCIAL FROM ZORDA_MAT.NOTA_SAIDA N"
                     " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE WHERE N.SEQUENCIAL_ROMANEIO IS NOT NULL"
                     " ORDER BY N.SEQUENCIAL_ROMANEIO, N.NOTA_SAIDA"),
      {QStringLiteral("Romaneio"), QStringLiteral("Chave da Nota"), QStringLiteral("Empresa"), QStringLiteral("Nota"), QStringLiteral("Série"),
       QStringLiteral("Emissão"), QStringLiteral("Cliente")}}},
    {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
     {QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, N.NOTA_SAIDA, N.SERIE, TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY'), C.RAZAO_SOCIAL"
                     " FROM ZORDA_MAT.NOTA_SAIDA N LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                     " ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
      {QStringLiteral("Chave da Nota"), QStringLiteral("Empresa"), QStringLiteral("Nota"), QStringLiteral("Série"),
       QStringLiteral("Emissão"), QStringLiteral("Cliente")}}},
    {QStringLiteral("SEQUENCIAL_PEDIDO"),
     {QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, P.NUMERO_PEDIDO, TO_CHAR(P.DATA_EMISSAO, 'DD/MM/YYYY'), P.SITUACAO,"
                     " C.RAZAO_SOCIAL FROM ZORDA_VEN.PEDIDO P LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                     " ORDER BY P.SEQUENCIAL_PEDIDO"),
      {QStringLiteral("Pedido"), QStringLiteral("Empresa"), QStringLiteral("Número"), QStringLiteral("Emissão"), QStringLiteral("Situação"),
       QStringLiteral("Cliente")}}},
    {QStringLiteral("ID_ENTIDADE"),
     {QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, E.CPF_CNPJ FROM ZORDA_VEN.ENTIDADE E ORDER BY E.NOME"),
      {QStringLiteral("Entidade"), QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF/CNPJ")}}},
    {QStringLiteral("CODIGO_CLIENTE"),
     {QStringLiteral("SELECT C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.CGC FROM ZORDA_FIN.CLIENTE C ORDER BY C.CODIGO_CLIENTE"),
      {QStringLiteral("Cliente"), QStringLiteral("Razão Social"), QStringLiteral("Fantasia"), QStringLiteral("CNPJ/CPF")}}},
    {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
     {QStringLiteral("SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPRESA, N.NOTA_ENTRADA, N.SERIE, TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY'),"
                     " F.RAZAO_SOCIAL FROM ZORDA_MAT.NOTA_ENTRADA N LEFT JOIN ZORDA_MAT.FORNECEDOR F"
                     " ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR ORDER BY N.SEQUENCIAL_NOTA_ENTRADA"),
      {QStringLiteral("Chave da Nota"), QStringLiteral("Empresa"), QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Entrada"),
       QStringLiteral("Fornecedor")}}},
    {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
     {QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), T.VALOR, F.RAZAO_SOCIAL"
                     " FROM ZORDA_FIN.TITULO_PAGAR T LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                     " ORDER BY T.SEQUENCIAL_TITULO_PAGAR"),
      {QStringLiteral("Chave"), QStringLiteral("Título"), QStringLiteral("Vencimento"), QStringLiteral("Valor"),
       QStringLiteral("Fornecedor")},
      {3}}},
    {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
     {QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), T.VALOR,"
                     " C.RAZAO_SOCIAL FROM ZORDA_FIN.TITULO_RECEBER T LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                     " ORDER BY T.SEQUENCIAL_TITULO_RECEBER"),
      {QStringLiteral("Chave"), QStringLiteral("Título"), QStringLiteral("Vencimento"), QStringLiteral("Valor"),
       QStringLiteral("Cliente")},
      {3}}},
    {QStringLiteral("CODIGO_EMPRESA"),
     {QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF FROM ZORDA_FIS.EMPRESA E ORDER BY E.CODIGO_EMPRESA"),
      {QStringLiteral("Empresa"), QStringLiteral("Razão Social"), QStringLiteral("UF")}}},
    {QStringLiteral("CHAVE"),
     {QStringLiteral("SELECT X.CHAVE, M.NNF, M.NOME_EMITENTE, M.TIPO_CONSULTA FROM ZORDA_FIS.MDE_XMLNFE X"
                     " LEFT JOIN ZORDA_FIS.MDE_CONSULTARETORNO M ON M.ID_MDECONSULTARETORNO = X.ID_MDECONSULTARETORNO ORDER BY X.CHAVE"),
      {QStringLiteral("Chave de Acesso"), QStringLiteral("Número"), QStringLiteral("Emitente"), QStringLiteral("Tipo")}}},
    {QStringLiteral("ID_CTE"),
     {QStringLiteral("SELECT C.ID_CTE, C.CODIGO_EMPRESA, C.SERIE, C.NUMERO_DOCUMENTO, C.SITUACAO FROM ZORDA_FIS.CTE C ORDER BY C.ID_CTE"),
      {QStringLiteral("CT-e"), QStringLiteral("Empresa"), QStringLiteral("Série"), QStringLiteral("Número"), QStringLiteral("Situação")}}},
    {QStringLiteral("ID_CTE_VIAGEM"),
     {QStringLiteral("SELECT V.ID_CTE_VIAGEM, TO_CHAR(V.DATA_EMISSAO, 'DD/MM/YYYY'), E.NOME FROM ZORDA_FIS.CTE_VIAGEM V"
                     " LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = V.ID_EMITENTE ORDER BY V.ID_CTE_VIAGEM"),
      {QStringLiteral("Viagem"), QStringLiteral("Emissão"), QStringLiteral("Emitente")}}},
    {QStringLiteral("ID_MODELO_DOCUMENTO"),
     {QStringLiteral("SELECT M.ID_MODELO_DOCUMENTO, M.DESCRICAO, M.NOME_ARQUIVO FROM ZORDA.MODELO_DOCUMENTO M ORDER BY M.ID_MODELO_DOCUMENTO"),
      {QStringLiteral("Modelo"), QStringLiteral("Descrição"), QStringLiteral("Arquivo")}}},
    {QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"),
     {QStringLiteral("SELECT M.ID_TITULO_PAGAR_MODALIDADE, M.SEQUENCIAL_TITULO_PAGAR, M.MODALIDADE_PAGAMENTO, M.DESCRICAO_MODALIDADE, M.VALOR"
                     " FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE M ORDER BY M.ID_TITULO_PAGAR_MODALIDADE"),
      {QStringLiteral("Modalidade"), QStringLiteral("Título"), QStringLiteral("Tipo"), QStringLiteral("Descrição"), QStringLiteral("Valor")},
      {4}}},
    {QStringLiteral("ID_PROPRIEDADE_RURAL"),
     {QStringLiteral("SELECT P.ID_PROPRIEDADE_RURAL, P.NOME, P.CODIGO_CLIENTE, P.INSCRICAO_ESTADUAL FROM ZORDA_AGR.PROPRIEDADE_RURAL P"
                     " ORDER BY P.ID_PROPRIEDADE_RURAL"),
      {QStringLiteral("Propriedade"), QStringLiteral("Nome"), QStringLiteral("Cliente"), QStringLiteral("Inscrição Estadual")}}},
};

}  // namespace

QString listOf(const QString& screen) { return kLists.value(screen); }

bool isList(const QString& screen) { return kListsOnARow.contains(screen); }

Lookup lookupOf(const QStringList& keyNames) { return kLookups.value(keyNames.join(u',')); }

QList<QStringList> lookupRows(zorda::data::Connection& connection, const Lookup& lookup, const QString& company) {
  zorda::data::Query q(&connection);
  q.sql().setText(lookup.sql);
  if (lookup.sql.contains(QStringLiteral(":EMPRESA")))
    q.paramByName(QStringLiteral("EMPRESA")).setValue(company.toInt());
  q.open();
  QList<QStringList> rows;
  for (q.first(); !q.eof(); q.next()) {
    QStringList row;
    for (int i = 0; i < q.fieldCount(); ++i)
      row << (q.field(i).isNull()           ? QString()
              : lookup.money.contains(i) ? q.field(i).asCurrency().format(QStringLiteral("#,##0.00"))
                                         : q.field(i).asString());
    rows << row;
  }
  return rows;
}

RowDialog::RowDialog(const QString& title, const Lookup& lookup, const QList<QStringList>& rows, int keyCount,
                     const QStringList& demoKeys, QWidget* parent)
    : QDialog(parent), rows_(rows), keyCount_(keyCount) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Escolha o registro em que a tela abre:"), this));
  table_ = new QTableWidget(int(rows.size()), int(lookup.titles.size()), this);
  table_->setObjectName(QStringLiteral("registros"));
  table_->setHorizontalHeaderLabels(lookup.titles);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  int demo = rows.isEmpty() ? -1 : 0;
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < lookup.titles.size(); ++c)
      table_->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
    if (rows[r].mid(0, keyCount) == demoKeys.mid(0, keyCount))
      demo = r;
  }
  table_->resizeColumnsToContents();
  if (demo >= 0)
    table_->selectRow(demo);
  layout->addWidget(table_);
  auto* botoes = new QDialogButtonBox(this);
  ok_ = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  botoes->addButton(QStringLiteral("&Cancela"), QDialogButtonBox::RejectRole);
  connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(table_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
  layout->addWidget(botoes);
  resize(760, 480);
}

QStringList RowDialog::keys() const {
  const QList<QTableWidgetItem*> itens = table_->selectedItems();
  if (itens.isEmpty())
    return {};
  return rows_.value(itens.first()->row()).mid(0, keyCount_);
}

std::optional<QStringList> chooseRow(zorda::data::Connection& connection, const QString& title, const QStringList& keyNames,
                                     const QStringList& demoKeys, const QString& company, QWidget* parent) {
  const Lookup lookup = lookupOf(keyNames);
  if (!lookup.sql.isEmpty()) {
    RowDialog dialog(title, lookup, lookupRows(connection, lookup, company), int(keyNames.size()), demoKeys, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.keys().isEmpty())
      return std::nullopt;
    return dialog.keys();
  }
  // Keys no lookup knows: typed by the user, the demo row's values offered.
  QStringList keys;
  for (qsizetype i = 0; i < keyNames.size(); ++i) {
    bool ok = false;
    const QString valor = QInputDialog::getText(parent, title, keyNames[i] + u':', QLineEdit::Normal, demoKeys.value(i), &ok);
    if (!ok)
      return std::nullopt;
    keys << valor.trimmed();
  }
  return keys;
}

}  // namespace zorda::launcher
