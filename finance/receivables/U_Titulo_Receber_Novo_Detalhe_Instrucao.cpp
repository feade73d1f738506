#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

bool podeFocar(QWidget* w) { return w && w->isEnabled() && !w->isHidden(); }

}  // namespace

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe* editor,
                                                                                 zorda::data::DataSource* dsInstrucao)
    : TF_DetailGrid2(editor, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao")), editor_(editor), ds_(dsInstrucao) {
  setCaption(texto("Detalhes Instrução"));
  auto* lay = new QGridLayout(ClientArea);
  auto rotulo = [&](const char* nome, const char* legenda, int linha) {
    lay->addWidget(new TLabel(this, ClientArea, QString::fromUtf8(nome), texto(legenda)), linha, 0);
  };
  rotulo("lblData", "Data", 0);
  DBDateEdit_Data = new TDBDateEdit(this, ClientArea, QStringLiteral("DBDateEdit_Data"));
  DBDateEdit_Data->setDataSource(dsInstrucao);
  DBDateEdit_Data->setDataField(QStringLiteral("DATA"));
  lay->addWidget(DBDateEdit_Data, 0, 1);
  rotulo("lblInstrucao", "Instrução", 1);
  DBEdit_Codigo = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit_Codigo"));
  DBEdit_Codigo->setDataSource(dsInstrucao);
  DBEdit_Codigo->setDataField(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
  lay->addWidget(DBEdit_Codigo, 1, 1);
  b_Instrucao = new TSpeedButton(this, ClientArea, QStringLiteral("b_Instrucao"), QStringLiteral("..."));
  b_Instrucao->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this, &TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_InstrucaoClick);
  lay->addWidget(b_Instrucao, 1, 2);
  DBText_Descricao = new TDBText(this, ClientArea, QStringLiteral("DBText_Descricao"));
  DBText_Descricao->setDataSource(dsInstrucao);
  DBText_Descricao->setDataField(QStringLiteral("DESCRICAO"));
  lay->addWidget(DBText_Descricao, 1, 3);
  rotulo("lblComplemento", "Complemento", 2);
  DBEdit_Complemento = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit_Complemento"));
  DBEdit_Complemento->setDataSource(dsInstrucao);
  DBEdit_Complemento->setDataField(QStringLiteral("COMPLEMENTO"));
  lay->addWidget(DBEdit_Complemento, 2, 1, 1, 3);
  rotulo("lblObservacao", "Observação", 3);
  DBMemo_Observacao = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo_Observacao"));
  DBMemo_Observacao->setDataSource(dsInstrucao);
  DBMemo_Observacao->setDataField(QStringLiteral("OBSERVACAO"));
  lay->addWidget(DBMemo_Observacao, 4, 0, 1, 4);
  DBEdit_Codigo->OnExit = [this](TComponent*) { DBEdit_CodigoExit(); };
  DBEdit_Codigo->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3 && b_Instrucao->isEnabled()) {
      key = 0;
      b_Instrucao->Click();
    }
  };
  FirstTabField = DBDateEdit_Data;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::Novo() { MainTable->append(); }

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TComponent* Sender) {
  if (podeFocar(DBEdit_Codigo))
    DBEdit_Codigo->setFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TComponent* Sender) {
  FirstTabField = DBDateEdit_Data;
  TF_DetailGrid2::FormShow(Sender);
  const bool nova = MainTable && MainTable->state() == zorda::data::DataSetState::Insert;
  for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit_Data, DBEdit_Codigo, DBEdit_Complemento, DBText_Descricao, b_Instrucao})
    w->setEnabled(nova);
  zorda::data::Query* titulo = editor_->MainTable;
  if (titulo && titulo->state() == zorda::data::DataSetState::Insert) {
    if (nova)
      MainTable->fieldByName(QStringLiteral("DATA")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
    DBDateEdit_Data->setEnabled(false);
  } else if (titulo && titulo->state() == zorda::data::DataSetState::Edit) {
    DBDateEdit_Data->setEnabled(false);
  }
  if (podeFocar(DBEdit_Codigo))
    DBEdit_Codigo->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_InstrucaoClick(TComponent*) {
  const QVariant v = F_PesquisaGlobal2->Open(texto("SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM ZORDA_FIN.INSTRUCAO_COBRANCA"
                                                   " WHERE VISIVEL_TITULO_RECEBER = 1"
                                                   " AND ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1"),
                                             2, 1, 1, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).setValue(v);
  DBEdit_CodigoExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit_CodigoExit() {
  if (!MainTable || !MainTable->isActive())
    return;
  zorda::data::Query& q = *MainTable;
  const bool gravando = q.state() == zorda::data::DataSetState::Insert || q.state() == zorda::data::DataSetState::Edit;
  if (!gravando)
    return;
  zorda::data::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
  if (codigo.isNull()) {
    q.fieldByName(QStringLiteral("COMPLEMENTO")).clear();
    return;
  }
  auto c = consulta(QStringLiteral("SELECT TIPO_COMPLEMENTO, DESCRICAO, COMPLEMENTO,"
                                   " ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA)"
                                   " FROM ZORDA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND VISIVEL_TITULO_RECEBER = 1"),
                    {{"CODIGO", codigo.value()}});
  if (c->isEmpty()) {
    MessageDlg(texto("A instrução de cobrança informada não é válida."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    DBEdit_Codigo->setFocus();
    Abort();
  }
  if (c->field(3).asInteger() != 1) {
    MessageDlg(mensagemPermissaoInstrucao(RetornaUsuario(), c->field(1).asString()), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  const bool temComplemento = c->field(2).asInteger() == 1;
  const PreparoComplemento p = preparoComplemento(c->field(0).asString(), temComplemento);
  zorda::data::Field& complemento = q.fieldByName(QStringLiteral("COMPLEMENTO"));
  complemento.setEditMask(p.mascara);
  if (p.ponto)
    complemento.setValue(QStringLiteral("."));
  DBEdit_Complemento->setEnabled(p.habilitado);
  DBEdit_Complemento->setReadOnly(p.somenteLeitura);
  DBEdit_Complemento->setStyleSheet(p.habilitado ? QStringLiteral("background-color: palette(base);")
                                                 : QStringLiteral("background-color: palette(button);"));
  q.fieldByName(QStringLiteral("DESCRICAO")).setValue(c->field(1).value());
}

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent* owner, zorda::data::DataSource* dsInstrucao)
    : TFilter(owner, QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao")) {
  setCaption(texto("Observação Instrução"));
  auto* lay = new QVBoxLayout(ClientArea);
  DBMemo_Observacao = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo_Observacao"));
  DBMemo_Observacao->setDataSource(dsInstrucao);
  DBMemo_Observacao->setDataField(QStringLiteral("OBSERVACAO"));
  lay->addWidget(DBMemo_Observacao);
  B_OK->setCaption(QStringLiteral("&Sair"));
  B_Cancela->setVisible(false);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  DBMemo_Observacao->setReadOnly(true);
  DBMemo_Observacao->setVerticalScrollBarPolicy(DBMemo_Observacao->Text().size() > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

}  // namespace zorda::finance::receivables
