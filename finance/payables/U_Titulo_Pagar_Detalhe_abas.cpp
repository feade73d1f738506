// The payable editor's "Ocorrências" and "Anexos" tabs: their queries and row rules, the add and
// delete actions, the title re-read after an occurrence, and the opening of a stored file.
#include "finance/payables/AnexoArquivo.h"
#include "finance/payables/BotoesAba.h"
#include "finance/payables/NotaEntradaEmUso.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

bool editando(const DataSet* ds) { return ds && (ds->state() == DataSetState::Insert || ds->state() == DataSetState::Edit); }

// The stored title as the editor re-reads it after an occurrence.
const char* const kTituloGravado =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_OBJETO_CUSTO, T.CODIGO_EMPENHO, T.CODIGO_FORNECEDOR, T.DATA_EMISSAO,"
    " T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.NUMERO_TITULO, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO,"
    " T.DATA_BAIXA, T.VALOR_PAGO, T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.JUSTIFICATIVA, T.USUARIO_BAIXA, T.ABATIMENTO, T.DESPESAS,"
    " T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO, T.CODIGO_TIPO_BAIXA, T.NUMERO_RECNO_DATAFLEX, T.CODIGO_USUARIO,"
    " T.CODIGO_BANCO, T.DESCONTO_DIARIO, T.SEQUENCIAL_NOTA_ENTRADA, T.JUROS_MULTA, T.JUROS_MORA, T.FINALIDADE_CHEQUE, T.OBSERVACAO,"
    " T.FINALIDADE_TITULO, T.CODIGO_REPRESENTANTE, T.CODIGO_CLIENTE, T.PEDIDO_CHEQUE, T.CODIGO_BANCO_FORNECEDOR,"
    " T.CODIGO_AGENCIA_FORNECEDOR, T.DIGITO_AGENCIA_FORNECEDOR, T.CONTA_CORRENTE_FORNECEDOR, T.DIGITO_CONTA_FORNECEDOR,"
    " T.NOSSO_NUMERO, T.ANO_NOSSO_NUMERO, T.STATUS_PAGFOR, T.DATA_BAIXA_PAGFOR, T.CARTEIRA, T.VALOR_DOCUMENTO, T.FATOR_VENCIMENTO,"
    " T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE, T.FINALIDADE_DOC, T.DIGITO_CODIGO_BARRA, T.TIPO_DOCUMENTO, T.USUARIO_APROVACAO_PAGTO,"
    " T.DATA_APROVACAO_PAGTO, T.INSTRUCAO, T.ID_CONTRATO, T.VALOR_JUROS, T.SITUACAO_APROVACAO, T.DOCUMENTO, T.USUARIO_CRIACAO,"
    " T.CODIGO_EMPRESA_LOCAL, T.TIPO_CONTA, T.USUARIO_REDIRECIONAMENTO, T.DATA_INTEGRACAO, T.DATA_ENVIO, T.DATA_CRIACAO,"
    " T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO, T.CNPJ_CPF_FAVORECIDO, T.VALOR_CARTEIRA, T.EXCLUIR_FLUXO_CAIXA,"
    " T.DATA_REDIRECIONAMENTO, T.TAXA_BOLETO, T.TIPO_DESCONTO, T.DATA_FECHAMENTO_CAMBIO, T.VALOR_FECHAMENTO_CAMBIO,"
    " T.COMPRA_GADO_APROVADA, T.ID_INTEGRACAO_CONTABIL, T.ID_BOLETIM_OCORRENCIA_DEV, T.ID_BOLETIM_OCORRENCIA_GNRE,"
    " T.SEQUENCIAL_TRIBUTACAO_ENTRADA, T.CODIGO_FAVORECIDO, T.ID_CTE_VIAGEM, T.TITULO_ICMS_FRETE, T.ID_ADIANTAMENTO_FORNECEDOR,"
    " T.PAGAMENTO_ANTECIPADO_LIBERADO, T.SEQUENCIAL_ROMANEIO, T.OBSERVACAO_PAGFOR, E.CODIGO_ESPECIE,"
    " ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_LIQUIDO,"
    " ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_ATUALIZADO"
    " FROM ZORDA_FIN.TITULO_PAGAR T JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE";

}  // namespace

// Builds the widgets of both tabs, then sets up their two datasets. It has to run before
// reabreOcorrencias or reabreAnexos, because the SQL, the update statements and the row events are
// assigned here.
void TF_Titulo_Pagar_Detalhe::criaAbasOcorrenciasAnexos() {
  using H = TF_Titulo_Pagar_Detalhe;
  auto* oco = new QVBoxLayout(TabSheet5);
  b_add_ocorrencia = new TSpeedButton(this, TabSheet5, QStringLiteral("b_add_ocorrencia"), QStringLiteral("Adiciona"));
  b_del_ocorrencia = new TSpeedButton(this, TabSheet5, QStringLiteral("b_del_ocorrencia"), QStringLiteral("Exclui"));
  barraDeBotoes(oco, {b_add_ocorrencia, b_del_ocorrencia});
  DBGrid4 = new TDBGrid(this, TabSheet5, QStringLiteral("DBGrid4"));
  DBGrid4->setDataSource(&DS_HistoricoOcorrencia);
  DBGrid4->setColumns({readOnlyColumn("ID_HISTORICO_OCORRENCIA", "Id", 60), readOnlyColumn("DATA", "Data", 80),
                       readOnlyColumn("USUARIO", "Usuário", 90), readOnlyColumn("ID_OCORRENCIA_PAGAR", "Ocorrência", 70),
                       readOnlyColumn("DESCRICAO_OCORRENCIA", "Descrição", 200), readOnlyColumn("COMPLEMENTO", "Complemento", 120),
                       readOnlyColumn("OBSERVACAO_MOSTRAR", "Observação", 300)});
  DBGrid4->ReadOnly = true;
  oco->addWidget(DBGrid4);
  PopupOcorrencia = new TPopupMenu(this, QStringLiteral("PopupOcorrencia"));
  AdicionaOcorrencia1 = new TMenuItem(this, PopupOcorrencia, QStringLiteral("AdicionaOcorrencia1"), QStringLiteral("Adiciona"));
  ExcluiOcorrencia1 = new TMenuItem(this, PopupOcorrencia, QStringLiteral("ExcluiOcorrencia1"), QStringLiteral("Exclui"));
  DBGrid4->PopupMenu = PopupOcorrencia;
  b_add_ocorrencia->OnClick = bindHandler<H>(this, &H::b_add_ocorrenciaClick);
  b_del_ocorrencia->OnClick = bindHandler<H>(this, &H::b_del_ocorrenciaClick);
  // Pairs each popup item with the button that does the same work, so the action itself is written
  // once, in the button's handler.
  ligaItensAosBotoes({{AdicionaOcorrencia1, b_add_ocorrencia}, {ExcluiOcorrencia1, b_del_ocorrencia}}, true);
  DBGrid4->OnCellClick = bindHandler<H>(this, &H::DBGrid4CellClick);

  auto* anexos = new QVBoxLayout(tabAnexos);
  B_AdicionaAnexos = new TSpeedButton(this, tabAnexos, QStringLiteral("B_AdicionaAnexos"), QStringLiteral("&Adiciona"));
  B_ModificaAnexos = new TSpeedButton(this, tabAnexos, QStringLiteral("B_ModificaAnexos"), QStringLiteral("&Modifica"));
  B_ExcluiAnexos = new TSpeedButton(this, tabAnexos, QStringLiteral("B_ExcluiAnexos"), QStringLiteral("E&xclui"));
  barraDeBotoes(anexos, {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos});
  cxGridAnexos = new TDBGrid(this, tabAnexos, QStringLiteral("cxGridAnexos"));
  cxGridAnexos->setDataSource(&DS_TituloPagarAnexos);
  // Held in a variable so that the cell button can be switched on before the column is handed to
  // the grid.
  TColumn arquivo = readOnlyColumn("NOME_ARQUIVO", "Arquivo", 250);
  arquivo.CellButton = true;
  cxGridAnexos->setColumns({readOnlyColumn("DESCRICAO", "Descrição", 350), arquivo});
  cxGridAnexos->ReadOnly = true;
  anexos->addWidget(cxGridAnexos);
  PopupAnexos = new TPopupMenu(this, QStringLiteral("PopupAnexos"));
  AdicionaAnexo1 = new TMenuItem(this, PopupAnexos, QStringLiteral("AdicionaAnexo1"), QStringLiteral("&Adiciona"));
  ModificaAnexo1 = new TMenuItem(this, PopupAnexos, QStringLiteral("ModificaAnexo1"), QStringLiteral("&Modifica"));
  ExcluiAnexo1 = new TMenuItem(this, PopupAnexos, QStringLiteral("ExcluiAnexo1"), QStringLiteral("&Exclui"));
  cxGridAnexos->PopupMenu = PopupAnexos;
  B_AdicionaAnexos->OnClick = bindHandler<H>(this, &H::B_AdicionaAnexosClick);
  B_ModificaAnexos->OnClick = bindHandler<H>(this, &H::B_ModificaAnexosClick);
  B_ExcluiAnexos->OnClick = bindHandler<H>(this, &H::B_ExcluiAnexosClick);
  ligaItensAosBotoes({{AdicionaAnexo1, B_AdicionaAnexos}, {ModificaAnexo1, B_ModificaAnexos}, {ExcluiAnexo1, B_ExcluiAnexos}});
  // Double-clicking goes through the button, so it follows the same path as Modifica, including
  // the handler's enabled test.
  cxGridAnexos->OnDblClick = [this](TComponent*) { B_ModificaAnexos->Click(); };
  // Columns count from zero: 0 is DESCRICAO and 1 is NOME_ARQUIVO, the one with the button.
  // Reordering the columns means changing this number.
  cxGridAnexos->OnCellButtonClick = [this](TComponent*, int coluna) {
    if (coluna == 1)
      AbreArquivoAnexo();
  };

  // Without the data module both queries get a null connection, so the tabs can still be built but
  // have no database to read from.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_HistoricoOcorrencia.setConnection(db);
  // Posted rows stay in the cache until applyUpdates. The SELECT joins another table and has
  // computed columns, so the update object supplies the statements that write to
  // HISTORICO_OCORRENCIA alone.
  Q_HistoricoOcorrencia.setCachedUpdates(true);
  // The aliases feed rules elsewhere: OBSERVACAO_MOSTRAR is the first 250 characters, shown in the
  // grid and the viewer, and ID_OCORRENCIA_LOGISTICA blocks deletion when present. MAX keeps the
  // subquery to one value even with several logistics rows, and gives NULL with none.
  Q_HistoricoOcorrencia.sql().setText(QStringLiteral(
      "SELECT H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.COMPLEMENTO, H.COMPLEMENTO_NUMERICO, H.DATA,"
      " H.USUARIO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM, O.DESCRICAO DESCRICAO_OCORRENCIA,"
      " O.CAMPO_MODIFICACAO, SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,"
      " (SELECT MAX(L.ID_OCORRENCIA_LOGISTICA) FROM ZORDA_FIN.OCORRENCIA_LOGISTICA L"
      " WHERE L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA) ID_OCORRENCIA_LOGISTICA"
      " FROM ZORDA_FIN.HISTORICO_OCORRENCIA H JOIN ZORDA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"
      " ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR, H.ID_HISTORICO_OCORRENCIA"));
  // ORIGEM, SEQUENCIAL_NOTA_ENTRADA and COMPLEMENTO_NUMERICO are read by the SELECT but not
  // written here, so values set on them in the dataset are not sent to the table.
  UPD_HistoricoOcorrencia.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO,"
      " COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA,"
      " :USUARIO, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"));
  // DATA_CRIACAO is left out on purpose of order: an edited occurrence keeps its creation time,
  // and with it its place in the sequence that Q_HistoricoOcorrenciaBeforeDelete enforces. The
  // OLD_ parameter finds the row by the key it had before the edit.
  UPD_HistoricoOcorrencia.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"
      " DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO"
      " WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
  UPD_HistoricoOcorrencia.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA"));
  Q_HistoricoOcorrencia.setUpdateObject(&UPD_HistoricoOcorrencia);
  // The rules hang on the dataset, not on the form, so they also hold when a row is inserted,
  // posted or deleted without going through the occurrence form.
  Q_HistoricoOcorrencia.afterInsert = [this](DataSet& ds) { Q_HistoricoOcorrenciaAfterInsert(ds); };
  Q_HistoricoOcorrencia.beforePost = [this](DataSet& ds) { Q_HistoricoOcorrenciaBeforePost(ds); };
  Q_HistoricoOcorrencia.afterPost = [this](DataSet& ds) { Q_HistoricoOcorrenciaAfterPost(ds); };
  Q_HistoricoOcorrencia.beforeDelete = [this](DataSet& ds) { Q_HistoricoOcorrenciaBeforeDelete(ds); };

  Q_TituloPagarAnexos.setConnection(db);
  Q_TituloPagarAnexos.setCachedUpdates(true);
  // The file content, ARQUIVO, is not selected, so listing attachments does not load it.
  // Q_TituloPagarAnexosAfterPost writes it and AbreArquivoAnexo reads it, each with a query of its
  // own.
  Q_TituloPagarAnexos.sql().setText(QStringLiteral(
      "SELECT ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO FROM ZORDA_FIN.TITULO_PAGAR_ANEXOS"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY ID_TITULO_PAGAR_ANEXOS"));
  UPD_TituloPagarAnexos.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)"
      " VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)"));
  UPD_TituloPagarAnexos.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,"
      " SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO"
      " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
  UPD_TituloPagarAnexos.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"));
  Q_TituloPagarAnexos.setUpdateObject(&UPD_TituloPagarAnexos);
  // Each opening refreshes the buttons, so reabreAnexos needs no separate call after an insert or
  // a delete.
  Q_TituloPagarAnexos.afterOpen = [this](DataSet&) { habilitaBotoesAnexos(); };
  Q_TituloPagarAnexos.afterInsert = [this](DataSet& ds) { Q_TituloPagarAnexosAfterInsert(ds); };
  Q_TituloPagarAnexos.beforePost = [this](DataSet& ds) { Q_TituloPagarAnexosBeforePost(ds); };
  Q_TituloPagarAnexos.afterPost = [this](DataSet& ds) { Q_TituloPagarAnexosAfterPost(ds); };
}

// ---------------------------------------------------------------- occurrences

void TF_Titulo_Pagar_Detalhe::reabreOcorrencias() { reabrePeloTitulo(Q_HistoricoOcorrencia, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")); }

// Saves the title by the route of the current flow and leaves it in edit state. Callers use it
// because a child row needs a stored title, and because RecarregaTitulo later overwrites the row
// with stored values, which would discard changes not yet saved.
void TF_Titulo_Pagar_Detalhe::gravaTituloAntes() {
  DataSet& t = *MainTable;
  if (fluxoDevolucao())
    Gravar();
  else
    Grava();
  if (!editando(&t))
    t.edit();
}

// Saves the title where needed, lets the occurrence form add the row, then re-reads the title and
// the list. The title is in insert or edit state when it ends.
void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TComponent*) {
  DataSet& t = *MainTable;
  // A title in Edit is saved first only while DATA_BAIXA is null. With DATA_BAIXA filled it is not
  // saved, and the re-read below replaces whatever was changed on screen.
  if (t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && t.state() == DataSetState::Edit)
    gravaTituloAntes();
  // The state is read again here, after the possible save above. A new title is saved whatever its
  // DATA_BAIXA, since the occurrence stores its key.
  if (t.state() == DataSetState::Insert)
    gravaTituloAntes();
  zorda::data::Query* q = &Q_HistoricoOcorrencia;
  ocorrencia_->NovoRegistro(q);
  // Comes after the form closes, as an occurrence type can be set to change the title's own data
  // in the database.
  RecarregaTitulo();
  if (!editando(&t))
    t.edit();
  reabreOcorrencias();
}

// Refuses in this order: nothing selected, no general right to delete occurrences, no permission
// for this type, and a row that belongs to a logistics occurrence. Only then is the row deleted
// and the title read again.
void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TComponent*) {
  zorda::data::Query* q = &Q_HistoricoOcorrencia;
  if (!q->isActive() || q->isEmpty())
    return;
  DataSet& t = *MainTable;
  {
    // One query answers both permission questions for the connected database user. A user with no
    // row in FUNCIONARIO is treated as having no right to delete; one with
    // PERMITE_EXCLUIR_OCORRENCIA = 1 but PERMISSAO = 0 gets the second message.
    auto p = novaQuery(QStringLiteral("SELECT NVL(F.PERMITE_EXCLUIR_OCORRENCIA, 0) PERMITE_EXCLUIR_OCORRENCIA,"
                                      " ZORDA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR) PERMISSAO"
                                      " FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(USER)"));
    p->paramByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(q->fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).value());
    p->open();
    if (p->isEmpty() || p->fieldByName(QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")).asInteger() == 0) {
      MessageDlg(texto("Usuário não possui permissão para excluir a Ocorrência !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      return;
    }
    if (p->fieldByName(QStringLiteral("PERMISSAO")).asInteger() == 0) {
      MessageDlg(texto("Operação não permitida! Usuário: \"") + RetornaUsuario() +
                     texto("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return;
    }
  }
  if (t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && t.state() == DataSetState::Edit)
    gravaTituloAntes();
  // The subquery gives NULL when no logistics row points to this occurrence, and only a number
  // above zero blocks the deletion.
  const int logistica = q->fieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).asInteger();
  if (logistica > 0) {
    MessageDlg(texto("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") + QString::number(logistica) +
                   texto("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // The return flow deletes directly in the dataset; the other goes through the occurrence form.
  // Q_HistoricoOcorrenciaBeforeDelete is tied to the dataset and can still stop the direct
  // deletion.
  if (fluxoDevolucao())
    q->deleteRecord();
  else
    ocorrencia_->ExcluiRegistro(q);
  RecarregaTitulo();
  if (!editando(&t))
    t.edit();
}

// Fills the key, the title link, the user and both dates as soon as the row is inserted. The
// title's key is copied at this moment, so the title must already have one.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(DataSet& ds) {
  // The server is asked once and the result used twice, so both dates fall on the same day: at
  // 15:42, DATA gets that day at 00:00 and DATA_CRIACAO keeps 15:42.
  const QDateTime agora = RetornaDataServidor();
  ds.fieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_HISTORICO_OCORRENCIA")));
  ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  ds.fieldByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
  ds.fieldByName(QStringLiteral("DATA")).setValue(QDateTime(agora.date(), QTime(0, 0)));
  ds.fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(agora);
}

// Last check before the row is accepted; Abort stops the post. The permission is tested again
// because a post can come without the code field having been left.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(DataSet& ds) {
  // The form may not exist or its field may be hidden or disabled, so focus is moved only when the
  // field can take it.
  auto focoNoCodigo = [this] {
    if (ocorrencia_ && ocorrencia_->DBEdit1->isEnabled() && ocorrencia_->DBEdit1->isVisible())
      ocorrencia_->DBEdit1->setFocus();
  };
  auto q = novaQuery(QStringLiteral("SELECT O.DESCRICAO, ZORDA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) PERMISSAO"
                                    " FROM ZORDA_FIN.OCORRENCIA_PAGAR O WHERE O.ID_OCORRENCIA_PAGAR = :ID"));
  q->paramByName(QStringLiteral("ID")).setValue(ds.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).value());
  q->open();
  if (!q->isEmpty() && q->fieldByName(QStringLiteral("PERMISSAO")).asInteger() == 0) {
    MessageDlg(mensagemOcorrenciaNaoPermitida(RetornaUsuario(), q->fieldByName(QStringLiteral("DESCRICAO")).asString()), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    focoNoCodigo();
    Abort();
  }
  // Types without a typed complement pass because the occurrence form stores "." for them.
  if (ds.fieldByName(QStringLiteral("COMPLEMENTO")).asString().isEmpty()) {
    MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    focoNoCodigo();
    Abort();
  }
}

// Builds the log text from the title in the list, not from the occurrence just posted. With no
// list, or with its query closed, Log_Zorda keeps its former value.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(DataSet&) {
  TF_Titulo_Pagar* l = lista();
  if (!l || !l->Q_TituloPagar.isActive())
    return;
  DataSet& t = l->Q_TituloPagar;
  // The reference return type is written out because a deduced one would return a copy of the
  // field.
  auto c = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QLatin1String(nome)); };
  l->Log_Zorda = QStringLiteral("Chave: ") + c("SEQUENCIAL_TITULO_PAGAR").asString() + QStringLiteral("; Emissao: ") + c("DATA_EMISSAO").asString() +
                 QStringLiteral("; Vencimento: ") + c("DATA_VENCIMENTO").asString() + QStringLiteral("; Valor: ") + formataValor(c("VALOR").asCurrency()) +
                 QStringLiteral("; Baixa: ") + c("DATA_BAIXA").asString() + QStringLiteral("; Valor Pago: ") +
                 formataValor(c("VALOR_PAGO").asCurrency()) + texto("; Local de cobrança: ") + c("CODIGO_EMPRESA_LOCAL").asString();
}

// Holds two rules. Rows generated from an entry note are never deleted here, and occurrences that
// update the title can only be removed from the newest back to the oldest. Abort cancels the
// deletion.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(DataSet& ds) {
  // All three conditions are required: a linked entry note, ORIGEM "A" and an observation
  // beginning with "(CVF)". Editing that prefix out of the observation would take the row out of
  // this rule.
  if (!ds.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull() && ds.fieldByName(QStringLiteral("ORIGEM")).asString() == u"A" &&
      ds.fieldByName(QStringLiteral("OBSERVACAO")).asString().startsWith(QStringLiteral("(CVF)"))) {
    MessageDlg(texto("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo."
                     " Por favor verifique."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  const QVariant tipo = ds.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).value();
  // ULTIMA is the newest DATA_CRIACAO among the title's stored occurrences whose type has
  // ATUALIZA_TITULO = 1, whatever type is being deleted.
  auto q = novaQuery(QStringLiteral(
      "SELECT NVL(O.ATUALIZA_TITULO, 0) ATUALIZA_TITULO, (SELECT MAX(H.DATA_CRIACAO) FROM ZORDA_FIN.HISTORICO_OCORRENCIA H"
      " JOIN ZORDA_FIN.OCORRENCIA_PAGAR X ON X.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = :TITULO AND X.ATUALIZA_TITULO = 1) ULTIMA"
      " FROM ZORDA_FIN.OCORRENCIA_PAGAR O WHERE O.ID_OCORRENCIA_PAGAR = :ID"));
  q->paramByName(QStringLiteral("TITULO")).setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->paramByName(QStringLiteral("ID")).setValue(tipo);
  q->open();
  // Types that do not update the title may be deleted in any order.
  if (q->isEmpty() || q->fieldByName(QStringLiteral("ATUALIZA_TITULO")).asInteger() != 1)
    return;
  const zorda::data::Field& ultima = q->fieldByName(QStringLiteral("ULTIMA"));
  // With updating occurrences created at 09:00, 10:00 and 11:00, ULTIMA is 11:00: deleting the
  // 10:00 one is refused, deleting the 11:00 one passes. The comparison is exact, so the row must
  // carry DATA_CRIACAO as the database stores it.
  if (!ultima.isNull() && ultima.asDateTime() != ds.fieldByName(QStringLiteral("DATA_CRIACAO")).asDateTime()) {
    MessageDlg(texto("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas"
                     " de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

// Opens the viewer on the selected occurrence. An empty observation opens nothing, and the text
// shown is the shortened one from the query.
void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TComponent*) {
  if (DBGrid4->SelectedIndex() != 4 || !Q_HistoricoOcorrencia.isActive() || Q_HistoricoOcorrencia.isEmpty())
    return;
  const QString observacao = Q_HistoricoOcorrencia.fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).asString();
  if (observacao.isEmpty())
    return;
  auto* visor = zorda::ui::create<TF_Titulo_Pagar_Ocorrencia>(this);
  // The viewer is released on both ways out; an exception is passed on after that.
  try {
    visor->mObservacao->appendPlainText(observacao);
    visor->ShowModal();
  } catch (...) {
    visor->Release();
    throw;
  }
  visor->Release();
  if (Q_HistoricoOcorrencia.state() == DataSetState::Browse)
    Q_HistoricoOcorrencia.edit();
}

// Brings the title on screen in line with the database after an occurrence was added or deleted,
// reopens the costs and sets the state of the header fields again.
void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
  DataSet& t = *MainTable;
  auto q = novaQuery(QLatin1String(kTituloGravado));
  q->paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  // A title still in Insert has no stored version to copy, and a key that is not found leaves the
  // row as it is. The steps after this block run in either case.
  if (!q->isEmpty() && t.state() != DataSetState::Insert) {
    // The stored values become the row's stored state: nothing is written, nothing stays pending.
    if (!editando(&t))
      t.edit();
    // Copying goes by column name. Columns the title dataset lacks are skipped, as are calculated,
    // lookup and read-only fields, so adding a column to the SELECT is enough to have it refreshed
    // when a matching field exists.
    for (zorda::data::Field* coluna : q->fields()) {
      zorda::data::Field* f = t.findField(coluna->fieldName());
      if (f && f->fieldKind() == zorda::data::FieldKind::Data && !f->readOnly())
        f->setValue(coluna->value());
    }
    t.keepEditAsStored();
  }
  reabreCustos();
  // While an entry note is in use, neither the locks nor the visibility below are touched.
  if (!notaEntradaEmUso()) {
    // The list type is spelled out because pointers to different widget classes cannot be deduced
    // to one type inside braces.
    for (QWidget* w : std::initializer_list<QWidget*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
                                                      DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
      w->setEnabled(false);
    const QString origem = t.fieldByName(QStringLiteral("ORIGEM")).asString();
    // The label and TabSheet6 appear only for ORIGEM "M", "T" or "A"; any other value, including
    // an empty one, hides both.
    const bool nota = origem == u"M" || origem == u"T" || origem == u"A";
    Label32->setVisible(nota);
    TabSheet6->setTabVisible(nota);
  }
}

// ---------------------------------------------------------------- attachments

void TF_Titulo_Pagar_Detalhe::reabreAnexos() { reabrePeloTitulo(Q_TituloPagarAnexos, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")); }

// Modifying and deleting need a row, so the buttons and their menu items follow the dataset
// together. A closed query counts as empty.
void TF_Titulo_Pagar_Detalhe::habilitaBotoesAnexos() {
  const bool tem = Q_TituloPagarAnexos.isActive() && !Q_TituloPagarAnexos.isEmpty();
  B_ModificaAnexos->setEnabled(tem);
  B_ExcluiAnexos->setEnabled(tem);
  ModificaAnexo1->Enabled = tem;
  ExcluiAnexo1->Enabled = tem;
}

// Adding needs no existing row, so it is enabled even when the list is empty.
void TF_Titulo_Pagar_Detalhe::tabAnexosShow() {
  habilitaBotoesAnexos();
  B_AdicionaAnexos->setEnabled(true);
  AdicionaAnexo1->Enabled = true;
}

// Adds only while the title is in insert or edit state. Unlike the occurrences, a title in Edit is
// not saved first: no re-read of the title follows, so its pending changes stay on screen.
void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TComponent*) {
  if (!B_AdicionaAnexos->isEnabled())
    return;
  DataSet& t = *MainTable;
  zorda::data::Query* q = &Q_TituloPagarAnexos;
  if (editando(&t)) {
    if (fluxoDevolucao()) {
      // The attachment stores the title's key, so a new title is saved before the row is inserted.
      if (t.state() == DataSetState::Insert)
        Gravar();
      q->insert();
      // This route opens the form directly, so it must be given its dataset first; NovoRegistro
      // and AlteraRegistro receive it as an argument.
      anexos_->MainTable = q;
      anexos_->ShowModal();
    } else {
      if (t.state() == DataSetState::Insert) {
        Grava();
        if (!editando(&t))
          t.edit();
      }
      anexos_->NovoRegistro(q);
    }
  }
  // The title goes back to edit state unless v_nota_entrada_fechado is set.
  if (!v_nota_entrada_fechado && !editando(&t))
    t.edit();
  reabreAnexos();
}

// Saves a new title, then hands the selected attachment to the form by the route of the current
// flow. The test for an empty list comes after the save, so it sees the list as the save left it.
void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TComponent*) {
  if (!B_ModificaAnexos->isEnabled())
    return;
  DataSet& t = *MainTable;
  zorda::data::Query* q = &Q_TituloPagarAnexos;
  if (t.state() == DataSetState::Insert)
    gravaTituloAntes();
  if (!q->isActive() || q->isEmpty())
    return;
  if (fluxoDevolucao()) {
    // A row already in insert or edit keeps its state and its pending values.
    if (!editando(q))
      q->edit();
    anexos_->MainTable = q;
    anexos_->ShowModal();
  } else {
    anexos_->AlteraRegistro(q);
  }
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TComponent*) {
  if (!B_ExcluiAnexos->isEnabled())
    return;
  zorda::data::Query* q = &Q_TituloPagarAnexos;
  if (!q->isActive() || q->isEmpty())
    return;
  if (fluxoDevolucao())
    q->deleteRecord();
  else
    anexos_->ExcluiRegistro(q);
  // Reopening fires afterOpen, so deleting the last attachment also disables Modifica and Exclui.
  reabreAnexos();
}

// Supplies the two keys the user does not see; the title link comes from the current title, which
// B_AdicionaAnexosClick saves first when it is new.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(DataSet& ds) {
  ds.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
  ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
}

// Both the file and the description are required. The file is tested first, so a row missing both
// shows only the message about the file.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(DataSet& ds) {
  if (ds.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().isEmpty()) {
    MessageDlg(texto("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (ds.fieldByName(QStringLiteral("DESCRICAO")).asString().isEmpty()) {
    MessageDlg(texto("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    Abort();
  }
}

// Writes the row first and the file content second. The order matters: the content goes in with an
// UPDATE by id, and a new row held only in the cache would not be found by it.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost(DataSet& ds) {
  // Applied at once, and forgotten by the cache, so the editor's own save finds nothing to apply again.
  ds.applyUpdates();
  ds.commitUpdates();
  // No file chosen in this edit, for example when only the description changed: the content
  // already stored is kept.
  if (!anexos_ || anexos_->arquivoAnexado.isEmpty())
    return;
  QFile f(anexos_->arquivoAnexado);
  if (!f.open(QIODevice::ReadOnly))
    throw zorda::ui::Error(texto("Não foi possível ler o arquivo ") + anexos_->arquivoAnexado + QStringLiteral(": ") + f.errorString());
  const QByteArray conteudo = f.readAll();
  auto upd = novaQuery(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR_ANEXOS\n   SET ARQUIVO = :ARQUIVO\nWHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"));
  // The whole file is read into memory and bound as a BLOB, since the dataset has no ARQUIVO
  // column to carry it.
  upd->paramByName(QStringLiteral("ARQUIVO")).setAsBlob(conteudo);
  upd->paramByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).setValue(ds.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).value());
  upd->execSql();
  // Forgotten once written, so the next post does not store this file again under another
  // attachment.
  anexos_->arquivoAnexado.clear();
}

// Fetches the content of the selected attachment only when it is to be opened, by id. Does nothing
// if the row is no longer in the table.
void TF_Titulo_Pagar_Detalhe::AbreArquivoAnexo() {
  if (!Q_TituloPagarAnexos.isActive() || Q_TituloPagarAnexos.isEmpty())
    return;
  auto q = novaQuery(QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZORDA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID"));
  q->paramByName(QStringLiteral("ID")).setValue(Q_TituloPagarAnexos.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).value());
  q->open();
  if (q->isEmpty())
    return;
  // Fields are taken by position: 0 is the name and 1 the content, so the order in the SELECT must
  // stay.
  abreArquivoAnexo(q->field(0).asString(), q->field(1).asBytes());
}

}  // namespace zorda::finance::payables
