#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

bool editando(const DataSet* ds) { return ds && (ds->state() == DataSetState::Insert || ds->state() == DataSetState::Edit); }

// The user's employee code (ZORDA_RH.FUNCIONARIO by the database user).
const char* const kFuncionario = "(SELECT F.CODIGO_FUNCIONARIO FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = USER)";

}  // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner, zorda::data::DataSource* dsCusto)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Custo")) {
  setCaption(texto("Distribuição Financeira"));
  auto* layout = new QVBoxLayout(ClientArea);
  auto dbEdit = [this, dsCusto](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QString::fromLatin1(nome));
    e->setDataSource(dsCusto);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  auto dbText = [this, dsCusto](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBText(this, pai, QString::fromLatin1(nome));
    e->setDataSource(dsCusto);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  auto botao = [this](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QString::fromLatin1(nome), QStringLiteral("...")); };
  auto rotulo = [this](QWidget* pai, const char* nome, const char* textoRotulo) {
    return new TLabel(this, pai, QString::fromLatin1(nome), QString::fromUtf8(textoRotulo));
  };

  auto* valor = new QHBoxLayout;
  DBEdit1 = dbEdit(ClientArea, "DBEdit1", "VALOR");
  lblADistribuir = rotulo(ClientArea, "lblADistribuir", "");
  valor->addWidget(rotulo(ClientArea, "lblValor", "Valor"));
  valor->addWidget(DBEdit1);
  valor->addWidget(rotulo(ClientArea, "lblTituloADistribuir", "A Distribuir"));
  valor->addWidget(lblADistribuir);
  layout->addLayout(valor);

  grpDestino = new TGroupBox(this, ClientArea, QStringLiteral("grpDestino"), QStringLiteral("Destino"));
  auto* destino = new QGridLayout(grpDestino);
  lblEmpenho = rotulo(grpDestino, "lblEmpenho", "Empenho");
  DBEdit2 = dbEdit(grpDestino, "DBEdit2", "CODIGO_EMPENHO");
  b_empenho = botao(grpDestino, "b_empenho");
  DBTextEmpenho = dbText(grpDestino, "DBTextEmpenho", "DESCRICAO_EMPENHO");
  DBEdit3 = dbEdit(grpDestino, "DBEdit3", "CODIGO_OBJETO_CUSTO");
  b_objeto = botao(grpDestino, "b_objeto");
  DBTextObjeto = dbText(grpDestino, "DBTextObjeto", "DESCRICAO_OBJETO_CUSTO");
  L_Conta_Contabil = rotulo(grpDestino, "L_Conta_Contabil", "");
  int linha = 0;
  destino->addWidget(lblEmpenho, linha, 0);
  destino->addWidget(DBEdit2, linha, 1);
  destino->addWidget(b_empenho, linha, 2);
  destino->addWidget(DBTextEmpenho, linha++, 3);
  destino->addWidget(rotulo(grpDestino, "lblObjeto", "Objeto Custo"), linha, 0);
  destino->addWidget(DBEdit3, linha, 1);
  destino->addWidget(b_objeto, linha, 2);
  destino->addWidget(DBTextObjeto, linha++, 3);
  destino->addWidget(L_Conta_Contabil, linha++, 0, 1, 4);
  layout->addWidget(grpDestino);

  DBMemo1 = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo1"));
  DBMemo1->setDataSource(dsCusto);
  DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
  layout->addWidget(rotulo(ClientArea, "lblObservacao", "Observaçâo"));
  layout->addWidget(DBMemo1);

  pnlHistorico = new TPanel(this, ClientArea, QStringLiteral("pnlHistorico"));
  auto* historico = new QHBoxLayout(pnlHistorico);
  DBEdit4 = dbEdit(pnlHistorico, "DBEdit4", "CODIGO_HISTORICO");
  btn_historico = botao(pnlHistorico, "btn_historico");
  DBTextHistorico = dbText(pnlHistorico, "DBTextHistorico", "DESCRICAO_HISTORICO");
  historico->addWidget(rotulo(pnlHistorico, "lblHistorico", "Histórico Contábil"));
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, btn_historico, DBTextHistorico})
    historico->addWidget(w);
  layout->addWidget(pnlHistorico);

  DBEdit2->OnExit = bindHandler<TF_Titulo_Pagar_Detalhe_Custo>(this, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit);
  DBEdit3->OnExit = bindHandler<TF_Titulo_Pagar_Detalhe_Custo>(this, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit);
  DBEdit4->OnExit = bindHandler<TF_Titulo_Pagar_Detalhe_Custo>(this, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit);
  b_empenho->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe_Custo>(this, &TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick);
  b_objeto->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe_Custo>(this, &TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick);
  btn_historico->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe_Custo>(this, &TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick);
  for (auto [edit, botao] : {std::pair<TDBEdit*, TSpeedButton*>{DBEdit2, b_empenho}, {DBEdit3, b_objeto}, {DBEdit4, btn_historico}})
    edit->OnKeyDown = [botao = botao](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3 && botao->isEnabled()) {
        key = 0;
        botao->Click();
      }
    };
  FirstTabField = DBEdit1;
  Q_ContaContabil.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_ContaContabil.sql().setText(QStringLiteral(
      "SELECT * FROM (SELECT E.CODIGO_EMPENHO, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,"
      " (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,"
      " CASE WHEN (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1"
      " THEN (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
      " WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,"
      " CASE WHEN (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1"
      " THEN (SELECT MAX(O.DESCRICAO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN ZORDA_GER.OBJETO_CUSTO O"
      " ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END DESCRICAO,"
      " CC.CODIGO_CONTA_CONTABIL, CC.CONTA"
      " FROM ZORDA_GER.EMPENHO E JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
      " WHERE E.CODIGO_EMPENHO = :EMPENHO AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN"
      " (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
      " ORDER BY CC.CODIGO_CONTA_CONTABIL) WHERE ROWNUM = 1"));
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() { destroyComponents(); }

bool TF_Titulo_Pagar_Detalhe_Custo::fluxoDevolucao() const { return F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1; }

void TF_Titulo_Pagar_Detalhe_Custo::mostraADistribuir() {
  TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe.get();
  lblADistribuir->setCaption(editor ? editor->textoADistribuir() : QString());
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit1;
  // What a closed invoice's title locked stays with that title.
  grpDestino->setEnabled(true);
  DBEdit1->setEnabled(true);
  TF_DetailGrid2::FormShow(Sender);
  B_Grava->setEnabled(true);
  Grava1->Enabled = true;
  B_Novo->setEnabled(!fluxoDevolucao());
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  DataSet& c = *MainTable;
  const bool adiantamento = c.fieldByName(QStringLiteral("ORIGEM")).asString() == u"A";
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, b_empenho, DBEdit3, b_objeto})
    w->setEnabled(!adiantamento);
  DBEdit3->setReadOnly(false);
  // A stored row's cost object is checked again as on leaving its field, which shows its account.
  L_Conta_Contabil->setCaption(QString());
  if (c.state() != DataSetState::Insert) {
    try {
      DBEdit3Exit(DBEdit3);
    } catch (const EAbort&) {
    }
  }
  if (c.state() == DataSetState::Edit && plano_contas_unificado == 1)
    verifica_conta_contabil(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
  lblEmpenho->setCaption(plano_contas_unificado == 1 ? texto("Conta Contábil") : QStringLiteral("Empenho"));
  L_Conta_Contabil->setVisible(plano_contas_unificado != 1);
  const QVariant visualiza = RetornaValor(QStringLiteral("ZORDA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"), QStringLiteral("NOME"),
                                          QString(), QStringLiteral("p$_visualiza_historico_titulo_pagar"));
  pnlHistorico->setVisible(!visualiza.isNull() && visualiza.toDouble() == 1);
  TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe.get();
  if (editor && editor->v_nota_entrada_fechado) {
    grpDestino->setEnabled(false);
    DBEdit1->setEnabled(false);
    B_Novo->setEnabled(false);
    B_Grava->setEnabled(false);
  }
  mostraADistribuir();
}

namespace {

// The user's active cost objects, over the alias O.
QString objetosDoUsuario() {
  return QStringLiteral(" O.ATIVO = 1 AND EXISTS (SELECT 1 FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                        " AND OCF.CODIGO_FUNCIONARIO = %1)")
      .arg(QLatin1String(kFuncionario));
}

// The accounts of the unified chart a company may post to (its own or its head company's), over CC.
QString contasDaEmpresa(const QString& empresa) {
  return QStringLiteral(" (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI"
                        " WHERE FI.CODIGO_EMPRESA_FILIAL = %1))")
      .arg(empresa);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Custo::travaObjeto(bool trava) {
  b_objeto->setEnabled(!trava);
  DBEdit3->setReadOnly(trava);
}

void TF_Titulo_Pagar_Detalhe_Custo::carregaContaContabil(const QVariant& empenho) {
  Q_ContaContabil.close();
  Q_ContaContabil.paramByName(QStringLiteral("EMPENHO")).setValue(empenho);
  Q_ContaContabil.paramByName(QStringLiteral("EMPRESA")).setValue(empresaTitulo().toLongLong());
  Q_ContaContabil.open();
}

bool TF_Titulo_Pagar_Detalhe_Custo::variosObjetos() const {
  return Q_ContaContabil.isActive() && !Q_ContaContabil.isEmpty() &&
         Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1;
}

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant& empenho) {
  carregaContaContabil(empenho);
  DataSet& c = *MainTable;
  if (!editando(&c))
    c.edit();
  const int centro = Q_ContaContabil.isEmpty() ? 0 : Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger();
  const int objetos = Q_ContaContabil.isEmpty() ? 0 : Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger();
  if (centro == 1 && objetos == 1) {
    const QVariant objeto = Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
    c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(objeto);
    c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .setValue(QStringLiteral("(") + objeto.toString() + QStringLiteral(") ") +
                  Q_ContaContabil.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed());
    travaObjeto(true);
  } else if (centro != 0) {
    if (c.fieldByName(QStringLiteral("ORIGEM")).asString() != u"A")
      travaObjeto(false);
  } else {
    c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(QVariant());
    c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(QVariant());
    travaObjeto(true);
  }
}

void TF_Titulo_Pagar_Detalhe_Custo::mostraContaContabil() {
  DataSet& c = *MainTable;
  auto q = novaQuery(QStringLiteral("SELECT MAX(CC.CONTA || ' - ' || CC.DESCRICAO) FROM ZORDA_FIS.CONTA_CONTABIL CC"
                                    " WHERE CC.CONTA = ZORDA_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO)"));
  q->paramByName(QStringLiteral("EMPENHO")).setValue(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
  q->paramByName(QStringLiteral("EMPRESA")).setValue(empresaTitulo().toLongLong());
  q->paramByName(QStringLiteral("OBJETO")).setValue(c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
  q->open();
  L_Conta_Contabil->setCaption(q->field(0).asString());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TComponent*) {
  DataSet& c = *MainTable;
  zorda::data::Field& empenho = c.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
  if (!DBEdit2->isEnabled() || empenho.asString().isEmpty())
    return;
  const bool unificado = plano_contas_unificado == 1;
  if (unificado)
    verifica_conta_contabil(empenho.value());
  // The commitments the user may charge: active, financial, of an expense group; unified, a leaf account
  // of the title's company's chart; otherwise linked to one of his cost objects for the company.
  const QString condicao =
      unificado ? QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO AND") +
                      contasDaEmpresa(QStringLiteral(":EMPRESA")) +
                      QStringLiteral(" AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)")
                : QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_GER.EMPENHO_CONTA EC JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                                 " ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                                 " WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND OCF.CODIGO_FUNCIONARIO = %1)")
                      .arg(QLatin1String(kFuncionario));
  auto q = novaQuery(QStringLiteral("SELECT MAX('(' || TRIM(TO_CHAR(E.CODIGO_EMPENHO)) || ') ' || TRIM(E.DESCRICAO)) FROM ZORDA_GER.EMPENHO E"
                                    " JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                                    " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')") +
                     condicao);
  q->paramByName(QStringLiteral("EMPENHO")).setValue(empenho.value());
  q->paramByName(QStringLiteral("EMPRESA")).setValue(F_Titulo_Pagar->Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q->open();
  if (q->field(0).isNull()) {
    MessageDlg(unificado ? texto("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o"
                                 " módulo financeiro! Verifique o cadastro de Conta Contábil!")
                         : texto("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um"
                                 " empenho financeiro! Verifique no cadastro de empenho!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (DBEdit2->isVisible())
      DBEdit2->setFocus();
    Abort();
  }
  c.fieldByName(QStringLiteral("DESCRICAO_EMPENHO")).setValue(q->field(0).value());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TComponent*) {
  DataSet& c = *MainTable;
  zorda::data::Field& objeto = c.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
  if (!DBEdit3->isEnabled()) {
    // Through the commitments of the title's company.
    auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPRESA = :EMPRESA"
                                      " AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_OBJETO_CUSTO = :OBJETO"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(empresaTitulo().toLongLong());
    q->paramByName(QStringLiteral("EMPENHO")).setValue(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    q->paramByName(QStringLiteral("OBJETO")).setValue(objeto.value());
    q->open();
    if (q->field(0).asInteger() > 0)
      mostraContaContabil();
    else
      L_Conta_Contabil->setCaption(QString());
    return;
  }
  if (objeto.asString().isEmpty())
    return;
  const bool unificado = plano_contas_unificado == 1;
  if (unificado)
    verifica_conta_contabil(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
  // Unified: the user's active objects, those of the account when it has several; otherwise those
  // linked to the row's commitment for the title's company.
  QString condicao;
  if (!unificado)
    condicao = QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                              " AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
  else if (!Q_ContaContabil.isEmpty() && Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1)
    condicao = QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                              " AND X.CODIGO_CONTA_CONTABIL = :CONTA)");
  auto q = novaQuery(QStringLiteral("SELECT MAX('(' || TRIM(TO_CHAR(O.CODIGO_OBJETO_CUSTO)) || ') ' || TRIM(O.DESCRICAO)) FROM ZORDA_GER.OBJETO_CUSTO O"
                                    " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND") +
                     objetosDoUsuario() + condicao);
  q->paramByName(QStringLiteral("OBJETO")).setValue(objeto.value());
  if (!unificado) {
    q->paramByName(QStringLiteral("EMPENHO")).setValue(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    q->paramByName(QStringLiteral("EMPRESA")).setValue(F_Titulo_Pagar->Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  } else if (!condicao.isEmpty()) {
    q->paramByName(QStringLiteral("CONTA")).setValue(Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
  }
  q->open();
  if (q->field(0).isNull()) {
    MessageDlg(unificado ? texto("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou"
                                 " não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!")
                         : texto("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não"
                                 " pertencer a este empenho! Verifique no cadastro de empenho!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (DBEdit3->isVisible())
      DBEdit3->setFocus();
    Abort();
  }
  c.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(q->field(0).value());
  mostraContaContabil();
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TComponent*) {
  DataSet& c = *MainTable;
  if (!editando(&c))
    return;
  c.fieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_HISTORICO"), QString(),
                             c.fieldByName(QStringLiteral("CODIGO_HISTORICO")).value()));
}

QString TF_Titulo_Pagar_Detalhe_Custo::empresaTitulo() const {
  return QString::number(F_Titulo_Pagar->Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
}

void TF_Titulo_Pagar_Detalhe_Custo::escolhe(const char* campo, const QVariant& codigo, TDBEdit* edit,
                                            void (TF_Titulo_Pagar_Detalhe_Custo::*saida)(TComponent*)) {
  if (codigo.isNull())
    return;
  DataSet& c = *MainTable;
  if (!editando(&c))
    c.edit();
  c.fieldByName(QLatin1String(campo)).setValue(codigo);
  (this->*saida)(edit);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TComponent*) {
  QString sql;
  if (plano_contas_unificado == 1)
    // Active financial commitments of an expense group that are a leaf account of the title's
    // company's chart (or its head company's).
    sql = texto("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" FROM ZORDA_GER.EMPENHO E"
                " JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                " JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
                " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND") +
          contasDaEmpresa(QStringLiteral(":EMPRESA"));
  else
    // Active financial commitments of an expense group, linked to a cost object of the user for the
    // title's company.
    sql = texto("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\" FROM ZORDA_GER.EMPENHO E"
                " JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                " JOIN ZORDA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO"
                " JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                " JOIN ZORDA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I') AND F.USERNAME = USER"
                " AND EC.CODIGO_EMPRESA = :EMPRESA");
  const QVariant codigo = F_PesquisaGlobal2->Open(sql, {{QStringLiteral("EMPRESA"), empresaTitulo().toLongLong()}}, 2, 1, 1, pgWordSearch);
  escolhe("CODIGO_EMPENHO", codigo, DBEdit2, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TComponent*) {
  const QVariant empenho = MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
  QString sql;
  ValoresPesquisa valores;
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(empenho);
    // The user's active cost objects; those of the account when it has several.
    sql = texto("SELECT DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O WHERE") +
          objetosDoUsuario();
    if (!Q_ContaContabil.isEmpty() && Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1)
    {
      sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                            " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA)");
      valores.emplace_back(QStringLiteral("CONTA"), Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    }
  } else {
    // Active cost objects of the user linked to the row's commitment for the title's company.
    sql = texto("SELECT DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O"
                " JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                " JOIN ZORDA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                " JOIN ZORDA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                " WHERE O.ATIVO = 1 AND F.USERNAME = USER AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA");
    valores = {{QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("EMPRESA"), empresaTitulo().toLongLong()}};
  }
  const QVariant codigo = F_PesquisaGlobal2->Open(sql, valores, 2, 1, 1, pgWordSearch);
  escolhe("CODIGO_OBJETO_CUSTO", codigo, DBEdit3, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TComponent*) {
  const QVariant codigo = F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT H.CODIGO_HISTORICO \"Código\", H.DESCRICAO \"Descrição\" FROM ZORDA_FIS.HISTORICO H ORDER BY H.DESCRICAO"), 1, 2, 1,
      pgWordSearch);
  if (codigo.isNull())
    return;
  escolhe("CODIGO_HISTORICO", codigo, DBEdit4, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit);
  MainTable->fieldByName(QStringLiteral("ID_HISTORICO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_HISTORICO"), QString(),
                             codigo));
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TComponent* Sender) {
  DataSet& c = *MainTable;
  if (c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString().isEmpty()) {
    MessageDlg(texto("Cadastre um empenho válido!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (DBEdit2->isEnabled() && isVisible())
      DBEdit2->setFocus();
    return;
  }
  if (!fluxoDevolucao()) {
    TF_DetailGrid2::B_GravaClick(Sender);
    return;
  }
  // A goods-return title: the row is stored at once, in the flow's own transaction, and leaves the
  // cache (the close then has nothing left to ask about).
  try {
    if (editando(&c))
      c.post();
    c.applyUpdates();
    c.commitUpdates();
  } catch (...) {
    if (!editando(&c))
      c.edit();
    throw;
  }
  Close();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TComponent* Sender, TCloseAction& Action) {
  DataSet* c = MainTable;
  if (c && fluxoDevolucao()) {
    if (c->isActive() && (c->updatesPending() || RegistroAlterado(c)) &&
        MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      if (editando(c))
        c->post();
      c->applyUpdates();
      c->commitUpdates();
    }
    if (c->isActive() && editando(c))
      c->cancel();
  } else {
    TF_DetailGrid2::FormClose(Sender, Action);
  }
  if (TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe.get())
    editor->reabreTotais();
}

namespace {

// As the payable editor opens it: the list unseen on one title (the demo's first), the line editor
// modal on the title's first cost row.
const ScreenRegistration registro({QStringLiteral("TF_Titulo_Pagar_Detalhe_Custo"),
                                   {QStringLiteral("SEQUENCIAL_TITULO_PAGAR")},
                                   {QStringLiteral("700001")},
                                   [](const QStringList& k) {
                                     sobreListaNoTitulo(k[0], [&k](TF_Titulo_Pagar& lista) {
                                       TF_Titulo_Pagar_Detalhe* editor = lista.editor();
                                       editor->reabreCustos();
                                       zorda::data::Query* custos = &editor->Q_Custo_Titulo_Pagar;
                                       if (custos->isEmpty())
                                         throw Error(texto("O título a pagar %1 não tem distribuição financeira.").arg(k[0]));
                                       editor->reabreTotais();
                                       F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(custos);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::finance::payables
