// The title editor's tabs "Instruções" and "Observações". Instructions are written by the record
// editor TF_Titulo_Receber_Novo_Detalhe_Instrucao in its own transaction, with the title row re-read
// inside it; one that went to or came from the bank is no longer deleted, title-changing ones go
// newest first. Observation lines (day, note, series, value) are written by the editor itself, and
// only complete lines reach the database.
#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "framework/C_EntryGrid2.h"
#include "framework/DataModule_Library.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

bool podeFocar(QWidget* w) { return w && w->isEnabled() && !w->isHidden(); }

const char* const kSqlInstrucao = R"SQL(SELECT I.DATA, I.DATA_CRIACAO, I.CODIGO_INSTRUCAO_COBRANCA, I.USUARIO, I.COMPLEMENTO, I.SEQUENCIAL_INSTRUCAO_RECEBER,
       I.SEQUENCIAL_TITULO_RECEBER, I.SITUACAO_APROVACAO, I.ID_BOLETIM_OCORRENCIA_DEV, I.OBSERVACAO, I.USUARIO_CRIACAO USERNAME,
       C.DESCRICAO, C.NECESSITA_APROVACAO, C.CAMPO_MODIFICACAO, R.NUMERO_REMESSA, R.DATA_REMESSA, RT.SEQUENCIAL_RETORNO, RT.DATA_RETORNO,
       SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,
       (SELECT MAX(A.USUARIO) FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V'
           AND A.DATA = (SELECT MAX(B.DATA) FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO B
                          WHERE B.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND B.TIPO = 'V')) USUARIO_VISTO,
       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'V') DATA_VISTO,
       (SELECT MAX(A.USUARIO) FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A'
           AND A.DATA = (SELECT MAX(B.DATA) FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO B
                          WHERE B.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND B.TIPO = 'A')) USUARIO_APROVACAO,
       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER AND A.TIPO = 'A') DATA_APROVACAO
  FROM ZORDA_FIN.INSTRUCAO_TITULO I
  JOIN ZORDA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA
  LEFT JOIN ZORDA_FIN.REMESSA R ON R.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA
  LEFT JOIN ZORDA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO
 WHERE I.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY I.DATA_CRIACAO, I.SEQUENCIAL_INSTRUCAO_RECEBER)SQL";

const char* const kSqlObservacao = R"SQL(SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 DIA, OBSERVACAO2 N_NOTA,
       OBSERVACAO3 SERIE, OBSERVACAO4 VALOR
  FROM ZORDA_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY ID_TITULO_RECEBER_OBSERVACAO)SQL";

const QString kDevolucaoFinanceira = QString::fromUtf8(
    "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a manutenção da "
    "instrução.");

bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::criaAbaInstrucoes() {
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Instrucao_Titulo.setConnection(db);
  Q_Instrucao_Titulo.sql().setText(QString::fromUtf8(kSqlInstrucao));
  Q_Instrucao_Titulo.setCachedUpdates(true);
  Upd_Instrucao_Titulo.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO,"
      " COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER,"
      " :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)"));
  Upd_Instrucao_Titulo.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER"));
  Upd_Instrucao_Titulo.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER"));
  Q_Instrucao_Titulo.setUpdateObject(&Upd_Instrucao_Titulo);
  Q_Instrucao_Titulo.onNewRecord = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_INSTRUCAO_TITULO")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(campo("CHAVE").value());
    d.fieldByName(QStringLiteral("USUARIO")).setValue(RetornaUid());
    d.fieldByName(QStringLiteral("USERNAME")).setValue(RetornaUsuario());
    const QDateTime agora = RetornaDataServidor();
    d.fieldByName(QStringLiteral("DATA")).setValue(agora);
    d.fieldByName(QStringLiteral("DATA_CRIACAO")).setValue(agora);
  };
  Q_Instrucao_Titulo.beforePost = [this](zorda::data::DataSet&) { instrucaoAntesDeGravar(); };
  Q_Instrucao_Titulo.beforeDelete = [this](zorda::data::DataSet&) { instrucaoAntesDeExcluir(); };
  Q_Instrucao_Titulo.afterScroll = [this](zorda::data::DataSet&) { habilitaBotoesInstrucao(); };
  Q_Instrucao_Titulo.afterOpen = [this](zorda::data::DataSet& d) {
    habilitaBotoesInstrucao();
    d.fieldByName(QStringLiteral("DATA")).setDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN"));
  };

  tsInstrucao = new TTabSheet(this, PageControl1, QStringLiteral("tsInstrucao"), texto("Instruções"));
  auto* lay = new QVBoxLayout(tsInstrucao);
  DBGrid_Instrucao = new TDBGrid(this, tsInstrucao, QStringLiteral("DBGrid_Instrucao"));
  DBGrid_Instrucao->setDataSource(&DSQ_Instrucao_Titulo);
  DBGrid_Instrucao->setColumns(
      {readOnlyColumn("SEQUENCIAL_INSTRUCAO_RECEBER", "Chave", 60), readOnlyColumn("DATA", "Data", 110), readOnlyColumn("USERNAME", "Usuário", 90),
       readOnlyColumn("CODIGO_INSTRUCAO_COBRANCA", "Instrução", 60), readOnlyColumn("DESCRICAO", "Descrição", 200),
       readOnlyColumn("COMPLEMENTO", "Complemento", 90), readOnlyColumn("OBSERVACAO_MOSTRAR", "Observação", 200),
       readOnlyColumn("NUMERO_REMESSA", "Remessa", 60), readOnlyColumn("SEQUENCIAL_RETORNO", "Retorno", 60),
       readOnlyColumn("DATA_REMESSA", "Data Remessa", 90), readOnlyColumn("DATA_RETORNO", "Data Retorno", 90),
       readOnlyColumn("USUARIO_VISTO", "Usuário Visto", 90), readOnlyColumn("DATA_VISTO", "Data Visto", 120),
       readOnlyColumn("USUARIO_APROVACAO", "Usuário Aprovação", 90), readOnlyColumn("DATA_APROVACAO", "Data Aprovação", 120),
       readOnlyColumn("DATA_CRIACAO", "Data Criação", 120)});
  DBGrid_Instrucao->ReadOnly = true;
  DBGrid_Instrucao->setToolTip(texto("Duplo clique para mostrar a observação"));
  DBGrid_Instrucao->OnDblClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe>(this, &TF_Titulo_Receber_Novo_Detalhe::DBGrid_InstrucaoDblClick);
  DBGrid_Instrucao->OnTitleClick = [this](TComponent*, int coluna) { OrdenaPorColuna(DBGrid_Instrucao, coluna); };
  lay->addWidget(DBGrid_Instrucao);
  auto* botoes = new QHBoxLayout;
  auto botao = [&](const char* nome, const char* legenda, void (TF_Titulo_Receber_Novo_Detalhe::*handler)(TComponent*)) {
    auto* b = new TSpeedButton(this, tsInstrucao, QString::fromUtf8(nome), texto(legenda));
    b->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe>(this, handler);
    botoes->addWidget(b);
    return b;
  };
  b_Adi_Instrucao = botao("b_Adi_Instrucao", "Adiciona", &TF_Titulo_Receber_Novo_Detalhe::b_Adi_InstrucaoClick);
  b_Mod_Instrucao = botao("b_Mod_Instrucao", "Modifica", &TF_Titulo_Receber_Novo_Detalhe::b_Mod_InstrucaoClick);
  b_Exc_Instrucao = botao("b_Exc_Instrucao", "Exclui", &TF_Titulo_Receber_Novo_Detalhe::b_Exc_InstrucaoClick);
  botoes->addStretch();
  lay->addLayout(botoes);
  PopupInstrucao = new TPopupMenu(this, QStringLiteral("PopupInstrucao"));
  Adiciona_Instrucao1 = new TMenuItem(this, PopupInstrucao, QStringLiteral("Adiciona_Instrucao1"), QStringLiteral("Adiciona"), ShortCut(VK_INSERT));
  Adiciona_Instrucao1->OnClick = [this](TComponent*) {
    if (b_Adi_Instrucao->isEnabled())
      b_Adi_Instrucao->Click();
  };
  Exclui_Instrucao1 = new TMenuItem(this, PopupInstrucao, QStringLiteral("Exclui_Instrucao1"), QStringLiteral("Exclui"),
                                    ShortCut(VK_DELETE, Qt::ControlModifier));
  Exclui_Instrucao1->OnClick = [this](TComponent*) {
    if (b_Exc_Instrucao->isEnabled())
      b_Exc_Instrucao->Click();
  };
  DBGrid_Instrucao->PopupMenu = PopupInstrucao;
  detalheInstrucao = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this, &DSQ_Instrucao_Titulo);
}

void TF_Titulo_Receber_Novo_Detalhe::criaAbaObservacoes() {
  Q_Observacao.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_Observacao.sql().setText(QString::fromUtf8(kSqlObservacao));
  Q_Observacao.setCachedUpdates(true);
  Upd_Observacao.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2,"
      " OBSERVACAO3, OBSERVACAO4) VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)"));
  Upd_Observacao.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.TITULO_RECEBER_OBSERVACAO SET SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 = :DIA,"
      " OBSERVACAO2 = :N_NOTA, OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO"));
  Upd_Observacao.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER_OBSERVACAO WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO"));
  Q_Observacao.setUpdateObject(&Upd_Observacao);
  Q_Observacao.onNewRecord = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_RECEBER_OBSERVACAO")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(campo("CHAVE").value());
  };
  Q_Observacao.afterPost = [this](zorda::data::DataSet&) { descartaObservacaoIncompleta(); };
  Q_Observacao.afterOpen = [](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
  };

  tsObservacao = new TTabSheet(this, PageControl1, QStringLiteral("tsObservacao"), texto("Observações"));
  auto* lay = new QVBoxLayout(tsObservacao);
  DBGrid_Observacao = new TDBGrid(this, tsObservacao, QStringLiteral("DBGrid_Observacao"));
  DBGrid_Observacao->setDataSource(&DS_Observacao);
  DBGrid_Observacao->setColumns({TColumn{QStringLiteral("DIA"), QStringLiteral("Dia"), 80},
                                 TColumn{QStringLiteral("N_NOTA"), texto("Nota Nº"), 100},
                                 TColumn{QStringLiteral("SERIE"), texto("Série"), 60},
                                 TColumn{QStringLiteral("VALOR"), QStringLiteral("Valor"), 100}});
  DBGrid_Observacao->OnTitleClick = [this](TComponent*, int coluna) { OrdenaPorColuna(DBGrid_Observacao, coluna); };
  lay->addWidget(DBGrid_Observacao);
  auto* botoes = new QHBoxLayout;
  auto botao = [&](const char* nome, const char* legenda, void (TF_Titulo_Receber_Novo_Detalhe::*handler)(TComponent*)) {
    auto* b = new TSpeedButton(this, tsObservacao, QString::fromUtf8(nome), texto(legenda));
    b->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe>(this, handler);
    botoes->addWidget(b);
    return b;
  };
  b_Adi_Observacao = botao("b_Adi_Observacao", "Adiciona", &TF_Titulo_Receber_Novo_Detalhe::b_Adi_ObservacaoClick);
  b_Mod_Observacao = botao("b_Mod_Observacao", "Modifica", &TF_Titulo_Receber_Novo_Detalhe::b_Mod_ObservacaoClick);
  b_Exc_Observacao = botao("b_Exc_Observacao", "Exclui", &TF_Titulo_Receber_Novo_Detalhe::b_Exc_ObservacaoClick);
  botoes->addStretch();
  lay->addLayout(botoes);
}

void TF_Titulo_Receber_Novo_Detalhe::abreInstrucoes() {
  Q_Instrucao_Titulo.close();
  Q_Instrucao_Titulo.paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
  Q_Instrucao_Titulo.open();
}

void TF_Titulo_Receber_Novo_Detalhe::abreObservacoes() {
  Q_Observacao.close();
  Q_Observacao.paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
  Q_Observacao.open();
}

void TF_Titulo_Receber_Novo_Detalhe::habilitaBotoesInstrucao() {
  zorda::data::Query& q = Q_Instrucao_Titulo;
  const bool linha = q.isActive() && !q.isEmpty();
  const bool exclui = linha && vazio(q.fieldByName(QStringLiteral("SEQUENCIAL_RETORNO"))) && vazio(q.fieldByName(QStringLiteral("NUMERO_REMESSA")));
  b_Exc_Instrucao->setEnabled(exclui);
  Exclui_Instrucao1->Enabled = exclui;
  const bool aprovada = linha && q.fieldByName(QStringLiteral("NECESSITA_APROVACAO")).asInteger() == 1 &&
                        q.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString() == u"A";
  b_Mod_Instrucao->setEnabled(linha && (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 0 || !aprovada));
}

void TF_Titulo_Receber_Novo_Detalhe::instrucaoAntesDeGravar() {
  zorda::data::Query& q = Q_Instrucao_Titulo;
  zorda::data::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
  if (codigo.isNull()) {
    if (podeFocar(detalheInstrucao->DBEdit_Codigo))
      detalheInstrucao->DBEdit_Codigo->setFocus();
    throw Error(texto("É necessário informar uma instrução de cobrança! Por Favor verifique! ."));
  }
  auto c = consulta(QStringLiteral("SELECT CAMPO_MODIFICACAO, DESCRICAO, ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA)"
                                   " FROM ZORDA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                    {{"CODIGO", codigo.value()}});
  if (c->isEmpty() || c->field(2).asInteger() != 1) {
    MessageDlg(mensagemPermissaoInstrucao(RetornaUsuario(), c->isEmpty() ? QString() : c->field(1).asString()), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  if (c->field(0).asString() == u"I") {
    MessageBox(texto("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa específico para "
                     "inclusão de instruções -> \"Cadastro de Instruções\""),
               texto(".:: Atenção ::."), MB_OK | MB_ICONINFORMATION);
    Abort();
  }
  q.fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).setValue(q.fieldByName(QStringLiteral("OBSERVACAO")).value());
  if (!q.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).isNull())
    throw Error(kDevolucaoFinanceira);
  if (podeFocar(detalheInstrucao->DBEdit_Complemento) && vazio(q.fieldByName(QStringLiteral("COMPLEMENTO"))))
    throw Error(texto("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
}

void TF_Titulo_Receber_Novo_Detalhe::instrucaoAntesDeExcluir() {
  zorda::data::Query& q = Q_Instrucao_Titulo;
  const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value();
  auto atualiza = consulta(QStringLiteral("SELECT ATUALIZA_TITULO FROM ZORDA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                           {{"CODIGO", codigo}});
  if (!atualiza->isEmpty() && atualiza->field(0).asInteger() == 1) {
    auto ultima = consulta(QStringLiteral("SELECT MAX(I.DATA_CRIACAO) FROM ZORDA_FIN.INSTRUCAO_TITULO I, ZORDA_FIN.INSTRUCAO_COBRANCA C"
                                          " WHERE C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA AND C.ATUALIZA_TITULO = 1"
                                          " AND I.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                           {{"CHAVE", campo("CHAVE").value()}});
    if (ultima->field(0).asDateTime() != q.fieldByName(QStringLiteral("DATA_CRIACAO")).asDateTime())
      throw Error(texto("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de "
                        "acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída."));
  }
  if (!q.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).isNull())
    throw Error(kDevolucaoFinanceira);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Adi_InstrucaoClick(TComponent*) {
  if (editando()) {
    if (!lista_->modoDevolucao() && RegistroAlterado(MainTable))
      Grava();
    if (!editando())
      MainTable->edit();
  }
  detalheInstrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
  if (!Q_Instrucao_Titulo.isActive())
    abreInstrucoes();
  zorda::data::Query* q = &Q_Instrucao_Titulo;
  detalheInstrucao->NovoRegistro(q);
  if (campo("VALOR_ATUALIZADO").asFloat() == 0)
    gerou_abatimento_integral = 1;
  travasInstrucao();
  if (!editando())
    MainTable->edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_InstrucaoClick(TComponent*) {
  if (!Q_Instrucao_Titulo.isActive() || Q_Instrucao_Titulo.isEmpty())
    return;
  if (editando()) {
    Grava();
    if (!editando())
      MainTable->edit();
  }
  detalheInstrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
  zorda::data::Query* q = &Q_Instrucao_Titulo;
  detalheInstrucao->AlteraRegistro(q);
  if (!editando())
    MainTable->edit();
}

void TF_Titulo_Receber_Novo_Detalhe::b_Exc_InstrucaoClick(TComponent*) {
  if (!Q_Instrucao_Titulo.isActive() || Q_Instrucao_Titulo.isEmpty())
    return;
  auto p = consulta(QStringLiteral("SELECT F.PERMITE_EXCLUIR_INSTRUCOES, ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO)"
                                   " FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(USER)"),
                    {{"CODIGO", Q_Instrucao_Titulo.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value()}});
  const int permiteExcluir = p->isEmpty() ? 0 : p->field(0).asInteger();
  const int permissao = p->isEmpty() ? 0 : p->field(1).asInteger();
  if (permiteExcluir == 0) {
    MessageDlg(texto("Usuário não possui permissão para excluir a Instrução !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (permissao == 0) {
    MessageDlg(texto("Operação não permitida! Usuário: \"") + RetornaUsuario() +
                   texto("\", não tem permissão na instrução de cobrança.  Por favor, verifique!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  detalheInstrucao->OnCommit = [this](bool) { AtualizaTituloReceber(); };
  zorda::data::Query* q = &Q_Instrucao_Titulo;
  detalheInstrucao->ExcluiRegistro(q);
  travasInstrucao();
  if (!editando())
    MainTable->edit();
}

void TF_Titulo_Receber_Novo_Detalhe::DBGrid_InstrucaoDblClick(TComponent*) {
  if (!Q_Instrucao_Titulo.isActive() || Q_Instrucao_Titulo.isEmpty() || vazio(Q_Instrucao_Titulo.fieldByName(QStringLiteral("OBSERVACAO"))))
    return;
  auto* f = zorda::ui::create<TF_Titulo_Receber_Novo_Observacao_Instrucao>(this, &DSQ_Instrucao_Titulo);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->DBMemo_Observacao->setReadOnly(true);
  f->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::descartaObservacaoIncompleta() {
  zorda::data::Query& q = Q_Observacao;
  if (vazio(q.fieldByName(QStringLiteral("DIA"))) || q.fieldByName(QStringLiteral("VALOR")).isNull())
    q.deleteRecord();
}

void TF_Titulo_Receber_Novo_Detalhe::b_Adi_ObservacaoClick(TComponent*) {
  if (inserindo() && !lista_->modoDevolucao()) {
    Grava();
    if (!editando())
      MainTable->edit();
  }
  if (!Q_Observacao.isActive())
    abreObservacoes();
  Q_Observacao.insert();
  DBGrid_Observacao->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ObservacaoClick(TComponent*) {
  if (!Q_Observacao.isActive())
    abreObservacoes();
  if (Q_Observacao.isEmpty())
    Q_Observacao.insert();
  else
    Q_Observacao.edit();
  DBGrid_Observacao->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_Exc_ObservacaoClick(TComponent*) {
  if (!Q_Observacao.isActive() || Q_Observacao.isEmpty())
    return;
  Q_Observacao.deleteRecord();
  Q_Observacao.applyUpdates();
  if (!lista_->modoDevolucao())
    Q_Observacao.commitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::gravaObservacoes() {
  if (!Q_Observacao.isActive())
    return;
  if (Q_Observacao.isEmpty())
    Q_Observacao.insert();
  else if (Q_Observacao.state() == zorda::data::DataSetState::Browse)
    Q_Observacao.edit();
  Q_Observacao.post();
  Q_Observacao.applyUpdates();
}

}  // namespace zorda::finance::receivables
